/*
 * Works out weekly estimates for two parallel credits from the answers in the document and the
 * rates in Root.Varia(). Each credit takes the same path: eligibility tests, a maximum credit
 * summed from its elements, income above a threshold tapered at 55 per cent, and a payable amount
 * that is the maximum less the taper. The two share the child rules, the 30-hour rate and the
 * choice of rate by claim date, but differ in the hours test, the capital limits and the
 * thresholds. No result is kept between calls, so a changed answer shows at the next call.
 */
#include "TWFTCDPTC.h"

#include "engine/DateOrNone.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "platform/core/Numbers.h"

namespace {

const TTaxCreditWorkingFamily& Answers(const TTaxDocument& doc) {
  return doc.Allowances.TaxCredits.WorkingFamily;
}

bool Included(const TTaxCreditChild& child) {
  return !child.Name.empty();
}

// Whole years between the two dates, -1 when either is missing.
int AgeAt(TDate claimDate, TDate born) {
  if (claimDate == 0 || born == 0) return -1;
  // Taking off 4 days allows for the leap days in a childhood: a sixteenth birthday 5,844 days
  // after birth gives 5,840 / 365 = 16 exactly, and the day before still gives 15.
  return static_cast<int>(Trunc((claimDate - born - 4) / 365.0));
}

// The two people's hours are tested apart, never added: 20 and 20 do not reach 30. The partner's
// hours count here for both credits, although DPTCHoursTest looks at the claimant's alone.
bool Works30Hours(const TTaxCreditWorkingFamily& answers) {
  return answers.HoursWorkedByYou >= 30 || answers.HoursWorkedByPartner >= 30;
}

// The part of the capital that lies between the limits. With limits of 1,000 and 5,000, capital of
// 1,300 gives 300 and capital of 6,000 gives 4,000. The capital tests use the same upper limits,
// so the capped case belongs to claims that fail them.
double CapitalBetween(double capital, double lower, double upper) {
  if (capital > upper) return upper - lower;
  if (capital >= lower) return capital - lower;
  return 0;
}

// A pound a week for every 250 pounds, rounded half up.
double TariffIncomeOn(double capital) {
  // Capital of 300 above the limit gives 1.2 + 0.5, cut to 1; 375 gives 1.5 + 0.5, so 2.
  return static_cast<double>(Trunc(capital / 250 + 0.5));
}

// 55 per cent of the income above the threshold.
double TaperOn(double excessIncome) {
  return excessIncome * 100 * 0.55 / 100;
}

}  // namespace

double TWFTCDPTC::ByRateDate(double older, double newer) {
  // The comparison is strict: a claim dated on D74 itself still takes the older rate.
  return ClaimDate() > Root.Varia().D74 ? newer : older;
}

bool TWFTCDPTC::LoneParentOrCouple() {
  const TTaxCreditWorkingFamily& a = Answers(Document());
  return a.LoneParent == 1 || a.LivingWithPartner == 1 || a.IncapacitatedPartner == 1;
}

template <class F> double TWFTCDPTC::SumOverIncludedChildren(F&& credit) {
  double total = 0;
  for (const auto& child : Document().Allowances.TaxCredits.Children)
    if (Included(*child)) total += credit(*child);
  return total;
}

TDate TWFTCDPTC::ChildDateOfBirth(const TTaxCreditChild& child) {
  // An unnamed child has no date of birth here, so its age comes out as -1 whatever date was
  // entered.
  if (!Included(child)) return ZeroDate;
  return DateOrNone(child.BirthDate);
}

TDate TWFTCDPTC::ClaimantDateOfBirth() {
  return DateOrNone(Document().PersonalDetails.DateOfBirth);
}

TDate TWFTCDPTC::ClaimDate() {
  return DateOrNone(Answers(Document()).ClaimDate);
}

TDate TWFTCDPTC::AgeBandDate() {
  return Root.Varia().B96;
}

bool TWFTCDPTC::ChildInFullTimeEducation(const TTaxCreditChild& child) {
  return Included(child) && child.FullTimeEducation == 1;
}

int TWFTCDPTC::ChildAge(const TTaxCreditChild& child) {
  return AgeAt(ClaimDate(), ChildDateOfBirth(child));
}

int TWFTCDPTC::ClaimantAge() {
  return AgeAt(ClaimDate(), ClaimantDateOfBirth());
}

bool TWFTCDPTC::ChildQualifies(const TTaxCreditChild& child) {
  const int age = ChildAge(child);
  // The age of -1 passes the first comparison. An unnamed child would pass too, which is why
  // callers check Included before they ask. From 16 to 18 full-time education is required, and at
  // 19 the child drops out.
  return age < 16 || (age < 19 && ChildInFullTimeEducation(child));
}

int TWFTCDPTC::ChildAgeBand(const TTaxCreditChild& child) {
  const int age = ChildAge(child);
  if (age < 0) return -1;
  if (age < 16) return 0;
  if (age > 17) return 1;
  // Reached at 16 and 17 only. These ages take the older band once the claim date has reached
  // AgeBandDate, the day itself included, and the younger band before it.
  return AgeBandDate() <= ClaimDate() ? 1 : 0;
}

