#include "TfManual.h"

#include "FilingLook.h"
#include "filing/core/GatewayExchange.h"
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
  void (*Action)(TGatewayExchange& exchange);  // none: the button does nothing
};

}  // namespace

TfManual::TfManual(QWidget* parent) : QDialog(parent), Memo1(new QPlainTextEdit(this)) {
  setObjectName("fManual");
  setWindowTitle("fManual");
  SetFilingLook(*this);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  const TManualButton buttons[] = {
      {"btnSubmissionRequest", "Send Submission Request",
       [](TGatewayExchange& exchange) {
         if (exchange.ShowLogin()) exchange.SendSubmissionRequest();
       }},
      {"btnSubmissionPoll", "Send Submission Poll",
       [](TGatewayExchange& exchange) { exchange.AskAndSendSubmissionPoll(); }},
      // The exchange asks for the login itself.
      {"btnDataRequest", "Send Data Request",
       [](TGatewayExchange& exchange) { exchange.SendDataRequest(); }},
      {"btnDeleteRequest", "Send Delete Request",
       [](TGatewayExchange& exchange) { exchange.AskAndSendDeleteRequest(); }},
      {"btnShowFiles", "Show tax files and correlation ids", nullptr},
  };
  auto* column = new QVBoxLayout;
  for (const TManualButton& b : buttons) {
    auto* button = new QPushButton(b.Caption, this);
    button->setObjectName(b.Name);
    button->setAutoDefault(false);
    if (b.Action)
      connect(button, &QPushButton::clicked, this, [this, action = b.Action] {
        if (Exchange) action(*Exchange);
      });
    column->addWidget(button);
  }
  column->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(column);
  layout->addWidget(Memo1, 1);
  resize(720, 420);
}

void TfManual::Run(TGatewayExchange& exchange) {
  const QScopedValueRollback<bool> manual(exchange.ManualMode, true);
  Exchange = &exchange;
  exec();
  Exchange = nullptr;
}

void TfManual::ShowReply(const std::string& text) {
  Memo1->setPlainText(ToQt(text).replace("\r\n", "\n"));
}
