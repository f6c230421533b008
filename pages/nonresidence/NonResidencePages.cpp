#include "NonResidencePages.h"

#include "ResidenceWizard.h"
#include "model/TTaxDocument.h"
#include "shell/TKelButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>

namespace {

TNonResidence& NonRes(TTaxDocument& d) {
  return d.PersonalDetails.NonResidence;
}

const char* const AllowancesClaim = "CLAIM FOR PERSONAL ALLOWANCES";
const char* const IntendToStay =
    "When you came to the UK, did you intend to stay here for at least three years?";
const char* const IntendToLiveOutside =
    "If you have left the UK, do you intend to live outside the UK permanently?";
const char* const RelevantChange =
    "If you came to the UK before 6 April 2000, has there been a relevant change during 2000-01?";
const char* const AddInfoHint =
    "Click here to type in any other information to go with your tax return";
constexpr int WizardLabelWidth = 420;

// clang-format off
const TBinding<TNonResidence> NonResidenceClaim[] = {
  {"vcbClaimingNonResidence", TKind::Flag, "Click here if you are claiming non-residence for 2000-01", "", "", &TNonResidence::ClaimingNonResidence},
  {"Label1", TKind::Label, "", "", "", {}, {.Width = WizardLabelWidth, .Text = "Click here to see if you can claim non-residence"}},
};

const TBinding<TNonResidence> NonResidenceFigures[] = {
  {"ovcnDaysInUKInTaxYear", TKind::Integer, "Enter the number of days spent in the UK during 2000-01", "", "", &TNonResidence::DaysInUKInTaxYear, {.Rule = &ThreeDigitRule}},
  {"vcbResidentLastYear", TKind::Flag, "Click here if you were resident in the UK for 1999-2000", "", "", &TNonResidence::ResidentLastYear},
  {"ovcnDaysInUKSince95", TKind::Integer, "No. of days spent in the UK up to 5 April 2001 since 5 April 1997 or, if later, since you originally left the UK", "", "", &TNonResidence::DaysInUKSince95, {.Rule = &FourDigitRule}},
  {"edCountryOfNationality", TKind::Text, "Country of nationality", "", "", &TNonResidence::CountryOfNationality},
  {"edCountryofResidence", TKind::Text, "Country of residence", "", "", &TNonResidence::CountryOfResidence},
  {"ovcnReliefUnderDTA", TKind::Money, "Amount of relief claimed from UK tax under a double taxation agreement", "", "", &TNonResidence::ReliefUnderDTA},
  {"ovcnIncomeForWhichReliefClaimed", TKind::Money, "Amount of income for which the relief is claimed", "", "", &TNonResidence::IncomeForWhichReliefClaimed},
  {"vcbClaimUKAllowances", TKind::Flag, "Click here if claiming UK personal allowances as one of the following:", "", AllowancesClaim, &TNonResidence::ClaimUKAllowances},
  {"lblCommonwealth", TKind::Label, "", "", AllowancesClaim, {}, {.Width = WizardLabelWidth, .Text = "- Commonwealth citizen or EEA national"}},
  {"lblCrown", TKind::Label, "", "", AllowancesClaim, {}, {.Width = WizardLabelWidth, .Text = "- Present or former Crown employee (or widow/widower of one)"}},
  {"lblMissionary", TKind::Label, "", "", AllowancesClaim, {}, {.Width = WizardLabelWidth, .Text = "- UK missionary society employee"}},
  {"lblCivilServant", TKind::Label, "", "", AllowancesClaim, {}, {.Width = WizardLabelWidth, .Text = "- Civil servant in a territory under the protection of the British Crown"}},
  {"lblIslands", TKind::Label, "", "", AllowancesClaim, {}, {.Width = WizardLabelWidth, .Text = "- Resident of the Isle of Man or the Channel Islands"}},
  {"lblHealth", TKind::Label, "", "", AllowancesClaim, {}, {.Width = WizardLabelWidth, .Text = "- Former UK resident of the UK living abroad for health reasons"}},
  {"vcbUKPAClaim", TKind::Flag, "Click if claiming UK personal allowances for any other reason", "", AllowancesClaim, &TNonResidence::UKAllowancesOtherReason},
};

const TBinding<TNonResidence> SplitYearClaim[] = {
  {"vcbSplitYearTreatment", TKind::Flag, "Click here if resident but claiming split-year treatment", "", "", &TNonResidence::SplitYearTreatment},
};

const TBinding<TNonResidence> SplitYearDateBindings[] = {
  {"ovcpfArrivalDate", TKind::Date, "Date of arrival in the UK", "", "", &TNonResidence::ArrivalDate},
  {"ovcpfDepartureDate", TKind::Date, "Date of departure from the UK", "", "", &TNonResidence::DepartureDate},
  {"lblSplitYear", TKind::Label, "", "", "", {}, {.Width = WizardLabelWidth, .Text = "Click here to see if you can claim split-year treatment"}},
};

const TBinding<TNonResidence> AdditionalInformation[] = {
  {"vrAddInfo", TKind::AddInfo, "", AddInfoHint, "", &TNonResidence::AdditionalInformation},
};

const TBinding<TNonResidence> NotOrdinarilyResident[] = {
  {"vcbClaimingNotOrd", TKind::Flag, "Click here if you are claiming to be not ordinarily resident for 2000-01", "", "", &TNonResidence::ClaimingNotOrdinarilyResident},
  {"vcbNotOrdLastYear", TKind::Flag, "Click here if you were not ordinarily resident in the UK for 1999-2000", "", "", &TNonResidence::NotOrdinarilyResidentLastYear},
  {"vrbStayYes", TKind::OptionValue, "Yes", "", IntendToStay, &TNonResidence::IntendToStay, {.Value = 1}},
  {"vrbStayNo", TKind::OptionValue, "No", "", IntendToStay, &TNonResidence::IntendToStay, {.Value = 0}},
  {"vrbStayNA", TKind::OptionValue, "Not applicable", "", IntendToStay, &TNonResidence::IntendToStay, {.Value = 2}},
  {"vrbLiveOutYes", TKind::OptionValue, "Yes", "", IntendToLiveOutside, &TNonResidence::IntendToLiveOutside, {.Value = 1}},
  {"vrbLiveOutNo", TKind::OptionValue, "No", "", IntendToLiveOutside, &TNonResidence::IntendToLiveOutside, {.Value = 0}},
  {"vrbLiveOutNA", TKind::OptionValue, "Not applicable", "", IntendToLiveOutside, &TNonResidence::IntendToLiveOutside, {.Value = 2}},
  {"lblNotOrd", TKind::Label, "", "", "", {}, {.Width = WizardLabelWidth, .Text = "Click here to see if you can claim to be not ordinarily resident"}},
};

const TBinding<TNonResidence> NonDomicile[] = {
  {"vcbClaimingNonDom", TKind::Flag, "Click if you are non-domiciled in the UK and this is relevant to your tax", "", "", &TNonResidence::ClaimingNonDomicile},
  {"vcbFullFacts", TKind::Flag, "Have you given the Revenue full facts regarding your domicile in the six years to 5 April 2001?", "", "", &TNonResidence::FullFactsGiven},
  {"vrbChangeYes", TKind::OptionValue, "Yes", "", RelevantChange, &TNonResidence::RelevantChange, {.Value = 1}},
  {"vrbChangeNo", TKind::OptionValue, "No", "", RelevantChange, &TNonResidence::RelevantChange, {.Value = 0}},
  {"vrbChangeNA", TKind::OptionValue, "Not appropriate", "", RelevantChange, &TNonResidence::RelevantChange, {.Value = 2}},
  {"lblNonDom", TKind::Label, "", "", "", {}, {.Width = WizardLabelWidth, .Text = "Click here to see if you should tick the 'non-domiciled' box"}},
};

// The box's caption runs on below it, as its continuation.
const TBinding<TNonResidence> ResidentElsewhere[] = {
  {"vcbClaimingResidentOutsideUK", TKind::Flag, "Click here if you were resident in a country other than the UK (under a double taxation agreement) at the same time as being resident in the UK", "", "", &TNonResidence::DualResident, {.Label = "KelLabel1"}},
  {"edCountry", TKind::Text, "In which other country were you regarded as resident for 2000-01?", "", "", &TNonResidence::OtherCountryOfResidence},
  {"vcbRegardedAsResident", TKind::Flag, "Click here if you were also regarded as resident in the other country for 1999-2000?", "", "", &TNonResidence::ResidentInOtherCountryLastYear},
  {"ovcnAmountOfRelief", TKind::Money, "Amount of relief claimed from UK tax under a double taxation agreement", "", "", &TNonResidence::DualResidentReliefUnderDTA},
  {"ovcnAmountOfIncome", TKind::Money, "Amount of income for which the relief is claimed", "", "", &TNonResidence::DualResidentIncomeForRelief},
};

const TMiniCalcButton NonResidenceWizard[] = {
  {"vrMCNonRes", "Click here to see if you can claim non-residence", "Label1", "TfMCNonResidence"},
  {"vrMCSplitYear", "Click here to see if you can claim split-year treatment", "lblSplitYear", "TfMCSplitYear"},
};
const TMiniCalcButton NotOrdWizard[] = {
  {"vrMCNotOrd", "Click here to see if you can claim to be not ordinarily resident", "lblNotOrd", "TfMCNotOrdRes"},
};
const TMiniCalcButton NonDomWizard[] = {
  {"vrMCNonDom", "Click here to see if you should tick the 'non-domiciled' box", "lblNonDom", "TfMCNonDom"},
};
// clang-format on

const std::vector<std::string> NonResidenceGroup = {"ovcnDaysInUKInTaxYear",
                                                    "vcbResidentLastYear",
                                                    "ovcnDaysInUKSince95",
                                                    "edCountryOfNationality",
                                                    "edCountryofResidence",
                                                    "ovcnReliefUnderDTA",
                                                    "ovcnIncomeForWhichReliefClaimed",
                                                    "vcbClaimUKAllowances",
                                                    "lblCommonwealth",
                                                    "lblCrown",
                                                    "lblMissionary",
                                                    "lblCivilServant",
                                                    "lblIslands",
                                                    "lblHealth",
                                                    "vcbUKPAClaim"};
const std::vector<std::string> SplitYearGroup = {"ovcpfArrivalDate", "ovcpfDepartureDate"};
const std::vector<std::string> NotOrdGroup = {"vcbNotOrdLastYear", "vrbStayYes",    "vrbStayNo",
                                              "vrbStayNA",         "vrbLiveOutYes", "vrbLiveOutNo",
                                              "vrbLiveOutNA"};
const std::vector<std::string> NonDomGroup = {"vcbFullFacts", "vrbChangeYes", "vrbChangeNo",
                                              "vrbChangeNA"};
const std::vector<std::string> ResidentElsewhereGroup = {
    "edCountry", "vcbRegardedAsResident", "ovcnAmountOfRelief", "ovcnAmountOfIncome"};

QAbstractButton& Box(TfEntryForm& page, const char* name) {
  return *static_cast<QAbstractButton*>(page.Control(name)->Input);
}

// A click on the box puts its tick into the document at once.
void StoreOnClick(TfEntryForm& page, const char* box, int TNonResidence::*field) {
  QObject::connect(&Box(page, box), &QAbstractButton::clicked, &page,
                   [&page, box, field] { NonRes(page.Doc).*field = page.Control(box)->Integer(); });
}

// A label that opens what its button opens.
class TClickThrough : public QObject {
public:
  TClickThrough(QWidget& label, TKelButton& button) : QObject(&label), Button(button) {
    label.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      Button.click();
    return false;
  }

private:
  TKelButton& Button;
};

} // namespace