bool TWFTCDPTC::AnyChildQualifies() {
  for (const auto& child : Document().Allowances.TaxCredits.Children)
    if (Included(*child) && ChildQualifies(*child)) return true;
  return false;
}

bool TWFTCDPTC::DisabilityTest() {
  // A missing date of birth or claim date gives an age of -1, which fails the test.
  return ClaimantAge() > 15 && Answers(Document()).DisabilityBenefits == 1;
}

bool TWFTCDPTC::WFTCHoursTest() {
  const TTaxCreditWorkingFamily& a = Answers(Document());
  return a.HoursWorkedByYou > 15 || a.HoursWorkedByPartner > 15;
}

bool TWFTCDPTC::DPTCHoursTest() {
  return Answers(Document()).HoursWorkedByYou > 15;
}

bool TWFTCDPTC::WFTCCapitalTest() {
  return Answers(Document()).Capital <= Root.Varia().B72;
}

bool TWFTCDPTC::DPTCCapitalTest() {
  return Answers(Document()).Capital <= Root.Varia().C72;
}

bool TWFTCDPTC::WFTCResidenceTest() {
  return Document().PersonalDetails.NonResidence.ClaimingNonResidence == 0;
}

bool TWFTCDPTC::DPTCResidenceTest() {
  return WFTCResidenceTest();
}

bool TWFTCDPTC::EligibleWFTC() {
  // The tests stop at the first failure, but the flag is written either way, so a claim that no
  // longer qualifies clears the flag an earlier call had set.
  const bool eligible =
      AnyChildQualifies() && WFTCHoursTest() && WFTCCapitalTest() && WFTCResidenceTest();
  SetAllowancesFlag(&TAllowances::WFTCEligible, eligible);
  return eligible;
}

bool TWFTCDPTC::EligibleDPTC() {
  const bool eligible =
      DisabilityTest() && DPTCHoursTest() && DPTCCapitalTest() && DPTCResidenceTest();
  SetAllowancesFlag(&TAllowances::DPTCEligible, eligible);
  return eligible;
}

double TWFTCDPTC::WFTCBasicCredit() {
  // Eligibility is checked inside the element, so the element is 0 by itself for a claim that
  // fails.
  if (!EligibleWFTC()) return 0;
  const TVaria& v = Root.Varia();
  return ByRateDate(v.B74, v.E74);
}

double TWFTCDPTC::DPTCBasicCredit() {
  if (!EligibleDPTC()) return 0;
  const TVaria& v = Root.Varia();
  if (LoneParentOrCouple()) return ByRateDate(v.C75, v.F75);
  return ByRateDate(v.C74, v.F74);
}

double TWFTCDPTC::WFTC30HourCredit() {
  if (EligibleWFTC() && Works30Hours(Answers(Document()))) return Root.Varia().B76;
  return 0;
}

// B76 for both credits.
double TWFTCDPTC::DPTC30HourCredit() {
  if (EligibleDPTC() && Works30Hours(Answers(Document()))) return Root.Varia().B76;
  return 0;
}

double TWFTCDPTC::WFTCEnhancedDisabilityCredit() {
  if (Answers(Document()).EnhancedDisability != 1) return 0;
  // Not guarded by EligibleWFTC, so WFTCMaximumCredit can be above 0 for a claim that fails; the
  // check in WFTCPayable keeps this out of the amount payable.
  return LoneParentOrCouple() ? Root.Varia().B87 : Root.Varia().B88;
}

double TWFTCDPTC::DPTCEnhancedDisabilityCredit() {
  if (Answers(Document()).EnhancedDisability != 1) return 0;
  return LoneParentOrCouple() ? Root.Varia().C87 : Root.Varia().C88;
}

// A child of no known age takes the older child's credit.
double TWFTCDPTC::ChildCredit(const TTaxCreditChild& child) {
  if (!ChildQualifies(child)) return 0;
  return ChildAgeBand(child) != 0 ? Root.Varia().B78 : Root.Varia().B77;
}

// B77 and B78 for both credits.
double TWFTCDPTC::DPTCChildCredit(const TTaxCreditChild& child) {
  return ChildCredit(child);
}

double TWFTCDPTC::WFTCDisabledChildCredit() {
  // Multiplies the number entered in the answers, not a count taken from the list of children.
  // Eligibility is checked by the caller, WFTCChildCredits.
  return Answers(Document()).DisabledChildren * Root.Varia().B79;
}

double TWFTCDPTC::DPTCDisabledChildCredit() {
  return Answers(Document()).DisabledChildren * Root.Varia().C79;
}

double TWFTCDPTC::WFTCEnhancedDisabledChildCredit() {
  return Answers(Document()).EnhancedDisabilityChildren * Root.Varia().B89;
}

double TWFTCDPTC::DPTCEnhancedDisabledChildCredit() {
  return Answers(Document()).EnhancedDisabilityChildren * Root.Varia().C89;
}

