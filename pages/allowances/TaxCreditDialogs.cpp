#include "TaxCreditDialogs.h"

#include "engine/TCTC.h"
#include "engine/TFiscora.h"
#include "engine/TWFTCDPTC.h"
#include "model/TTaxDocument.h"
#include "shell/TKelButton.h"
#include "shell/TMiniCalcForm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const char* const Circumstances = "YOUR CIRCUMSTANCES";
const char* const Hours = "HOURS WORKED PER WEEK BY";
const char* const Children = "YOUR CHILDREN";
const char* const Finances = "YOUR FINANCES";
const char* const Income = "INCOME";
const char* const Share = "SHARE OF CLAIM";

// clang-format off
const TBinding<TTaxCreditWorkingFamily> WorkingFamilyBindings[] = {
  {"lblAreYou", TKind::Label, "Are you:", "", Circumstances, {}},
  {"cbSinglePerson", TKind::Flag, "a single person", "", Circumstances, &TTaxCreditWorkingFamily::SinglePerson},
  {"cbLoneParent", TKind::Flag, "a lone parent", "", Circumstances, &TTaxCreditWorkingFamily::LoneParent},
  {"cbLivingWithAPartner", TKind::Flag, "living with a partner", "", Circumstances, &TTaxCreditWorkingFamily::LivingWithPartner},
  {"cbLivingWithAnIncapacitatedPartner", TKind::Flag, "living with an incapacitated partner", "", Circumstances, &TTaxCreditWorkingFamily::IncapacitatedPartner},
  {"cbReceivingQualifyingDisabilityBenefits", TKind::Flag, "receiving qualifying disability benefits", "", Circumstances, &TTaxCreditWorkingFamily::DisabilityBenefits},
  {"cbEligibleForEnhancedDisabilityCredit", TKind::Flag, "eligible for enhanced disability credit", "", Circumstances, &TTaxCreditWorkingFamily::EnhancedDisability},
  {"ovcnHoursWorkedByYou", TKind::Integer, "You", "", Hours, &TTaxCreditWorkingFamily::HoursWorkedByYou},
  {"ovcnHoursWorkedByPartner", TKind::Integer, "Your partner", "", Hours, &TTaxCreditWorkingFamily::HoursWorkedByPartner},
  {"ovcnAmountPaidPerWeekForChildcare", TKind::Money, "Amount paid per week for childcare", "", Children, &TTaxCreditWorkingFamily::ChildcarePerWeek},
  {"ovcnNumberOfChildrenInChildcare", TKind::Integer, "Number of children for whom you pay childcare", "", Children, &TTaxCreditWorkingFamily::ChildrenInChildcare},
  {"ovcnNumberOfChildrenEligibleForDCTC", TKind::Integer, "Number of children eligible for disabled child's tax credit", "", Children, &TTaxCreditWorkingFamily::DisabledChildren},
  {"ovcnNumberOfChildrenEligibleForEDC", TKind::Integer, "Number of children eligible for enhanced disability credit", "", Children, &TTaxCreditWorkingFamily::EnhancedDisabilityChildren},
  {"ovcnAmountOfCapital", TKind::Money, "Amount of capital (you and your partner)", "", Finances, &TTaxCreditWorkingFamily::Capital},
  {"ovcnNetWeeklyIncome", TKind::Money, "Net weekly income (you and your partner)", "", Finances, &TTaxCreditWorkingFamily::NetWeeklyIncome},
  {"ovcpfDateOfClaim", TKind::Date, "Date of claim", "", Finances, &TTaxCreditWorkingFamily::ClaimDate},
};

// Each pair is stored from its first button: 1 when chosen, else 0.
const TBinding<TTaxCreditsAll> ChildrensCreditBindings[] = {
  {"lblAreYou", TKind::Label, "Are you:", "", Circumstances, {}},
  {"rbSingleOrLoneClaimant", TKind::Option, "a single or lone claimant?", "", Circumstances, &TTaxCreditsAll::SingleClaimant},
  {"rbLivingWithSomeoneAsSpouse", TKind::OptionValue, "living with someone as husband and wife?", "", Circumstances, &TTaxCreditsAll::SingleClaimant, {.Value = 0}},
  {"lblWhoHasTheHigherIncome", TKind::Label, "Who has the higher income:", "", Income, {}},
  {"rbYouHaveTheHigherIncome", TKind::Option, "you?", "", Income, &TTaxCreditsAll::YouHaveHigherIncome},
  {"rbYourPartnerHasTheHigherIncome", TKind::OptionValue, "your partner?", "", Income, &TTaxCreditsAll::YouHaveHigherIncome, {.Value = 0}},
  {"lblChildLivesWithYou", TKind::Label, "Does your youngest child live with you all the time?", "", Share, {}},
  {"rbChildLivesWithYouAllTheTimeYes", TKind::Option, "yes", "", Share, &TTaxCreditsAll::ChildLivesWithYou},
  {"rbChildLivesWithYouAllTheTimeNo", TKind::OptionValue, "no", "", Share, &TTaxCreditsAll::ChildLivesWithYou, {.Value = 0}},
  {"ovcnYourShareAsAPercentage", TKind::Money, "If you are sharing the claim, enter your share as a percentage", "", Share, &TTaxCreditsAll::CTCSharePercent, {.Rule = &PercentRule}},
  {"ovcnNumberOfDaysChildWithYou", TKind::Integer, "If share not agreed, enter number of days in the year when the child lives with you", "", Share, &TTaxCreditsAll::CTCDaysWithYou},
};
// clang-format on