TfNonRes_1::TfNonRes_1(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfNonRes_1");
  Bind(NonResidenceClaim, NonRes);
  NonResidence = &Bind(NonResidenceFigures, NonRes);
  Bind(SplitYearClaim, NonRes);
  SplitYearDates = &Bind(SplitYearDateBindings, NonRes);
  Bind(AdditionalInformation, NonRes);
  AddMiniCalcButtons(NonResidenceWizard, RunResidenceWizard);
  new TClickThrough(*Control("Label1")->Input, *findChild<TKelButton*>("vrMCNonRes"));

  // Ticking again before the page is stored brings back the stored figures.
  AddDependency("vcbClaimingNonResidence", NonResidenceGroup, true);
  StoreOnClick(*this, "vcbClaimingNonResidence", &TNonResidence::ClaimingNonResidence);
  connect(&Box(*this, "vcbClaimingNonResidence"), &QAbstractButton::clicked, this,
          [this](bool ticked) {
            if (ticked) NonResidence->Load();
          });
  AddDependency("vcbSplitYearTreatment", SplitYearGroup, false);
  StoreOnClick(*this, "vcbSplitYearTreatment", &TNonResidence::SplitYearTreatment);
  connect(&Box(*this, "vcbSplitYearTreatment"), &QAbstractButton::clicked, this,
          [this](bool ticked) {
            if (ticked) SplitYearDates->Load();
          });
}

