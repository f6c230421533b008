// The hidden manual window: sends each kind of message by hand and shows
// each reply as text, while the exchange is in manual mode and so changes
// nothing else.
#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;
class TDocumentStore;
class TFilingPrompts;
class TGatewayExchange;

class TfManual : public QDialog {
  Q_OBJECT
public:
  // The prompts ask for the correlation identifier.
  TfManual(TFilingPrompts& prompts, QWidget* parent = nullptr);

  // Shows the window modally; the exchange is in manual mode until it closes.
  void Run(TGatewayExchange& exchange, TDocumentStore& store);
  // A reply parsed in manual mode, as indented text.
  void ShowReply(const std::string& text);

  QPlainTextEdit* Memo1;

private:
  void SendSubmissionRequest();
  void SendSubmissionPoll();
  void SendDataRequest();
  void SendDeleteRequest();
  // The correlation-identifier dialog, then the login; false when either is
  // cancelled.
  bool AskIdentifierAndLogin(std::string& id);

  TFilingPrompts& Prompts;
  TGatewayExchange* Exchange = nullptr;  // while Run lasts
  TDocumentStore* Store = nullptr;
};
