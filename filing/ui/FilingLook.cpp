#include "FilingLook.h"

#include <QBoxLayout>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QColor Navy(0, 0, 128);

QPushButton* DialogButton(QDialog& dialog, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(name);
  button->setMinimumWidth(79);
  return button;
}

}  // namespace

void SetFilingLook(QWidget& window) {
  QFont font;
  font.setFamilies({"Verdana", "DejaVu Sans"});
  font.setPointSize(9);
  window.setFont(font);
  QPalette colours = window.palette();
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    colours.setColor(role, Navy);
  window.setPalette(colours);
}

void ShowFilingMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, FilingProgramTitle, text, QMessageBox::Ok, parent);
  box.setObjectName("FilingMessage");
  box.exec();
}

void AddOKCancel(QDialog& dialog, QBoxLayout& layout, const char* okName, const char* cancelName) {
  QPushButton* ok = DialogButton(dialog, okName, "OK");
  QPushButton* cancel = DialogButton(dialog, cancelName, "Cancel");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addStretch();
  layout.addLayout(row);
}
