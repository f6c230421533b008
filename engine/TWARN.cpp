/*
 * Decides which of 47 review messages apply to a claimant, from the entries in the tax document
 * and the figures the engine works out from them. The table gives each predicate one call shape,
 * so a caller can run through them without knowing which fill in an amount. Conditions go through
 * Raise, which records in AnyWarning that something held, while an early return of false leaves
 * that flag alone. Predicates that compare the claimant with the spouse first check that a spouse
 * document is linked. They then read its entries directly through SpouseDoc, or swap the engine
 * over when they need computed figures.
 */
#include "TWARN.h"

#include "engine/AccountsTotals.h"
#include "engine/MaritalStatus.h"
#include "engine/SumOver.h"
#include "engine/TCGT.h"
#include "engine/TDIVIDENDS.h"
#include "engine/TFiscora.h"
#include "engine/TForProp.h"
#include "engine/TINTEREST.h"
#include "engine/TMOREXP.h"
#include "engine/TMarried.h"
#include "engine/TNICS.h"
#include "engine/TPARTPROFIT.h"
#include "engine/TPARTPROP.h"
#include "engine/TPARTUNTAXED.h"
#include "engine/TPenCont.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSELF.h"
#include "engine/TSORTINC.h"
#include "engine/TSpouseSwap.h"
#include "engine/TSurpOpt.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTTAX.h"
#include "engine/TTST.h"
#include "engine/TWba.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

#include <type_traits>

namespace {

// Every predicate asked the same way; the amount goes only to those that
// pass one.
template <auto Predicate> bool Ask(TWARN& warn, double& amount) {
  // The choice has to be made at compile time: each predicate accepts only one of the two calls,
  // so an ordinary if would not compile. A predicate without the parameter leaves the caller's
  // amount as it was.
  if constexpr (std::is_invocable_v<decltype(Predicate), TWARN&, double&>)
    return (warn.*Predicate)(amount);
  else
    return (warn.*Predicate)();
}

// The annual exempt amount less this is where gains stop being worth a
// warning.
constexpr double ExemptAmountMargin = 1000;

}  // namespace

