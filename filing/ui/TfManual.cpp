#include "TfManual.h"

#include "FilingLook.h"
#include "filing/core/DocumentStore.h"
#include "filing/core/GatewayExchange.h"
#include "model/TTaxDocument.h"
#include "platform/qt/QtText.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

struct TManualButton {
  const char* Name;
  const char* Caption;
  void (TfManual::*Action)();  // none: the button does nothing
};

}  // namespace

TfManual::TfManual(TFilingPrompts& prompts, QWidget* parent)
    : QDialog(parent), Memo1(new QPlainTextEdit(this)), Prompts(prompts) {
  setObjectName("fManual");
  setWindowTitle("fManual");
  SetFilingLook(*this);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  const TManualButton buttons[] = {
      {"btnSubmissionRequest", "Send Submission Request", &TfManual::SendSubmissionRequest},
      {"btnSubmissionPoll", "Send Submission Poll", &TfManual::SendSubmissionPoll},
      {"btnDataRequest", "Send Data Request", &TfManual::SendDataRequest},
      {"btnDeleteRequest", "Send Delete Request", &TfManual::SendDeleteRequest},
      {"btnShowFiles", "Show tax files and correlation ids", nullptr},
  };
  auto* column = new QVBoxLayout;
  for (const TManualButton& b : buttons) {
    auto* button = new QPushButton(b.Caption, this);
    button->setObjectName(b.Name);
    button->setAutoDefault(false);
    if (b.Action)
      connect(button, &QPushButton::clicked, this, [this, action = b.Action] {
        if (Exchange) (this->*action)();
      });
    column->addWidget(button);
  }
  column->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(column);
  layout->addWidget(Memo1, 1);
  resize(720, 420);
}

void TfManual::Run(TGatewayExchange& exchange, TDocumentStore& store) {
  const QScopedValueRollback<bool> manual(exchange.ManualMode, true);
  Exchange = &exchange;
  Store = &store;
  exec();
  Exchange = nullptr;
  Store = nullptr;
}

void TfManual::ShowReply(const std::string& text) {
  Memo1->setPlainText(ToQt(text).replace("\r\n", "\n"));
}

bool TfManual::AskIdentifierAndLogin(std::string& id) {
  return Prompts.AskCorrelationID(id) && Exchange->ShowLogin();
}

void TfManual::SendSubmissionRequest() {
  if (!Exchange->ShowLogin()) return;
  Exchange->SendSubmissionRequest();
}

void TfManual::SendSubmissionPoll() {
  std::string id;
  if (!AskIdentifierAndLogin(id)) return;
  Store->Document().CorrelationID = id;
  Exchange->SendSubmissionPollManual();
}

// The exchange asks for the login itself.
void TfManual::SendDataRequest() { Exchange->SendDataRequest(); }

void TfManual::SendDeleteRequest() {
  std::string id;
  if (!AskIdentifierAndLogin(id)) return;
  Exchange->DeleteCorrelationID = id;
  Exchange->SendDeleteRequest();
}
