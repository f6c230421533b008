// The advice given when the gateway never answered the polls, or an exchange
// broke off: what the user can do to learn whether the return was received.
#pragma once

#include <QDialog>

class QLabel;

class Tdlg_TimeOut : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_TimeOut(QWidget* parent = nullptr);

  // Opens the advice with what happened; "" shows the advice alone.
  void SetWhatHappened(const QString& text);

private:
  QLabel* lbWhatHappened = nullptr;
};
