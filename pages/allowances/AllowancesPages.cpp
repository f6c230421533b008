#include "AllowancesPages.h"

#include "TaxCreditDialogs.h"
#include "model/TTaxDocument.h"
#include "shell/TGridPart.h"

#include <QLabel>

namespace {

const char* const Allocation = "ALLOCATION OF ALLOWANCES";
const char* const Transfer = "TRANSFER OF SURPLUS ALLOWANCES";
const char* const BlindTransfer = "TRANSFER OF SURPLUS ALLOWANCE";
constexpr int ButtonLabelWidth = 460;

// clang-format off
const TBinding<TMarriedAll> MarriedBindings[] = {
  {"edSpouseFullName", TKind::Text, "Spouse's full name", "", "", &TMarriedAll::SpouseName},
  {"ovcpfDateOfBirthOfPreviousWife", TKind::Date, "Date of birth of previous wife", "", "", &TMarriedAll::PreviousWifeBirthDate},
  {"vrbNone", TKind::Option, "None", "", Allocation, &TMarriedAll::NoAllocation},
  {"vrbAllToMe", TKind::Option, "All to you", "", Allocation, &TMarriedAll::AllToYou},
  {"vrbAllToSpouse", TKind::Option, "All to spouse", "", Allocation, &TMarriedAll::AllToSpouse},
  {"vrbDivideEqually", TKind::Option, "Divided equally", "", Allocation, &TMarriedAll::DividedEqually},
  {"vrbNoSurplusAvailable", TKind::Option, "No surplus available", "", Transfer, &TMarriedAll::NoSurplus},
  {"vrbSpouseHasSurplus", TKind::Option, "I want my spouse to have my surplus", "", Transfer, &TMarriedAll::SurplusToSpouse},
  {"vrbUserHasSurplus", TKind::Option, "I want to have my spouse's surplus", "", Transfer, &TMarriedAll::SurplusFromSpouse},
  {"ovcnSurplusAmount", TKind::Money, "Amount of surplus you can have", "", Transfer, &TMarriedAll::SurplusAmount},
};

const TBinding<TBlindAll> BlindBindings[] = {
  {"ovcpfDateOfRegistration", TKind::Date, "Date of registration (if first year of claim)", "", "", &TBlindAll::RegistrationDate},
  {"edAuthority", TKind::Text, "Name of authority where registered", "", "", &TBlindAll::Authority},
  {"vrbNoSurplus", TKind::Option, "No surplus available", "", BlindTransfer, &TBlindAll::NoSurplus},
  {"vrbSpouseHasSurplus", TKind::Option, "I want my spouse to have my surplus", "", BlindTransfer, &TBlindAll::SurplusToSpouse},
  {"vrbUserHasSurplus", TKind::Option, "I want to have my spouse's surplus", "", BlindTransfer, &TBlindAll::SurplusFromSpouse},
  {"ovcnSurplusAmount", TKind::Money, "Amount of surplus you can have", "", BlindTransfer, &TBlindAll::SurplusAmount},
};

const TGridColumnOf<TTaxCreditChild> ChildColumns[] = {
  {"Child name",              TKind::Text, 260, &TTaxCreditChild::Name, 127},
  {"Date of birth",           TKind::Date, 120, &TTaxCreditChild::BirthDate},
  {"In full time education?", TKind::Flag, 180, &TTaxCreditChild::FullTimeEducation},
};

// Set by the engine alone: the boxes show its last verdict.
const TBinding<TAllowances> EligibilityBindings[] = {
  {"cbEligibleWFTC", TKind::Flag, "Eligible for Working Families Tax Credit", "", "", &TAllowances::WFTCEligible},
  {"cbEligibleDPTC", TKind::Flag, "Eligible for Disabled Person's Tax Credit", "", "", &TAllowances::DPTCEligible},
  {"cbEligibleCTC", TKind::Flag, "Eligible for Children's Tax Credit", "", "", &TAllowances::CTCDue},
  {"lblMCWFTC", TKind::Label, "", "", "", {}, {.Width = ButtonLabelWidth, .Text = "Click the button to see if you are eligible for Working Families' Tax Credit"}},
  {"lblMCDPTC", TKind::Label, "", "", "", {}, {.Width = ButtonLabelWidth, .Text = "Click the button to see if you are eligible for Disabled Person's Tax Credit"}},
  {"lblMCCTC", TKind::Label, "", "", "", {}, {.Width = ButtonLabelWidth, .Text = "Click the button to see if you are eligible for Children's Tax Credit for 2001-02"}},
};

const TMiniCalcButton TaxCreditButtons[] = {
  {"vrMCWFTC", "Click the button to see if you are eligible for Working Families' Tax Credit", "lblMCWFTC", "TfMCWFTCDPTC"},
  {"vrMCDPTC", "Click the button to see if you are eligible for Disabled Person's Tax Credit", "lblMCDPTC", "TfMCWFTCDPTC"},
  {"vrMCCTC", "Click the button to see if you are eligible for Children's Tax Credit for 2001-02", "lblMCCTC", "TfMCCTC"},
};
// clang-format on

// The grid's 49 rows; a document with more children shows them all.
constexpr int ChildRows = 49;
// A child is kept with a name and a real date of birth.
constexpr TKeepRow NamedAndBorn{TKeepRow::TextWithDate, 0, 1};

const char* const EligibilityBoxes[] = {"cbEligibleWFTC", "cbEligibleDPTC", "cbEligibleCTC"};

TAllowances& Allowances(TTaxDocument& d) {
  return d.Allowances;
}
TOwningList<TTaxCreditChild>& Children(TTaxDocument& d) {
  return d.Allowances.TaxCredits.Children;
}

} // namespace

TfAllowancesMCA::TfAllowancesMCA(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfAllowancesMCA");
  Bind(MarriedBindings, [](TTaxDocument& d) -> TMarriedAll& { return d.Allowances.Married; });
}

void TfAllowancesMCA::Loaded() {
  const bool female = Doc.PersonalDetails.Female == 1;
  SetDependentsEnabled({"ovcpfDateOfBirthOfPreviousWife"}, !female, female);
}

TfAllowancesBlind::TfAllowancesBlind(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfAllowancesBlind");
  Bind(BlindBindings, [](TTaxDocument& d) -> TBlindAll& { return d.Allowances.Blind; });
}

TfAllowancesTaxCredits::TfAllowancesTaxCredits(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfAllowancesTaxCredits");
  auto* heading = new QLabel("CHILDREN LIVING WITH YOU", this);
  heading->setStyleSheet("font-weight: bold");
  AddWide(heading);
  AddPart<TGridPartOf<TTaxCreditChild>>("gridTaxCreditChildren", ChildColumns, ChildRows, Children,
                                        NamedAndBorn);
  Bind(EligibilityBindings, Allowances);
  AddMiniCalcButtons(TaxCreditButtons, RunTaxCreditDialog);
}

void TfAllowancesTaxCredits::Loaded() {
  for (const char* box : EligibilityBoxes) {
    TBoundControl& control = *Control(box);
    control.SetEnabledLook(control.Integer() == 1);
  }
}

void TfAllowancesTaxCredits::Stored() {
  AskEligibility(Doc, {.WorkingFamilies = true, .Children = true});
}
