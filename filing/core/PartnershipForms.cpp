/*
 * Writes one page per partnership, joining the partner's record in the document with figures that
 * the engine's calculators work out for that partner. AddPartnershipForms runs the same six
 * sections for each record, and they add their elements directly to the form or in optional
 * groups. Two things depend on the whole list: Class 4 is placed on the first page only, and the
 * free text is marked when there are several pages. Zero amounts are blank or "0.00" depending on
 * which writer a line uses, so the choice between AddAmounts and AmountText matters.
 */
#include "PartnershipForms.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/PersonalText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

#include <initializer_list>

namespace {

// One value of an optional group; the last of most groups is written "0.00"
// when zero, the others empty.
struct TGroupValue {
  const char* Name;
  double Amount;
  // Left out of an initialiser it is false, so only the entries that say true show their zero.
  bool ZeroShown = false;
};

// The group is written only when its values add up to more than 0.
void AddGroupWhenAboveZero(TXMLObject& form, const char* name,
                           std::initializer_list<TGroupValue> values) {
  // The sum decides only whether the group is present and is not written. It mixes parts,
  // adjustments and results, with their signs: 500, -200 and 300 make 600, so the group appears.
  double sum = 0;
  for (const TGroupValue& v : values) sum += v.Amount;
  // Returning before AddChild keeps an empty group out of the form. With all values zero nothing
  // is written, not even the entries marked ZeroShown.
  if (sum <= 0) return;
  TXMLObject& g = form.AddChild(name);
  // In a group that is written every value gets an element. A zero becomes "0.00" for an entry
  // marked ZeroShown and blank for the others.
  for (const TGroupValue& v : values)
    g.AddValue(v.Name, v.ZeroShown ? AmountText(v.Amount) : AmountTextOrBlank(v.Amount));
}

// An empty text from XmlDateText means there is no date to write, and the element is then omitted.
// The dates in AddTradingProfit do not go through here, so their elements are present even when
// empty.
void AddDateWhenValid(TXMLObject& form, const char* name, const std::string& date) {
  const std::string text = XmlDateText(date);
  if (!text.empty()) form.AddValue(name, text);
}

// Writes the trade's identity and periods, then the way from the share of profit to the taxable
// total. Most figures come from PARTPROFIT for this partner; the loss offset, carry back and carry
// forward are the partner's own entries.
void AddTradingProfit(TXMLObject& form, const TIndPartner& p, TFiscora& e) {
  TPARTPROFIT& t = e.PARTPROFIT();
  // "123/45678-90" is written as "1234567890".
  form.AddValue("PartnershipReferenceNumber", StripChars(p.ReferenceNumber, ReferenceChars));
  form.AddValue("PartnershipTradeOrProfession", p.TradeProfession);
  form.AddValue("DateStartedAsAPartnerIfDuringYear", XmlDateText(p.DateAppointed));
  form.AddValue("DateStoppedBeingAPartnerIfDuringYear", XmlDateText(p.DateLeft));
  form.AddValue("PartnershipTradingBasisPeriodBegins", XmlDateText(p.BasisPeriodStart));
  form.AddValue("PartnershipTradingBasisPeriodEnds", XmlDateText(p.BasisPeriodEnd));
  // Two of these are worked out here. With overlap of 900 brought forward and 400 used, 500 is
  // carried forward. The foreign tax deduction is taken off the averaging adjustment, so 300 less
  // 50 gives 250, and a deduction without averaging gives a negative amount.
  AddAmounts(form,
             {{"YourShareOfTheProfitOrLoss", t.ShareOfProfitOrLoss(p)},
              {"AdjustmentToArriveAtProfitOrLossForThisBasisPeriod", t.BasisPeriodAdjustment(p)},
              {"OverlapBroughtForward", t.OverlapBroughtForward(p)},
              {"OverlapUsed", t.OverlapUsed(p)},
              {"OverlapCarriedForward", t.OverlapBroughtForward(p) - t.OverlapUsed(p)},
              {"AdjustmentForFarmersAveraging",
               t.FarmersAveragingAdjustment(p) - t.ForeignTaxDeduction(p)},
              {"ThisYearInstallmentOfAdjustment", t.ChangeOfBasisInstalment(p)}});
  // Kept out of the lists around it because a net profit of zero must show as "0.00", while
  // AddAmounts leaves a zero blank.
  form.AddValue("NetProfit", AmountText(t.NetProfit(p)));
  AddAmounts(form,
             {{"AllowableLoss", t.AllowableLoss(p)},
              {"LossOffsetAgainstOtherIncome", p.LossOffset},
              {"LossToCarryBack", p.LossCarryBack},
              {"LossToCarryForward", p.LossCarryForward},
              {"LossesBroughtForwardFromLastYear", p.LossesBroughtForward},
              {"LossesBroughtForwardFromLastYearUsedThisYear", t.LossesBroughtForwardUsed(p)},
              {"TaxableProfitAfterLossesBroughtForward", t.TaxableProfitAfterLosses(p)},
              {"AddAmountsNotIncludedInThePartnershipAccounts", t.AmountsNotInAccounts(p)},
              {"TotalTaxableProfitsFromThisBusiness", t.TotalTaxableProfits(p)}});
}

// Class 4 for all trades goes on the first partnership, and there only when
// no business carries it; every later partnership says "0.0".
void AddClass4(TXMLObject& form, const TIndPartner& p, bool first, TFiscora& e) {
  TNICS& n = e.NICS();
  // The partner's own exception or the taxpayer's age is enough. This is written on every page,
  // before the first page is told from the others.
  form.AddValue("ExceptionOrDefermentApplies",
                BoolToYN(p.Class4Exception == 1 || n.Class4AgeExempt()));
  // The amounts cover all trades together, so repeating them on each page would declare them more
  // than once.
  if (!first) {
    form.AddValue("AdjustmentToProfitChargeableToClass4NationalInsurance", "0.0");
    form.AddValue("Class4NationalInsuranceContributionsDue", "0.0");
    return;
  }
  // When self-employment income is above zero, the contribution is not declared here and due is 0.
  // The adjustment follows due, so it cannot appear without a contribution beside it.
  const double due = e.SORTINC().SelfEmploymentTotal() > 0 ? 0 : n.Class4NicDue();
  AddAmounts(form, {{"AdjustmentToProfitChargeableToClass4NationalInsurance",
                     due > 0 ? n.Class4ProfitAdjustments() : 0},
                    {"Class4NationalInsuranceContributionsDue", due}});
}

// Writes up to six groups of untaxed income, each present or absent by its own sum. Savings and
// other UK income come from PARTUNTAXED, foreign income and offshore funds from PARTFOREIGN, and
// land from PARTPROP with some values of the other sources.
void AddUntaxedIncome(TXMLObject& form, const TIndPartner& p, TFiscora& e) {
  TPARTUNTAXED& u = e.PARTUNTAXED();
  TPARTFOREIGN& f = e.PARTFOREIGN();
  TPARTPROP& l = e.PARTPROP();
  // Each date is tested separately, so one can be written without the other.
  AddDateWhenValid(form, "UntaxedIncomeBasisPeriodBegins", p.UntaxedBasisPeriodStart);
  AddDateWhenValid(form, "UntaxedIncomeBasisPeriodEnds", p.UntaxedBasisPeriodEnd);
  AddGroupWhenAboveZero(form, "IncomeFromUKSavings",
                        {{"AllocatedShareOfSavings", u.UKSavingsAllocatedIncome(p)},
                         {"AdjustmentToIncome", u.UKSavingsAdjustment(p)},
                         {"AdjustedIncomeForBasisPeriod", u.UKSavingsAdjustedIncome(p), true}});
  // The last value is asked of PARTUNTAXED and not of PARTFOREIGN, as it is the figure liable at
  // 20 and not a part of the foreign income alone.
  AddGroupWhenAboveZero(form, "IncomeFromForeignSavingsAndDividends",
                        {{"AllocatedIncome", f.ForeignSavingsAllocatedIncome(p)},
                         {"AdjustmentToIncome", f.ForeignSavingsAdjustment(p)},
                         {"TotalForeignTaxDeductedEtc", f.ForeignSavingsTaxDeducted(p)},
                         {"AdjustedIncomeForBasisPeriod", f.ForeignSavingsAdjustedIncome(p)},
                         {"UntaxedIncomeLiableAt20", u.UntaxedIncomeLiableAt20(p), true}});
  // Losses and profits are separate entries, and both add to the sum that decides whether the
  // group is written.
  AddGroupWhenAboveZero(form, "OtherUntaxedUKIncome",
                        {{"AllocatedLoss", u.OtherUKAllocatedLoss(p)},
                         {"AllocatedIncome", u.OtherUKAllocatedIncome(p)},
                         {"AdjustmentToLossForBasisPeriod", u.OtherUKAdjustmentToLoss(p)},
                         {"AdjustmentToIncome", u.OtherUKAdjustmentToIncome(p)},
                         {"LossBroughtForward", u.OtherUKLossBroughtForward(p)},
                         {"LossCarriedForward", u.OtherUKLossCarriedForward(p)},
                         {"TaxableProfitAfterAdjustmentAndLoss", u.OtherUKTaxableProfit(p), true}});
  AddGroupWhenAboveZero(
      form, "OtherUntaxedForeignIncome",
      {{"AllocatedLoss", f.OtherForeignAllocatedLoss(p)},
       {"Profit", f.OtherForeignProfit(p)},
       {"AdjustmentToLoss", f.OtherForeignAdjustmentToLoss(p)},
       {"AdjustmentToProfit", f.OtherForeignAdjustmentToProfit(p)},
       {"LossBroughtForward", f.OtherForeignLossBroughtForward(p)},
       {"TotalForeignTaxDeducted", f.OtherForeignTaxDeducted(p)},
       {"LossCarriedForward", f.OtherForeignLossCarriedForward(p)},
       {"TaxableProfitAfterAdjustmentsAndLos", f.OtherForeignTaxableProfit(p), true}});
  AddGroupWhenAboveZero(form, "IncomeFromOffshoreFunds",
                        {{"AllocatedIncome", f.OffshoreFundsAllocatedIncome(p)},
                         {"AdjustmentToIncome", f.OffshoreFundsAdjustment(p)},
                         {"TotalForeignTaxDeductedIfTaxCredit", f.OffshoreFundsTaxDeducted(p)},
                         {"TaxableProfitAfterAdjustments", f.OffshoreFundsTaxableProfit(p), true}});
  // This group has two results that show their zero: the profit after losses in the middle, and
  // the untaxed income of the whole business at the end. Since that last figure counts in the sum,
  // it can bring the group into being when there is no land income.
  AddGroupWhenAboveZero(
      form, "IncomeFromUKLandProperty",
      {{"AllocatedProfitOrLoss", l.AllocatedProfitOrLoss(p)},
       {"AdjustmentToProfitLossForBasisPeriod", l.AdjustmentToProfitOrLoss(p)},
       {"LossBroughtForward", l.LossBroughtForward(p)},
       {"LossCarriedForward", l.LossCarriedForward(p)},
       {"TaxableProfitAfterLosses", l.TaxableProfitAfterLosses(p), true},
       {"AllowableLossOnFurnishedHolidayLett", p.LPAllowableLoss},
       {"LossToSetAgainstOtherIncome", p.LPLossSetAgainstOtherIncome},
       {"LossToCarryBackFurnishedHolidayLe", p.LPLossToCarryBack},
       {"LossToSetOffAgainstOtherProperty", u.LossSetAgainstOtherProperty(p)},
       {"OverlapReliefBF", p.OtherOverlapProfitBroughtForward},
       {"OverlapReliefUsed", u.OverlapReliefUsed(p)},
       {"OverlapReliefCF", p.OtherOverlapProfitBroughtForward - p.OtherOverlapReliefUsed},
       {"UntaxedIncomeFromThisBusinessOther", u.UntaxedNonSavingsIncome(p), true}});
}

// Each band is written as share, foreign tax and result. The shares and taxes are blank when zero,
// but the result always shows an amount, which is why the calls alternate. The order is that of
// the form's elements, so the lists cannot simply be merged.
void AddTaxedIncome(TXMLObject& form, const TIndPartner& p, TFiscora& e) {
  TPARTTAXED& t = e.PARTTAXED();
  AddAmounts(form, {{"ShareOfTaxedIncomeLiableAt10", t.ShareOfTaxedIncomeLiableAt10(p)},
                    {"ForeignTaxDeductedOnAbove", t.ForeignTaxDeductedOnAbove(p)}});
  form.AddValue("TaxedIncomeLiableAt10", AmountText(t.TaxedIncomeLiableAt10(p)));
  AddAmounts(form, {{"ShareOfTaxedIncomeLiableAt20", t.ShareOfTaxedIncomeLiableAt20(p)},
                    {"ForeignTaxDeductedOnIncomeAbove", t.ForeignTaxDeductedOnIncomeAbove(p)}});
  form.AddValue("TaxedIncomeLiableAt20", AmountText(t.TaxedIncomeLiableAt20(p)));
  AddAmounts(form, {{"ShareOfOtherTaxedIncomeOtherThanThatLiableAt1020",
                     t.ShareOfOtherTaxedIncomeOtherThanThatLiableAt1020(p)},
                    {"ForeignTaxDeductedOnIncomeWithinPreviousBox",
                     t.ForeignTaxDeductedOnIncomeWithinPreviousBox(p)}});
  // Comes from PARTPROFIT because it takes in untaxed income too, which PARTTAXED's figures above
  // do not describe.
  form.AddValue("ShareOfTaxedAndUntaxedIncomeOtherThanLiableAt1020",
                AmountText(e.PARTPROFIT().ShareOfIncomeNotAt10Or20(p)));
}

// Uses the partner's entered tax credits when there are any and otherwise works them out from the
// income.
void AddTaxDeducted(TXMLObject& form, const TIndPartner& p, TFiscora& e) {
  double credits = p.ShareTaxCredits;
  double total = e.TaxPaid().PartnershipTaxDeducted() + credits;
  // An entered share of 120 is written as it stands. With none, the credit is the share liable at
  // 10 times C7. The total is set again in the same step, so that it contains the credits written
  // beside it.
  if (credits <= 0) {
    credits = e.PARTTAXED().ShareOfTaxedIncomeLiableAt10(p) * e.Varia().C7;
    total = p.PartnerTaxDeducted() + credits;
  }
  // Two entries are joined in one element: 200 in ShareOfSC60 and 50 in OtherTaxDeducted are
  // written as 250.
  AddAmounts(form, {{"ShareOfIncomeTax", p.ShareOtherTaxDeducted},
                    {"ShareOfC1525Deductions", p.ShareOfSC60 + p.OtherTaxDeducted},
                    {"ShareOfTaxCredits", credits},
                    {"TotalOfBoxes", total},
                    {"ShareOfNotionalIncomeTax", p.ShareNotionalIncomeTax}});
}

// With several partnerships each page says so first; the document keeps its
// own lines.
void AddFreeText(TXMLObject& form, const TIndPartner& p, bool several) {
  // The lines are copied to a list of their own because the heading is put in front of them and
  // the document is const.
  TStringList lines;
  if (several) lines.Add("Multiple partnerships");
  for (int i = 0; i < p.AdditionalInformation.Count(); ++i)
    lines.Add(p.AdditionalInformation[i]);
  AddFreeTextLines(form.AddChild("AdditionalInformationPartnership"), lines);
}

} // namespace

void AddPartnershipForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  // The engine decides whether there are pages, not the list. An empty list also adds nothing, as
  // the loop does not run.
  if (!engine.Partnership()) return;
  const TIndPartnershipList& partnerships = document.Income.Partnerships;
  for (int i = 0; i < partnerships.Count(); ++i) {
    const TIndPartner& p = partnerships[i];
    TXMLObject& form = sa100.AddChild("PartnershipForm");
    AddTradingProfit(form, p, engine);
    // The list's order matters here: whichever partnership stands first carries the Class 4
    // amounts.
    AddClass4(form, p, i == 0, engine);
    AddUntaxedIncome(form, p, engine);
    AddTaxedIncome(form, p, engine);
    AddTaxDeducted(form, p, engine);
    AddFreeText(form, p, partnerships.Count() > 1);
  }
}