double TWFTCDPTC::WFTCChildCredits() {
  if (!EligibleWFTC()) return 0;
  return SumOverIncludedChildren([&](const TTaxCreditChild& c) { return ChildCredit(c); }) +
         WFTCDisabledChildCredit() + WFTCEnhancedDisabledChildCredit();
}

double TWFTCDPTC::DPTCChildCredits() {
  if (!EligibleDPTC()) return 0;
  return SumOverIncludedChildren([&](const TTaxCreditChild& c) { return DPTCChildCredit(c); }) +
         DPTCDisabledChildCredit() + DPTCEnhancedDisabledChildCredit();
}

double TWFTCDPTC::ChildcareLimit(double oneChild, double twoOrMore) {
  const int children = Answers(Document()).ChildrenInChildcare;
  // With no children in childcare the limit is 0, which brings the cost counted to 0 whatever
  // weekly cost was entered. Two or more children share one limit.
  if (children <= 0) return 0;
  return children == 1 ? oneChild : twoOrMore;
}

// F82 for two or more children after D74 for both credits.
double TWFTCDPTC::WFTCChildcareLimit() {
  const TVaria& v = Root.Varia();
  return ChildcareLimit(ByRateDate(v.B81, v.E81), ByRateDate(v.B82, v.F82));
}

double TWFTCDPTC::DPTCChildcareLimit() {
  const TVaria& v = Root.Varia();
  return ChildcareLimit(ByRateDate(v.C81, v.F81), ByRateDate(v.C82, v.F82));
}

double TWFTCDPTC::WFTCChildcareCostCounted() {
  return MinDouble(Answers(Document()).ChildcarePerWeek, WFTCChildcareLimit());
}

double TWFTCDPTC::DPTCChildcareCostCounted() {
  return MinDouble(Answers(Document()).ChildcarePerWeek, DPTCChildcareLimit());
}

double TWFTCDPTC::WFTCChildcareCredit() {
  if (!EligibleWFTC()) return 0;
  // The cost is capped before the 70 per cent is taken: a cost of 120 against a limit of 100 gives
  // 70, not 84.
  return 0.7 * WFTCChildcareCostCounted();
}

double TWFTCDPTC::DPTCChildcareCredit() {
  if (!EligibleDPTC()) return 0;
  return 0.7 * DPTCChildcareCostCounted();
}

double TWFTCDPTC::WFTCMaximumCredit() {
  return WFTCBasicCredit() + WFTC30HourCredit() + WFTCEnhancedDisabilityCredit() +
         WFTCChildCredits() + WFTCChildcareCredit();
}

double TWFTCDPTC::DPTCMaximumCredit() {
  return DPTCBasicCredit() + DPTC30HourCredit() + DPTCEnhancedDisabilityCredit() +
         DPTCChildCredits() + DPTCChildcareCredit();
}

double TWFTCDPTC::WFTCCapitalAboveLimit() {
  return CapitalBetween(Answers(Document()).Capital, Root.Varia().B71, Root.Varia().B72);
}

double TWFTCDPTC::DPTCCapitalAboveLimit() {
  return CapitalBetween(Answers(Document()).Capital, Root.Varia().C71, Root.Varia().C72);
}

double TWFTCDPTC::WFTCTariffIncome() {
  return TariffIncomeOn(WFTCCapitalAboveLimit());
}

double TWFTCDPTC::DPTCTariffIncome() {
  return TariffIncomeOn(DPTCCapitalAboveLimit());
}

double TWFTCDPTC::WFTCIncome() {
  return WFTCTariffIncome() + Answers(Document()).NetWeeklyIncome;
}

double TWFTCDPTC::DPTCIncome() {
  return DPTCTariffIncome() + Answers(Document()).NetWeeklyIncome;
}

double TWFTCDPTC::WFTCThreshold() {
  return Root.Varia().B85;
}

double TWFTCDPTC::DPTCThreshold() {
  return LoneParentOrCouple() ? Root.Varia().C85 : Root.Varia().C84;
}

double TWFTCDPTC::WFTCExcessIncome() {
  // Without the floor, income below the threshold would make the taper negative and raise the
  // payable amount above the maximum credit.
  return MaxDouble(0, WFTCIncome() - WFTCThreshold());
}

double TWFTCDPTC::DPTCExcessIncome() {
  return MaxDouble(0, DPTCIncome() - DPTCThreshold());
}

double TWFTCDPTC::WFTCTaper() {
  if (!EligibleWFTC()) return 0;
  return TaperOn(WFTCExcessIncome());
}

double TWFTCDPTC::DPTCTaper() {
  if (!EligibleDPTC()) return 0;
  return TaperOn(DPTCExcessIncome());
}

double TWFTCDPTC::WFTCPayable() {
  if (!EligibleWFTC()) return 0;
  // A maximum of 120 with 100 of excess income leaves 120 - 55 = 65. The floor takes over once the
  // taper exceeds the maximum.
  return MaxDouble(0, WFTCMaximumCredit() - WFTCTaper());
}

double TWFTCDPTC::DPTCPayable() {
  if (!EligibleDPTC()) return 0;
  return MaxDouble(0, DPTCMaximumCredit() - DPTCTaper());
}