// clang-format off
const std::array<TWarningPredicate, 47> WarningPredicates = {{
    {1, "WARN_ALLOC_MCA", Ask<&TWARN::WARN_ALLOC_MCA>},
    {2, "WARN_BOTH_MCA", Ask<&TWARN::WARN_BOTH_MCA>},
    {3, "WARN_NEITHER_MCA", Ask<&TWARN::WARN_NEITHER_MCA>},
    {4, "WARN_HALF_MCA", Ask<&TWARN::WARN_HALF_MCA>},
    {5, "WARN_SPOUSE_HALF_MCA", Ask<&TWARN::WARN_SPOUSE_HALF_MCA>},
    {6, "WARN_NO_MCA_CLAIMED", Ask<&TWARN::WARN_NO_MCA_CLAIMED>},
    {7, "WARN_PEN_CONT", Ask<&TWARN::WARN_PEN_CONT>},
    {8, "WARN_TAX_AS_COUPLE", Ask<&TWARN::WARN_TAX_AS_COUPLE>},
    {9, "WARN_RECENTLY_WIDOWED", Ask<&TWARN::WARN_RECENTLY_WIDOWED>},
    {10, "WARN_WIDOWED", Ask<&TWARN::WARN_WIDOWED>},
    {11, "WARN_CGT_TAX_FREE", Ask<&TWARN::WARN_CGT_TAX_FREE>},
    {12, "WARN_INTEREST", Ask<&TWARN::WARN_INTEREST>},
    {13, "WARN_GIFT_AID", Ask<&TWARN::WARN_GIFT_AID>},
    {14, "WARN_COVENANTS", Ask<&TWARN::WARN_COVENANTS>},
    {15, "WARN_HIGHER_CGT", Ask<&TWARN::WARN_HIGHER_CGT>},
    {16, "WARN_JOINT_INCOME", Ask<&TWARN::WARN_JOINT_INCOME>},
    {17, "WARN_NO_MCA", Ask<&TWARN::WARN_NO_MCA>},
    {18, "WARN_CTC", Ask<&TWARN::WARN_CTC>},
    {19, "WARN_LONE_CTC", Ask<&TWARN::WARN_LONE_CTC>},
    {20, "WARN_MAINT_DEDUCT_NEW", Ask<&TWARN::WARN_MAINT_DEDUCT_NEW>},
    {21, "WARN_NO_MAINT_DEDUCT", Ask<&TWARN::WARN_NO_MAINT_DEDUCT>},
    {22, "WARN_NAT_SAVINGS", Ask<&TWARN::WARN_NAT_SAVINGS>},
    {23, "WARN_TRANSFER_TO", Ask<&TWARN::WARN_TRANSFER_TO>},
    {24, "WARN_TRANSFER_FROM", Ask<&TWARN::WARN_TRANSFER_FROM>},
    {25, "WARN_DIVIDENDS", Ask<&TWARN::WARN_DIVIDENDS>},
    {26, "WARN_TRANS_BLIND_TO", Ask<&TWARN::WARN_TRANS_BLIND_TO>},
    {27, "WARN_TRANS_MCA_TO", Ask<&TWARN::WARN_TRANS_MCA_TO>},
    {28, "WARN_TRANS_BLIND_FROM2", Ask<&TWARN::WARN_TRANS_BLIND_FROM2>},
    {29, "WARN_TRANS_BLIND_FROM1", Ask<&TWARN::WARN_TRANS_BLIND_FROM1>},
    {30, "WARN_TRANS_MCA_FROM", Ask<&TWARN::WARN_TRANS_MCA_FROM>},
    {31, "WARN_PAYE", Ask<&TWARN::WARN_PAYE>},
    {32, "WARN_LOSSES", Ask<&TWARN::WARN_LOSSES>},
    {33, "WARN_NIC_ADJUSTMENTS", Ask<&TWARN::WARN_NIC_ADJUSTMENTS>},
    {34, "WARN_NIC_CARRY_FORWARD", Ask<&TWARN::WARN_NIC_CARRY_FORWARD>},
    {35, "WARN_EXCESS_ADJUSTS", Ask<&TWARN::WARN_EXCESS_ADJUSTS>},
    {36, "WARN_QUERY_RAR", Ask<&TWARN::WARN_QUERY_RAR>},
    {37, "WARN_MOR_EXCLUDE", Ask<&TWARN::WARN_MOR_EXCLUDE>},
    {38, "WARN_PART_LOSSES_WRONG", Ask<&TWARN::WARN_PART_LOSSES_WRONG>},
    {39, "WARN_FURN_LOSSES", Ask<&TWARN::WARN_FURN_LOSSES>},
    {40, "WARN_PART_OVERLAP", Ask<&TWARN::WARN_PART_OVERLAP>},
    {41, "WARN_CHARGEABLE_PREMIUMS", Ask<&TWARN::WARN_CHARGEABLE_PREMIUMS>},
    {42, "WARN_CLOGGED_LOSSES", Ask<&TWARN::WARN_CLOGGED_LOSSES>},
    {43, "WARN_MOR_EXPENSES", Ask<&TWARN::WARN_MOR_EXPENSES>},
    {44, "WARN_CTC_AND_MCA", Ask<&TWARN::WARN_CTC_AND_MCA>},
    {45, "WARN_CGT_CLOGGED", Ask<&TWARN::WARN_CGT_CLOGGED>},
    {46, "WARN_PART_DIVIDENDS", Ask<&TWARN::WARN_PART_DIVIDENDS>},
    {47, "WARN_BUSINESS_EXPENSES", Ask<&TWARN::WARN_BUSINESS_EXPENSES>},
}};
// clang-format on

