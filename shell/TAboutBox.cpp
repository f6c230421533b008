#include "TAboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("Fiscora 2001");
  auto* title = new QLabel("Fiscora 2001", this);
  QFont font = title->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 4);
  title->setFont(font);
  auto* version = new QLabel("Version 7.0.1.7", this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addWidget(buttons);
}