void TfNonRes_1::LoadPage() {
  const std::string arrival = Control("ovcpfArrivalDate")->Text();
  const std::string departure = Control("ovcpfDepartureDate")->Text();
  TfEntryForm::LoadPage();
  if (NonRes(Doc).SplitYearTreatment == 1) return;
  Control("ovcpfArrivalDate")->SetText(arrival);
  Control("ovcpfDepartureDate")->SetText(departure);
}

TfNonRes_2::TfNonRes_2(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfNonRes_2");
  Bind(NotOrdinarilyResident, NonRes);
  Bind(AdditionalInformation, NonRes);
  AddMiniCalcButtons(NotOrdWizard, RunResidenceWizard);
  connect(&Box(*this, "vcbClaimingNotOrd"), &QAbstractButton::clicked, this,
          [this] { ApplyClaimRule(true); });
}

void TfNonRes_2::Loaded() {
  ApplyClaimRule(false);
}

void TfNonRes_2::ApplyClaimRule(bool clicked) {
  const bool claimed = Control("vcbClaimingNotOrd")->Integer() == 1;
  SetDependentsEnabled(NotOrdGroup, claimed, false);
  for (const char* question : {"vrbStayYes", "vrbLiveOutYes"})
    if (auto* box =
            qobject_cast<QGroupBox*>(Control(question)->Input->parentWidget()->parentWidget()))
      box->setEnabled(claimed);
  if (claimed) return;
  Control("vcbNotOrdLastYear")->SetInteger(0);
  Control("vrbStayNA")->SetInteger(1);
  Control("vrbLiveOutNA")->SetInteger(1);
  if (!clicked) return;
  TNonResidence& nonRes = NonRes(Doc);
  nonRes.NotOrdinarilyResidentLastYear = 0;
  nonRes.IntendToStay = 2;
  nonRes.IntendToLiveOutside = 2;
}

TfNonRes_3::TfNonRes_3(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfNonRes_3");
  Bind(NonDomicile, NonRes);
  Bind(AdditionalInformation, NonRes);
  AddMiniCalcButtons(NonDomWizard, RunResidenceWizard);
  // Cleared, no answer is chosen, so the stored one stays.
  AddDependency("vcbClaimingNonDom", NonDomGroup, true);
  StoreOnClick(*this, "vcbClaimingNonDom", &TNonResidence::ClaimingNonDomicile);
}

TfNonRes_4::TfNonRes_4(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfNonRes_4");
  Bind(ResidentElsewhere, NonRes);
  Bind(AdditionalInformation, NonRes);
  AddDependency("vcbClaimingResidentOutsideUK", ResidentElsewhereGroup, true);
  StoreOnClick(*this, "vcbClaimingResidentOutsideUK", &TNonResidence::DualResident);
}
