#include "FilingDialogs.h"

#include <QWidget>

// The dialogs themselves are still to come; until then every prompt is
// answered with Cancel and nothing is shown.
struct TFilingDialogs::TWindows {};

TFilingDialogs::TFilingDialogs(QWidget*) : Windows(std::make_unique<TWindows>()) {}
TFilingDialogs::~TFilingDialogs() = default;

void TFilingDialogs::ShowMessage(const std::string&) {}
void TFilingDialogs::ShowTimeOut() {}
void TFilingDialogs::ShowStatusReport(const std::string&) {}
bool TFilingDialogs::AskCorrelationID(std::string&) { return false; }
bool TFilingDialogs::AskLogin(TLogin&) { return false; }
void TFilingDialogs::ShowAbout(const TServerFacts&) {}
void TFilingDialogs::RunManual(TGatewayExchange&, TDocumentStore&) {}
void TFilingDialogs::ShowManualReply(const std::string&) {}
