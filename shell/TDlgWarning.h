// The notice shown when the internet filing program is not beside the main
// program.
#pragma once

#include "TKelDialog.h"

class TDlgWarning : public TKelDialog {
  Q_OBJECT
public:
  explicit TDlgWarning(QWidget* parent = nullptr);
};
