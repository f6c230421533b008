#include "Tdlg_TimeOut.h"

#include "FilingLook.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const Advice[] = {
    "The Inland Revenue\u2019s filing system has not responded to the filing of your return. "
    "Please follow these steps:",
    "1) Try filing again in two hours time.",
    "2) If you receive a message saying that \"you have already submitted\", then you have "
    "successfully filed.",
    "3) If not, and the IR has your email address, wait 24 hours for a confirmation email.",
    "4) If you still have no confirmation, telephone the Inland Revenue\u2019s helpline whose "
    "number is given on your tax return and in its guide, and ask whether your return was "
    "received.",
};

}  // namespace

Tdlg_TimeOut::Tdlg_TimeOut(QWidget* parent) : QDialog(parent) {
  setObjectName("dlg_TimeOut");
  setWindowTitle("Exceeded expected number of retries");
  SetFilingLook(*this);

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* lines = new QVBoxLayout(frame);
  lines->setSpacing(8);
  lbWhatHappened = new QLabel(frame);
  lbWhatHappened->setObjectName("lbWhatHappened");
  lbWhatHappened->setWordWrap(true);
  lbWhatHappened->setFixedWidth(400);
  lbWhatHappened->hide();
  lines->addWidget(lbWhatHappened);
  int n = 0;
  for (const char* text : Advice) {
    auto* label = new QLabel(QString::fromUtf8(text), frame);
    label->setObjectName(QString("lbAdvice%1").arg(n++));
    label->setWordWrap(true);
    label->setFixedWidth(400);
    lines->addWidget(label);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 10);
  layout->addWidget(frame);
  AddOKCancel(*this, *layout, "OKBtn", "CancelBtn");
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tdlg_TimeOut::SetWhatHappened(const QString& text) {
  lbWhatHappened->setText(text);
  lbWhatHappened->setVisible(!text.isEmpty());
}
