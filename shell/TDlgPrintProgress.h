// The progress of a print run: the run's title, a meter and Cancel, which
// the run sees after the page being printed. Modeless, on top.
#pragma once

#include "shell/TKelDialog.h"

class QProgressBar;

class TDlgPrintProgress : public TKelDialog {
  Q_OBJECT
public:
  explicit TDlgPrintProgress(QWidget* parent);

  void SetTitle(const QString& title);
  void SetMeter(int percent);
  int Meter() const;

  void vbCancelClick();

  TKelPanel* pnlTitle;
  QProgressBar* ovcmProgress;
  TKelButton* vrCancel;
};
