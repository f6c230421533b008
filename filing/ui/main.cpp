// FR2001QFL: the process-wide formats, the engine with the constants of
// "FR2001.INI" beside the program (or none, after telling the user), the
// window and its dialogs, the engine's one Reset with no document, then the
// user's date separator and the event loop.
#include "FilingEngine.h"
#include "TMainForm.h"
#include "engine/TFiscora.h"
#include "filing/core/GatewayExchange.h"
#include "filing/net/THttpsTransport.h"
#include "filing/net/TQtTimerHost.h"
#include "model/Globals.h"
#include "platform/qt/ProgramFormats.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"
#include "platform/qt/TQuitSignals.h"
#include "platform/qt/UserFolders.h"

#include <QApplication>
#include <QMessageBox>

namespace {

const QString Title = "Fiscora 2001 QFL Program";

// The engine lives exactly as long as this.
class TEngineRun {
public:
  explicit TEngineRun(std::unique_ptr<TFiscora> engine) { CalcEngine = std::move(engine); }
  ~TEngineRun() { CalcEngine.reset(); }
  TEngineRun(const TEngineRun&) = delete;
  TEngineRun& operator=(const TEngineRun&) = delete;
};

int Run() {
  TProgramFormats formats(UserFormatSettings());
  const std::string programFolder = PathFromQt(QApplication::applicationDirPath()) + "/";
  TFilingEngine engine = CreateFilingEngine(programFolder);
  const TEngineRun engineRun(std::move(engine.Engine));

  TDialogPrompts prompts;
  TPrintSession printSession;
  THttpsTransport transport;
  TQtTimerHost timers;
  TMainForm main({programFolder, UserCacheFolder()}, *CalcEngine, engine.NoConstants,
                 {transport, timers, prompts, printSession,
                  [](QWidget* window) { return std::make_unique<TFilingDialogs>(window); }});
  timers.Fired = [&main](TFilingTimer timer) { main.Exchange().TimerFired(timer); };
  if (!engine.StartMessage.empty()) main.Dialogs().ShowMessage(engine.StartMessage);

  CalcEngine->Reset();
  formats.UseUserDateSeparator();
  SetBlankDates();
  main.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(Title);
  TQuitSignals quit([] { QApplication::closeAllWindows(); });
  try {
    return Run();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, Title, Title + " has stopped.\n\n" + QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
