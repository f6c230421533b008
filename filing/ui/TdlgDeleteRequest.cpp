#include "TdlgDeleteRequest.h"

#include "FilingLook.h"
#include "model/CorrelationID.h"
#include "platform/qt/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TdlgDeleteRequest::TdlgDeleteRequest(QWidget* parent)
    : QDialog(parent), Edit1(new QLineEdit("Edit1", this)) {
  setObjectName("dlgDeleteRequest");
  setWindowTitle("dlgDeleteRequest");
  SetFilingLook(*this);
  Edit1->setObjectName("Edit1");
  Edit1->setMinimumWidth(260);
  auto* label = new QLabel("Correlation ID", this);
  label->setBuddy(Edit1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->addWidget(label);
  layout->addWidget(Edit1);
  AddOKCancel(*this, *layout, "OKBtn", "CancelBtn");
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string TdlgDeleteRequest::CorrelationID() const { return FromQt(Edit1->text()); }

// The identifier goes into the messages and the document; one it may not
// hold is named and the dialog stays open.
void TdlgDeleteRequest::accept() {
  if (const std::string problem = CorrelationIDProblem(CorrelationID()); !problem.empty()) {
    ShowFilingMessage(this, ToQt(problem));
    return;
  }
  QDialog::accept();
}
