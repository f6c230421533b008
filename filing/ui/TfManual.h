// The hidden manual window: sends each kind of message by hand and shows
// each reply as text, while the exchange is in manual mode and so changes
// nothing else.
#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;
class TGatewayExchange;

class TfManual : public QDialog {
  Q_OBJECT
public:
  explicit TfManual(QWidget* parent = nullptr);

  // Shows the window modally; the exchange is in manual mode until it closes.
  void Run(TGatewayExchange& exchange);
  // A reply parsed in manual mode, as indented text.
  void ShowReply(const std::string& text);

  QPlainTextEdit* Memo1;

private:
  TGatewayExchange* Exchange = nullptr;  // while Run lasts
};
