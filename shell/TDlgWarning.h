// The notice shown when the internet filing program is not beside the main
// program.
#pragma once

#include <QDialog>

class TDlgWarning : public QDialog {
public:
  explicit TDlgWarning(QWidget* parent = nullptr);
};
