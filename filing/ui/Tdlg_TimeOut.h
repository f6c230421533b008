// The advice given when the gateway never answered the polls: what the user
// can do to learn whether the return was received.
#pragma once

#include <QDialog>

class Tdlg_TimeOut : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_TimeOut(QWidget* parent = nullptr);
};