TTaxCreditsAll& TaxCredits(TTaxDocument& d) {
  return d.Allowances.TaxCredits;
}
TTaxCreditWorkingFamily& WorkingFamily(TTaxDocument& d) {
  return TaxCredits(d).WorkingFamily;
}

} // namespace

void AskEligibility(TTaxDocument& doc, TEligibility which) {
  if (!CalcEngine || CalcEngine->Document() != &doc) return;
  CalcEngine->Refresh();
  if (which.WorkingFamilies) {
    CalcEngine->WFTCDPTC().EligibleWFTC();
    CalcEngine->WFTCDPTC().EligibleDPTC();
  }
  if (which.Children) CalcEngine->CTC().ChildrensTaxCredit();
}

TfTaxCreditDialog::TfTaxCreditDialog(TfEntryForm& page, const QString& title,
                                     TEligibility questions)
    : TfMiniCalcBase(page, title, HelpContextId), Questions(questions) {
  Form = new TMiniCalcForm(Doc, Host, Body());
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Form);
  AddDialogButtons();
}

void TfTaxCreditDialog::LoadForm() {
  Form->LoadPage();
  resize(sizeHint().expandedTo(size()));
}

bool TfTaxCreditDialog::Accept() {
  Form->SavePage();
  AskEligibility(Doc, Questions);
  return true;
}

TfMCWFTCDPTC::TfMCWFTCDPTC(TfEntryForm& page)
    : TfTaxCreditDialog(page, "Working Families'/Disabled Person's Tax Credits",
                        {.WorkingFamilies = true, .Children = false}) {
  setObjectName("TfMCWFTCDPTC");
  Form->Bind(WorkingFamilyBindings, WorkingFamily);
  LoadForm();
}

TfMCCTC::TfMCCTC(TfEntryForm& page)
    : TfTaxCreditDialog(page, "Children's Tax Credit for 2001-02",
                        {.WorkingFamilies = false, .Children = true}) {
  setObjectName("TfMCCTC");
  Form->Bind(ChildrensCreditBindings, TaxCredits);
  LoadForm();
  ApplyEnablingRule();
  for (const char* radio : {"rbSingleOrLoneClaimant", "rbLivingWithSomeoneAsSpouse",
                            "rbChildLivesWithYouAllTheTimeYes", "rbChildLivesWithYouAllTheTimeNo"})
    connect(static_cast<QAbstractButton*>(Form->Control(radio)->Input), &QAbstractButton::clicked,
            this, &TfMCCTC::ApplyEnablingRule);
}

void TfMCCTC::ApplyEnablingRule() {
  const bool single = Form->Control("rbSingleOrLoneClaimant")->Integer() == 1;
  Form->SetDependentsEnabled(
      {"lblWhoHasTheHigherIncome", "rbYouHaveTheHigherIncome", "rbYourPartnerHasTheHigherIncome"},
      !single, false);
  QWidget* incomeGroup = Form->Control("lblWhoHasTheHigherIncome")->Input->parentWidget();
  if (auto* group = qobject_cast<QGroupBox*>(incomeGroup)) group->setEnabled(!single);
  const bool always = Form->Control("rbChildLivesWithYouAllTheTimeYes")->Integer() == 1;
  Form->SetDependentsEnabled({"ovcnYourShareAsAPercentage", "ovcnNumberOfDaysChildWithYou"},
                             !always, false);
}

bool RunTaxCreditDialog(TfEntryForm& page, std::string_view dialog) {
  bool ok = false;
  if (dialog == "TfMCWFTCDPTC") {
    TfMCWFTCDPTC calculator(page);
    ok = page.RunMiniCalc(calculator);
    if (ok) {
      page.SavePage();
      page.LoadPage();
    }
  } else if (dialog == "TfMCCTC") {
    page.SavePage(); // the estimate sees the children in the grid
    TfMCCTC calculator(page);
    ok = page.RunMiniCalc(calculator);
    if (ok) {
      page.LoadPage();
      page.SavePage();
    }
  } else {
    throw std::logic_error("no tax-credit dialog " + std::string(dialog));
  }
  page.DoChange();
  return ok;
}