bool TWARN::Raise(bool condition) {
  // A condition that fails does not clear the flag, so a later predicate cannot undo what an
  // earlier one raised. The condition is handed back so that a predicate can record and return its
  // answer in one statement.
  if (condition) AnyWarning = true;
  return condition;
}

// The limit is inclusive: a date equal to C21 still qualifies.
bool TWARN::AgeEligible() {
  return Root.Married().MarriageAgeDate() <= Root.Varia().C21;
}

bool TWARN::MarriedAtStart() {
  return Document().PersonalDetails.MaritalStatusStart == MaritalStatus::Married;
}

bool TWARN::MarriedAtEnd() {
  return Document().PersonalDetails.MaritalStatusEnd == MaritalStatus::Married;
}

bool TWARN::HasChildren() {
  return Document().Allowances.TaxCredits.Children.HasChildren();
}

// The text is checked before it is converted, so StrToDate sees only valid dates. Callers test the
// optional first in their condition, which makes a missing or unreadable date of birth mean no
// warning.
std::optional<TDate> TWARN::DateOfBirth() {
  const std::string& text = Document().PersonalDetails.DateOfBirth;
  if (!IsValidDate(text)) return std::nullopt;
  return StrToDate(text);
}

bool TWARN::WARN_ALLOC_MCA() {
  return Raise(AgeEligible() && MarriedAtStart() &&
               Document().Allowances.Married.NoAllocation == 1);
}

bool TWARN::WARN_BOTH_MCA() {
  // SpouseDoc is null when no spouse is linked, so this return must come before the dereference
  // below. No swap is needed here, because only an entry of the spouse's document is read and no
  // computed figure.
  if (!Linked()) return false;
  return Raise(AgeEligible() && Document().Allowances.Married.AllToYou == 1 &&
               SpouseDoc->Allowances.Married.AllToYou == 1);
}

bool TWARN::WARN_NEITHER_MCA() {
  if (!Linked()) return false;
  return Raise(AgeEligible() && Document().Allowances.Married.AllToSpouse == 1 &&
               SpouseDoc->Allowances.Married.AllToSpouse == 1);
}

// The claimant chose an equal split but the spouse chose all one way or the other. If both chose
// the equal split, neither this nor WARN_SPOUSE_HALF_MCA holds, since the two entries agree.
bool TWARN::WARN_HALF_MCA() {
  if (!Linked()) return false;
  const TMarriedAll& spouse = SpouseDoc->Allowances.Married;
  return Raise(AgeEligible() && Document().Allowances.Married.DividedEqually == 1 &&
               (spouse.AllToYou == 1 || spouse.AllToSpouse == 1));
}

// The mirror image of WARN_HALF_MCA: here the spouse has the equal split and the claimant's own
// entry contradicts it.
bool TWARN::WARN_SPOUSE_HALF_MCA() {
  if (!Linked()) return false;
  const TMarriedAll& own = Document().Allowances.Married;
  return Raise(AgeEligible() && SpouseDoc->Allowances.Married.DividedEqually == 1 &&
               (own.AllToYou == 1 || own.AllToSpouse == 1));
}

bool TWARN::WARN_NO_MCA_CLAIMED() {
  const TTaxDocument& doc = Document();
  // AgeEligible only compares the date with C21, so ZeroDate is ruled out separately. The marriage
  // date entered must also be readable before an unclaimed allowance is reported.
  return Raise(Root.Married().MarriageAgeDate() != ZeroDate && AgeEligible() &&
               doc.PersonalDetails.Male == 1 && IsValidDate(doc.Allowances.Married.MarriageDate) &&
               doc.Allowances.Married.AllToYou == 0);
}

