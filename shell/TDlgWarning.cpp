#include "TDlgWarning.h"

#include "TfrmImageStore.h"

#include <QLabel>
#include <QVBoxLayout>

TDlgWarning::TDlgWarning(QWidget* parent) : TKelDialog("Internet Filing Component", parent) {
  setObjectName("DlgWarning");
  auto* text = new QLabel(
      "The internet filing program is not available. It is installed with Fiscora 2001 as "
      "FR2001QFL, in the same folder as the main program; without it a return cannot be filed "
      "from here.",
      Body());
  text->setObjectName("lbMessage");
  text->setWordWrap(true);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(16, 14, 16, 14);
  layout->addWidget(text);
  AddButton("vbOK", TfrmImageStore::Instance().imgOKButton, Accepted);
  CentreButtons(true);
  setFixedWidth(420);
}
