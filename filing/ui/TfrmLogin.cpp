#include "TfrmLogin.h"

#include "FilingLook.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMinimumWidth(220);
  return edit;
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* parent)
    : QDialog(parent), edLogin(Edit(this, "edLogin")), edPIN(Edit(this, "edPIN")),
      cbTestOnly(new QCheckBox("Test only", this)) {
  setObjectName("frmLogin");
  setWindowTitle("Enter identification details");
  SetFilingLook(*this);
  // Each character shows as "*", and the edit will not copy the password out.
  edPIN->setEchoMode(QLineEdit::Password);
  edPIN->setStyleSheet("lineedit-password-character: 42; lineedit-password-mask-delay: 0");
  cbTestOnly->setObjectName("cbTestOnly");
  cbTestOnly->setChecked(true);

  auto* note = new QLabel(
      "You may wish to test your submission before attempting to genuinely file your return. If "
      "this is so, ensure that the \"Test only\" box above is checked before pressing OK. To "
      "genuinely file your return make sure the \"Test only\" box is unchecked.",
      this);
  note->setObjectName("lbNote");
  note->setWordWrap(true);

  auto* fields = new QFormLayout;
  fields->addRow("Enter your user ID", edLogin);
  fields->addRow("Enter your password", edPIN);
  fields->addRow(QString(), cbTestOnly);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setSpacing(10);
  layout->addLayout(fields);
  layout->addWidget(note);
  AddOKCancel(*this, *layout, "vbOK", "KelButton1");
  layout->setSizeConstraint(QLayout::SetFixedSize);
  note->setFixedWidth(360);
}

TLogin TfrmLogin::Typed() const {
  return {FromQt(edLogin->text()), FromQt(edPIN->text()), cbTestOnly->isChecked()};
}