// Needs a readable date of birth on or after F15, a positive total of the two kinds of trading
// profit, and no pension relief at all. Any relief, however small, stops the warning.
bool TWARN::WARN_PEN_CONT() {
  const std::optional<TDate> born = DateOfBirth();
  return Raise(born && *born >= Root.Varia().F15 &&
               Root.SORTINC().SelfEmploymentProfits() + Root.SORTINC().PartnershipTradingProfits() >
                   0 &&
               Root.PenCont().TotalPensionRelief() == 0);
}

// Married at both ends of the year, yet no spouse document is linked. The predicates that return
// early without a link can't hold in this case.
bool TWARN::WARN_TAX_AS_COUPLE() {
  return Raise(MarriedAtStart() && MarriedAtEnd() && !Linked());
}

bool TWARN::WARN_RECENTLY_WIDOWED() {
  return Raise(AgeEligible() && Document().PersonalDetails.Female == 1 &&
               Document().PersonalDetails.MaritalStatusEnd == MaritalStatus::Widowed);
}

bool TWARN::WARN_WIDOWED() {
  return Raise(Document().PersonalDetails.Female == 1 && Root.Wba().IsWidowsBereavementDue());
}

// Tax in either of the two bands is enough, but gains must be strictly below C57 less the margin.
// If C57 were 8000, the limit would be 7000: gains of 6999 hold and gains of 7000 do not. Having
// no gains also meets the test.
bool TWARN::WARN_CGT_TAX_FREE() {
  TTAXBANDS& bands = Root.TAXBANDS();
  return Raise((bands.DividendsUpperRateTax() > 0 || bands.SavingsHigherRateTax() > 0) &&
               Root.CGT().TotalTaxableGains() < Root.Varia().C57 - ExemptAmountMargin);
}

bool TWARN::WARN_INTEREST() {
  return Raise(Root.INTEREST().InterestFromUKBanksEtcGrossAmountBeforeTax() > 0 &&
               Root.TOTTAX().TaxAfterReductions() == 0);
}

bool TWARN::WARN_GIFT_AID() {
  return Raise(Root.TOTTAX().TaxAfterReductions() < Root.TOTTAX().TaxBeforeAnnualPayments());
}

bool TWARN::WARN_COVENANTS() {
  return Raise(Document().Outgoings.Other.CovenantPayments > 0);
}

bool TWARN::WARN_HIGHER_CGT() {
  if (!Linked()) return false;
  // Read before the swap, because inside it the same call would answer for the spouse.
  const double claimantTax = Root.TOTTAX().TaxIncludingAnnualPayments();
  double spouseGains = 0;
  {
    // The inner braces limit the swap to this one reading. The result leaves through spouseGains,
    // and the engine is back on the claimant when the block ends.
    TSpouseSwap swap(Root);
    spouseGains = Root.CGT().TotalTaxableGains();
  }
  return Raise(claimantTax > 0 && spouseGains == 0);
}

bool TWARN::WARN_JOINT_INCOME() {
  // This and the higher rate total are the claimant's, so both are taken before the swap below.
  // Moving either after its start would mix the spouse's figures into the claimant's side of the
  // test.
  const bool marriedAtStart = MarriedAtStart();
  TTAXBANDS& bands = Root.TAXBANDS();
  const double higherRateTax = bands.NonSavingsHigherRateTax() + bands.SavingsHigherRateTax() +
                               bands.DividendsUpperRateTax() +
                               bands.LumpSumsAndGainsHigherRateTax() +
                               bands.NotionalTaxGainsHigherRateTax();
  // Stays zero when no spouse is linked, so an unlinked claimant who was married at the start and
  // pays higher rate tax still gets the warning.
  double spouseTax = 0;
  if (Linked()) {
    TSpouseSwap swap(Root);
    spouseTax = Root.TOTTAX().TaxAfterReductions();
  }
  return Raise(marriedAtStart && higherRateTax > 0 && !(spouseTax > 0));
}

