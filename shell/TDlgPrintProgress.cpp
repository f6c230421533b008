#include "TDlgPrintProgress.h"

#include "TKelButton.h"
#include "TKelPanel.h"
#include "TfrmImageStore.h"
#include "model/Globals.h"

#include <QProgressBar>
#include <QVBoxLayout>

TDlgPrintProgress::TDlgPrintProgress(QWidget* parent) : TKelDialog("Print progress", parent) {
  setObjectName("DlgPrintProgress");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setModal(false);

  pnlTitle = new TKelPanel(Body());
  pnlTitle->setObjectName("pnlTitle");
  pnlTitle->SetBitMap(TfrmImageStore::Instance().imgMiniCalcTitle);
  pnlTitle->setFixedHeight(33);
  pnlTitle->SetCaption("Document title");

  ovcmProgress = new QProgressBar(Body());
  ovcmProgress->setObjectName("ovcmProgress");
  ovcmProgress->setOrientation(Qt::Horizontal);
  ovcmProgress->setRange(0, 100);
  ovcmProgress->setTextVisible(true);
  ovcmProgress->setStyleSheet("QProgressBar::chunk { background-color: maroon; }");

  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(pnlTitle);
  layout->addWidget(ovcmProgress);
  setMinimumWidth(360);

  vrCancel = AddBarButton("vrCancel", TfrmImageStore::Instance().imgCancelButton);
  CentreButtons(true);
  connect(vrCancel, &TKelButton::clicked, this, &TDlgPrintProgress::vbCancelClick);
}

void TDlgPrintProgress::SetTitle(const QString& title) {
  pnlTitle->SetCaption(title);
}

void TDlgPrintProgress::SetMeter(int percent) {
  ovcmProgress->setValue(percent);
}

int TDlgPrintProgress::Meter() const {
  return ovcmProgress->value();
}

// Modeless: only the flag matters.
void TDlgPrintProgress::vbCancelClick() {
  PrintCancelled = true;
  setResult(QDialog::Rejected);
}
