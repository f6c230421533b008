#include "TDlgPrintSelection.h"

#include "TKelButton.h"
#include "TfrmImageStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct TChoice {
  const char* Name;
  const char* Caption;
  std::string_view Form;
  bool Partnership;  // on the partnership return's panel
};

const TChoice Choices[] = {
    {"vcbTaxReturn", "Individual tax return", "SA100", false},
    {"vcbEmployment", "Employment", "SA101", false},
    {"vcbSelfemployment", "Self-employment", "SA103", false},
    {"vcbShareSchemes", "Share schemes", "SA102", false},
    {"vcbMinistersofReligion", "Ministers of Religion", "SA101M", false},
    {"vcbLandAndProperty", "Land and property", "SA105", false},
    {"vcbTrusts", "Trusts", "SA107", false},
    {"vcbCapitalGains", "Capital gains", "SA108", false},
    {"vcbNonResidence", "Non-residence", "SA109", false},
    {"vcbForeign", "Foreign", "SA106", false},
    {"vcbPartnershipShort", "Partnership (short)", "SA104", false},
    {"vcbPartnershipFull", "Partnership (full)", "SA104F", false},
    {"vcbR40", "R40 - Claim for repayment", "R40", false},
    {"vcbChildrensTaxCredit", "11CTC - Claim for Children's Tax Credit", "11CTC", false},
    {"vcbClaimToReducePOA", "SA303 - Claim to reduce payments on account", "SA303", false},
    {"vcbPartnershipReturn", "Partnership return", "SA800", true},
    {"vcbPRTrades", "Trading and professional income", "SA800TP", true},
    {"vcbPartnershipStatementFull", "Full statement", "SA800PS", true},
    {"vcbPartnershipLandAndProperty", "Land and property", "SA801", true},
    {"vcbPartnershipForeign", "Foreign", "SA802", true},
    {"vcbPartnershipChargeableAssets", "Disposal of chargeable assets", "SA803", true},
    {"vcbPartnershipSavings", "Savings, investments and other income", "SA804", true},
};

}  // namespace

TDlgPrintSelection::TDlgPrintSelection(QWidget* parent)
    : TKelDialog("Print form selection", parent) {
  setObjectName("DlgPrintSelection");
  setWindowTitle("Print selection");
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(12, 10, 12, 10);
  rbPrintCurrentForm = new QRadioButton("Print the current form", Body());
  rbPrintCurrentForm->setObjectName("rbPrintCurrentForm");
  rbPrintCurrentForm->setChecked(true);
  rbPrintSelection = new QRadioButton("Print selection of forms", Body());
  rbPrintSelection->setObjectName("rbPrintSelection");
  column->addWidget(rbPrintCurrentForm);
  column->addWidget(rbPrintSelection);

  auto* individual = new QWidget(Body());
  individual->setObjectName("pnlIndividual");
  auto* partnership = new QGroupBox("Partnership return", Body());
  partnership->setObjectName("pnlPartnership");
  auto* individualColumn = new QVBoxLayout(individual);
  auto* partnershipColumn = new QVBoxLayout(partnership);
  for (const TChoice& choice : Choices) {
    QWidget* panel = choice.Partnership ? static_cast<QWidget*>(partnership) : individual;
    auto* box = new QCheckBox(choice.Caption, panel);
    box->setObjectName(choice.Name);
    (choice.Partnership ? partnershipColumn : individualColumn)->addWidget(box);
    CheckBoxes.push_back(box);
  }
  column->addWidget(individual);
  column->addWidget(partnership);

  const TfrmImageStore& images = TfrmImageStore::Instance();
  TKelButton* vrPrint = AddBarButton("vrPrint", images.imgMCPrintButton);
  TKelButton* vrCancel = AddBarButton("vrCancel", images.imgCancelButton);
  connect(vrPrint, &TKelButton::clicked, this, &TDlgPrintSelection::btnPrintClick);
  connect(vrCancel, &TKelButton::clicked, this, &TDlgPrintSelection::vbCancelClick);
  connect(rbPrintCurrentForm, &QRadioButton::clicked, this,
          &TDlgPrintSelection::rbPrintCurrentFormClick);
  connect(rbPrintSelection, &QRadioButton::clicked, this,
          &TDlgPrintSelection::rbPrintCurrentFormClick);
}

QCheckBox* TDlgPrintSelection::CheckBoxFor(int printIndex) const {
  for (std::size_t i = 0; i < CheckBoxes.size(); ++i)
    if (PrintIndex(Choices[i].Form) == printIndex) return CheckBoxes[i];
  return nullptr;
}

void TDlgPrintSelection::showEvent(QShowEvent* event) {
  FormShow();
  TKelDialog::showEvent(event);
}

void TDlgPrintSelection::FormShow() {
  rbPrintCurrentFormClick();
  (PrintCurrentForm ? rbPrintCurrentForm : rbPrintSelection)->setChecked(true);
  rbPrintCurrentFormClick();
  for (int i = 0; i < int(Flags.size()); ++i) CheckBoxFor(i)->setChecked(Flags[std::size_t(i)]);
}

void TDlgPrintSelection::rbPrintCurrentFormClick() {
  const bool selection = rbPrintSelection->isChecked();
  for (QCheckBox* box : CheckBoxes) box->setEnabled(selection);
}

void TDlgPrintSelection::btnPrintClick() {
  PrintCurrentForm = rbPrintCurrentForm->isChecked();
  for (int i = 0; i < int(Flags.size()); ++i) Flags[std::size_t(i)] = CheckBoxFor(i)->isChecked();
  done(QDialog::Accepted);
}

void TDlgPrintSelection::vbCancelClick() {
  done(QDialog::Rejected);
}