// Together with WARN_CTC and WARN_LONE_CTC this splits the cases so that at most one of the three
// holds. Married at the end and age eligible gives this one without children and WARN_CTC with
// them. Not married at the end, with children, gives WARN_LONE_CTC whatever the ages.
bool TWARN::WARN_NO_MCA() {
  return Raise(MarriedAtEnd() && AgeEligible() && !HasChildren());
}

bool TWARN::WARN_CTC() {
  return Raise(MarriedAtEnd() && AgeEligible() && HasChildren());
}

bool TWARN::WARN_LONE_CTC() {
  return Raise(!MarriedAtEnd() && HasChildren());
}

// Shares the cut-off with WARN_NO_MAINT_DEDUCT: born on or before C21 comes here, born later goes
// there. With maintenance payments and a readable date of birth exactly one of them holds; without
// either, neither does.
bool TWARN::WARN_MAINT_DEDUCT_NEW() {
  const std::optional<TDate> born = DateOfBirth();
  return Raise(born && *born <= Root.Varia().C21 &&
               Document().Outgoings.Other.MaintenancePayments > 0);
}

bool TWARN::WARN_NO_MAINT_DEDUCT() {
  const std::optional<TDate> born = DateOfBirth();
  return Raise(born && *born > Root.Varia().C21 &&
               Document().Outgoings.Other.MaintenancePayments > 0);
}

bool TWARN::WARN_NAT_SAVINGS() {
  return Raise(Document().Income.Savings.SavingsBonds.OrdinaryAccount > 0);
}

bool TWARN::WARN_TRANSFER_TO() {
  // These are the claimant's own entries, tested before the swap so that the engine is only
  // switched over when the spouse's surplus can matter. A surplus amount already entered ends the
  // question.
  const TMarriedAll& married = Document().Allowances.Married;
  if (!Linked() || !MarriedAtEnd() || married.AllToSpouse != 1 || married.SurplusAmount != 0)
    return false;
  bool spouseHasBoth = false;
  {
    TSpouseSwap swap(Root);
    spouseHasBoth = Root.SurpOpt().SurplusBlindAndMCA();
  }
  return Raise(spouseHasBoth);
}

// The opposite direction to WARN_TRANSFER_TO: the surplus tested is the claimant's own, so the
// engine stays on the claimant's document. It needs SurplusToSpouse to be set, whereas
// WARN_TRANS_MCA_FROM needs it to be 0.
bool TWARN::WARN_TRANSFER_FROM() {
  return Raise(Linked() && MarriedAtEnd() && Root.RRALLOWS().MarriedCouplesAllowance() > 0 &&
               Document().Allowances.Married.SurplusToSpouse == 1 &&
               Root.SurpOpt().SurplusBlindAndMCA());
}

bool TWARN::WARN_DIVIDENDS() {
  return Raise(Root.DIVIDENDS().UKDividendIncome() > 0 &&
               Root.TOTTAX().TaxAfterReductions() > Root.TOTTAX().IncomeTaxAfterCredits());
}

bool TWARN::WARN_TRANS_BLIND_TO(double& amount) {
  // Leaving here keeps the caller's amount unchanged, as no spouse figure has been read yet.
  if (!Linked() || !MarriedAtEnd() || Document().Allowances.Blind.SurplusAmount != 0) return false;
  bool spouseHasBoth = false;
  int spouseOption = 0;
  {
    // All three figures come from one swap. The amount is written before the decision is made, so
    // a caller must look at the returned value, not at the amount, to know whether the warning
    // applies.
    TSpouseSwap swap(Root);
    TSurpOpt& spouse = Root.SurpOpt();
    spouseHasBoth = spouse.SurplusBlindAndMCA();
    spouseOption = spouse.TransferOption();
    amount = spouse.SurplusBlindAllowance();
  }
  return Raise(!spouseHasBoth && spouseOption == 1);
}

