#include "TDlgWarning.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TDlgWarning::TDlgWarning(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgWarning");
  setWindowTitle("Internet Filing Component");
  auto* text = new QLabel(
      "The internet filing program is not available. It is installed with Fiscora 2001 as "
      "FR2001QFL, in the same folder as the main program; without it a return cannot be filed "
      "from here.",
      this);
  text->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  setMinimumWidth(360);
}
