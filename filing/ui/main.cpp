// FR2001QFL: the process-wide formats, the engine with the constants of
// "FR2001.INI" beside the program (or none, after telling the user), the
// window and its dialogs, the engine's one Reset with no document, then the
// user's date separator and the event loop. The window is given its engine,
// so the global CalcEngine of FR2001 stays unused here.
#include "FilingLook.h"
#include "FilingStart.h"
#include "filing/core/GatewayExchange.h"
#include "filing/net/THttpsTransport.h"
#include "filing/net/TQtTimerHost.h"
#include "model/Globals.h"
#include "platform/qt/ProgramFormats.h"
#include "platform/qt/TOnFirstUse.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"
#include "platform/qt/TQuitSignals.h"
#include "platform/qt/UserFolders.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The HTTPS transport, made at the first post: the window comes up without
// waiting for the TLS library to load.
class TTransportOnFirstPost : public TFilingTransport {
public:
  void SetEvents(TTransportEvents& events) override {
    Events = &events;
    if (Made) Made->SetEvents(events);
  }
  void Post(const std::string& url, const std::string& body) override {
    if (!Made) {
      Made = std::make_unique<THttpsTransport>();
      if (Events) Made->SetEvents(*Events);
    }
    Made->Post(url, body);
  }

private:
  TTransportEvents* Events = nullptr;
  std::unique_ptr<THttpsTransport> Made;
};

int Run() {
  TProgramFormats formats(UserFormatSettings());
  const std::string programFolder = PathFromQt(QApplication::applicationDirPath()) + "/";
  const TFilingEngine engine = CreateFilingEngine(programFolder);  // outlives the window
  TDialogPrompts prompts;
  TOnFirstUse<TPrintSession> printSession([] { return std::make_unique<TPrintSession>(); });
  TTransportOnFirstPost transport;
  TQtTimerHost timers;
  const std::unique_ptr<TMainForm> main =
      OpenFilingWindow({programFolder, UserCacheFolder()}, engine,
                       {transport, timers, prompts, printSession,
                        [](QWidget* window) { return std::make_unique<TFilingDialogs>(window); }});
  timers.Fired = [&main](TFilingTimer timer) { main->Exchange().TimerFired(timer); };

  formats.UseUserDateSeparator();
  SetBlankDates();
  main->show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(FilingProgramTitle);
  TQuitSignals quit([] { QApplication::closeAllWindows(); });
  try {
    return Run();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, FilingProgramTitle,
                          FilingProgramTitle + " has stopped.\n\n" +
                              QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