bool TWARN::WARN_TRANS_MCA_TO(double& amount) {
  const TMarriedAll& married = Document().Allowances.Married;
  // The same entry conditions as WARN_TRANSFER_TO, but the final test wants SurplusBlindAndMCA to
  // be false where that one wants it true. For the same pair of documents at most one of them
  // holds.
  if (!Linked() || !MarriedAtEnd() || married.AllToSpouse != 1 || married.SurplusAmount != 0)
    return false;
  bool spouseHasBoth = false;
  bool spouseHasMCARelief = false;
  {
    TSpouseSwap swap(Root);
    TSurpOpt& spouse = Root.SurpOpt();
    spouseHasBoth = spouse.SurplusBlindAndMCA();
    spouseHasMCARelief = spouse.HasSurplusMCARelief();
    amount = spouse.SurplusMCARelief();
  }
  return Raise(!spouseHasBoth && spouseHasMCARelief);
}

// Requires transfer option 2 where WARN_TRANS_BLIND_FROM1 requires option 1, so the two never hold
// for the same option. They also look at different entries: this one at the blind allowance's
// SurplusToSpouse, the other at the married allowance's.
bool TWARN::WARN_TRANS_BLIND_FROM2() {
  TSurpOpt& surplus = Root.SurpOpt();
  return Raise(MarriedAtEnd() && Document().Allowances.Blind.SurplusToSpouse == 0 &&
               !surplus.SurplusBlindAndMCA() && surplus.TransferOption() == 2);
}

bool TWARN::WARN_TRANS_BLIND_FROM1() {
  const TMarriedAll& married = Document().Allowances.Married;
  TSurpOpt& surplus = Root.SurpOpt();
  return Raise(MarriedAtEnd() && married.AllToYou == 1 && married.SurplusToSpouse == 0 &&
               !surplus.SurplusBlindAndMCA() && surplus.TransferOption() == 1);
}

bool TWARN::WARN_TRANS_MCA_FROM() {
  TSurpOpt& surplus = Root.SurpOpt();
  return Raise(MarriedAtEnd() && Root.RRALLOWS().MarriedCouplesAllowance() > 0 &&
               Document().Allowances.Married.SurplusToSpouse == 0 &&
               !surplus.SurplusBlindAndMCA() && surplus.HasSurplusMCARelief());
}

bool TWARN::WARN_PAYE() {
  return Raise(Document().OtherInformation.OtherMatters.CollectThroughCode == 1);
}

bool TWARN::WARN_LOSSES() {
  return Raise(Root.SELF().TotalAllowableLoss() + Root.PARTPROFIT().TotalAllowableLoss() > 0);
}

// Warns that losses exist while none has been entered against the Class 4 profits. With profits of
// 9000, a loss of 500 and both adjustment totals at zero it holds; once the adjustment totals add
// up to anything but zero it does not.
bool TWARN::WARN_NIC_ADJUSTMENTS() {
  TNICS& nics = Root.NICS();
  return Raise(
      nics.BusinessLossesFromOtherBusinessesTotal() +
              nics.PartnershipLossesFromOtherBusinessesTotal() ==
          0 &&
      nics.Class4ProfitsBeforeAdjustments() > 0 &&
      (Root.SELF().TotalAllowableLoss() > 0 || Root.PARTPROFIT().TotalAllowableLoss() > 0));
}

bool TWARN::WARN_NIC_CARRY_FORWARD() {
  return Raise(Root.NICS().Class4NicBeforeExemption() > 0 &&
               (Root.TST().PartnershipLossesAgainstOtherIncome() > 0 ||
                Root.TST().BusinessLossesAgainstOtherIncome() > 0));
}

bool TWARN::WARN_EXCESS_ADJUSTS() {
  return Raise(Root.NICS().ExcessAdjustments() > 0);
}

bool TWARN::WARN_QUERY_RAR() {
  return Raise(Document().Income.Property.WithinRentARoom == 1 &&
               Root.TST().HolidayLetsEntries() + Root.TST().OtherPropertyEntries() > 0);
}

