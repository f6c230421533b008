// FR2001: one instance per user, the process-wide formats, the hint window,
// the main window with its pages, the settings file and the calculation
// engine, then the event loop.
#include "PageMakers.h"
#include "engine/TSettingsError.h"
#include "model/Globals.h"
#include "platform/qt/ProgramFormats.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TQuitSignals.h"
#include "platform/qt/UserFolders.h"
#include "shell/EngineLink.h"
#include "shell/ErrorText.h"
#include "shell/TKelHints.h"
#include "shell/TMainForm.h"
#include "shell/TSingleInstance.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace {

// The settings file and the engine live exactly as long as this.
class TEngineRun {
public:
  explicit TEngineRun(const std::string& settingsFile) {
    SettingsIni = std::make_unique<TIniFile>(settingsFile);
    CreateCalcEngine(*SettingsIni);
  }
  ~TEngineRun() {
    SettingsIni.reset();
    DestroyCalcEngine();
  }
  TEngineRun(const TEngineRun&) = delete;
  TEngineRun& operator=(const TEngineRun&) = delete;
};

int Fail(const QString& text) {
  QMessageBox::critical(nullptr, "Fiscora 2001", text);
  return 1;
}

int RunFirstStart(TSingleInstance& instance, const std::string& path) {
  TProgramFormats formats(UserFormatSettings());
  TKelHints hints;
  TMainForm main(
      {PathFromQt(QApplication::applicationDirPath()) + "/", UserConfigFolder(), UserCacheFolder()});
  RegisterPageMakers(main.PageFactory);
  std::unique_ptr<TEngineRun> engine;
  try {
    engine = std::make_unique<TEngineRun>(ProgramFolder + "FR2001.INI");
  } catch (const TSettingsError& e) {
    return Fail(QString::fromLocal8Bit(e.what()));
  }
  formats.UseUserDateSeparator();
  SetBlankDates();

  instance.OnPath = [&main](const std::string& handedOver) { main.ReceiveHandOver(handedOver); };
  if (!path.empty()) instance.HandOverOwnPath(path);
  main.showMaximized();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);  // takes the Qt options off the command line
  QApplication::setApplicationName("Fiscora 2001");
  const std::string path = argc > 1 ? argv[1] : "";
  // Acts once the event loop runs; the main window's close asks its questions.
  TQuitSignals quit([] { QApplication::closeAllWindows(); });

  try {
    TSingleInstance instance(UserRuntimeFolder());
    if (!instance.Acquire()) {
      if (path.empty()) return 0;  // the running program is not disturbed
      const QString problem = instance.HandOver(path);
      if (problem.isEmpty()) return 0;
      std::cerr << problem.toStdString() << "\n";
      return Fail(problem);
    }
    return RunFirstStart(instance, path);
  } catch (const std::exception& e) {
    return Fail("Fiscora 2001 has stopped.\n\n" + DescribeError(e));
  }
}
