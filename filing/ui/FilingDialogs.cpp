#include "FilingDialogs.h"

#include "FilingLook.h"
#include "TDlgABout.h"
#include "TdlgDeleteRequest.h"
#include "Tdlg_TimeOut.h"
#include "TfDataResponse.h"
#include "TfManual.h"
#include "TfrmLogin.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/QtText.h"

#include <QPointer>

namespace {

// A window made when first asked for and kept for the rest of the run (the
// first window of the program needs none of them), parented to the main
// window so it shows over it. Freed here, unless the main window went first
// and took it along.
template <class T> class TWindow {
public:
  explicit TWindow(QWidget* parent) : Parent(parent) {}
  ~TWindow() { delete Window.data(); }
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  T* operator->() {
    if (!Made) {
      Window = new T(Parent.data());
      Made = true;
    }
    return Window.data();
  }

private:
  QPointer<QWidget> Parent;
  QPointer<T> Window;
  bool Made = false;
};

}  // namespace

struct TFilingDialogs::TWindows {
  explicit TWindows(QWidget* main)
      : Main(main), Login(main), About(main), DeleteRequest(main), DataResponse(main),
        Manual(main), TimeOut(main) {}

  QPointer<QWidget> Main;
  TWindow<TfrmLogin> Login;
  TWindow<TDlgABout> About;
  TWindow<TdlgDeleteRequest> DeleteRequest;
  TWindow<TfDataResponse> DataResponse;
  TWindow<TfManual> Manual;
  TWindow<Tdlg_TimeOut> TimeOut;
};

TFilingDialogs::TFilingDialogs(QWidget* mainWindow)
    : Windows(std::make_unique<TWindows>(mainWindow)) {}
TFilingDialogs::~TFilingDialogs() = default;

void TFilingDialogs::ShowMessage(const std::string& text) {
  ShowFilingMessage(Windows->Main, ToQt(text));
}

void TFilingDialogs::ShowTimeOut(const std::string& whatHappened) {
  Windows->TimeOut->SetWhatHappened(ToQt(whatHappened));
  Windows->TimeOut->exec();
}

void TFilingDialogs::ShowStatusReport(const std::string& path) {
  try {
    Windows->DataResponse->ShowStatusReport(path);
  } catch (const TInOutError& e) {
    ShowMessage(e.what());
    return;
  }
  Windows->DataResponse->show();
  Windows->DataResponse->raise();
}

bool TFilingDialogs::AskCorrelationID(std::string& id) {
  if (Windows->DeleteRequest->exec() != QDialog::Accepted) return false;
  id = Windows->DeleteRequest->CorrelationID();
  return true;
}

bool TFilingDialogs::AskLogin(TLogin& login) {
  if (Windows->Login->exec() != QDialog::Accepted) return false;
  login = Windows->Login->Typed();
  return true;
}

void TFilingDialogs::ShowAbout(const TServerFacts& server) {
  Windows->About->ShowServer(server.UseTestServer, server.Endpoint);
  Windows->About->exec();
}

void TFilingDialogs::RunManual(TGatewayExchange& exchange) {
  ShowTimeOut("");
  Windows->Manual->Run(exchange);
}

void TFilingDialogs::ShowManualReply(const std::string& text) { Windows->Manual->ShowReply(text); }