// Covers ministers with PaidAt8500OrMore set, while WARN_MOR_EXPENSES covers those with it at 0,
// so the two can't both hold.
bool TWARN::WARN_MOR_EXCLUDE() {
  const TMORIncome& minister = Document().Income.Employment.MinistersOfReligion.Income;
  return Raise(minister.PaidAt8500OrMore == 1 && minister.ExcludedItems > 0);
}

bool TWARN::WARN_PART_LOSSES_WRONG() {
  // Compared partnership by partnership: a single one whose loss set against other property
  // exceeds its taxable profit is enough. Spare profit in another partnership doesn't make up for
  // it, and equal figures pass.
  return Raise(AnyOf(Document().Income.Partnerships, [&](const TIndPartner& partner) {
    return Root.PARTPROP().TaxableProfitAfterLosses(partner) <
           Root.PARTUNTAXED().LossSetAgainstOtherProperty(partner);
  }));
}

bool TWARN::WARN_FURN_LOSSES() {
  // The three uses of a loss are added and checked against the allowable loss of the same
  // partnership. Uses of 400, 300 and 400 make 1100, which holds against an allowable 1000; uses
  // of exactly 1000 do not.
  return Raise(AnyOf(Document().Income.Partnerships, [](const TIndPartner& partner) {
    return partner.LPLossSetAgainstOtherProperty + partner.LPLossSetAgainstOtherIncome +
               partner.LPLossToCarryBack >
           partner.LPAllowableLoss;
  }));
}

bool TWARN::WARN_PART_OVERLAP() {
  return Raise(Root.PARTUNTAXED().TotalUntaxedNonSavingsLoss() > 0);
}

bool TWARN::WARN_CHARGEABLE_PREMIUMS() {
  TForProp& property = Root.ForProp();
  // The seven figures of every foreign property go into one total that is tested once, so the
  // warning depends on the sum and not on any single property.
  const double adjustments =
      SumOver(Document().Income.Foreign.Properties, [&](const TForeignProperty& item) {
        return property.TotalExpenditure(item) + property.PrivateUseAdjustments(item) +
               property.BalancingCharges(item) + property.CapitalAllowances(item) +
               property.WearAndTear(item) + property.LossBroughtForward(item) +
               property.CurrentYearLosses(item);
      });
  return Raise(adjustments > 0);
}

bool TWARN::WARN_CLOGGED_LOSSES() {
  const TCGTLoss& losses = Document().CapitalGains.Losses;
  return Raise(
      SumOver(losses.CloggedLosses, &TCGTCloggedLoss::UsedThisYear) + losses.UsedAgainstIncome > 0);
}

bool TWARN::WARN_MOR_EXPENSES() {
  return Raise(Document().Income.Employment.MinistersOfReligion.Income.PaidAt8500OrMore == 0 &&
               Root.MOREXP().TotalExpensesPaidOut() > 0);
}

bool TWARN::WARN_CTC_AND_MCA() {
  return Raise(Root.RRALLOWS().MarriedCouplesAllowance() > 0 && Document().Allowances.CTCDue == 1);
}

bool TWARN::WARN_CGT_CLOGGED() {
  // One asset with the flag set is enough; the amounts of clogged losses used are the concern of
  // WARN_CLOGGED_LOSSES.
  return Raise(AnyOf(Document().CapitalGains.Assets,
                     [](const TCGTAsset& asset) { return asset.CloggedLoss == 1; }));
}

bool TWARN::WARN_PART_DIVIDENDS() {
  return false;
}

bool TWARN::WARN_BUSINESS_EXPENSES() {
  // Both kinds of expenses must be present in the same business. A short accounts figure in one
  // business and itemised expenses in another do not count as a clash.
  return Raise(AnyOf(Document().Income.SelfEmployment.Businesses, [](const TBusiness& business) {
    return business.Income.ShortAccountsExpenses > 0 &&
           Accounts::ItemisedExpenses(business.Income) > 0;
  }));
}
