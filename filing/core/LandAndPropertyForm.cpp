/*
 * Builds the property pages from two sources: amounts entered in the document and figures returned
 * by the engine's calculators. The entry point adds nothing when the engine reports no property
 * income; otherwise it writes two answers, then the holiday lettings, then the other property.
 * Both groups share one expenses writer, steered by parallel tables of element names and record
 * fields. Nothing is kept between calls, and the order of the calls is the order in which elements
 * are added.
 */
#include "LandAndPropertyForm.h"

#include "engine/Calculators.h"
#include "engine/HolidayLetsAmounts.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Sets the length of the name and field tables alike, so one index serves both. A list with too
// many entries does not compile, but one with too few does and ends in null pointers.
constexpr std::size_t ExpenseCount = 6;
using TExpenseNames = std::array<const char*, ExpenseCount>;
using TExpenseFields = std::array<double TProperty::*, ExpenseCount>;

// The two expense lists of the page, named as the schema names them: the two
// differ in their first element and in the spelling of the legal costs.
constexpr TExpenseNames HolidayLetExpenseNames{
    "RentRatesInsurancesAndGroundRentsEtc", "RepairsMaintenanceAndRenewals",
    "FinanceChargesIncludingInterest",      "LegalAndProfessionalCosts",
    "CostOfServicesProvidedIncludingWages", "OtherExpenses"};
constexpr TExpenseNames OtherPropertyExpenseNames{
    "RentRatesInsuranceGroundRentsEtc",     "RepairsMaintenanceAndRenewals",
    "FinanceChargesIncludingInterest",      "LegalAndProfesssionalCosts",
    "CostOfServicesProvidedIncludingWages", "OtherExpenses"};

// Entry i must be the amount for entry i of the matching names, since AddExpenses pairs them by
// position alone. Two entries swapped here would still compile and put amounts under the wrong
// element.
constexpr TExpenseFields HolidayLetExpenseFields{
    &TProperty::HolidayLetsRentRates,      &TProperty::HolidayLetsRepairs,
    &TProperty::HolidayLetsFinanceCharges, &TProperty::HolidayLetsLegalCosts,
    &TProperty::HolidayLetsServicesCosts,  &TProperty::HolidayLetsOtherExpenses};
constexpr TExpenseFields OtherPropertyExpenseFields{
    &TProperty::RentRates,  &TProperty::Repairs,       &TProperty::FinanceCharges,
    &TProperty::LegalCosts, &TProperty::ServicesCosts, &TProperty::OtherExpenses};

// Expenses entered as one total go in the last element, the other five
// holding a single blank; otherwise each category in its own element.
void AddExpenses(TXMLObject& group, const TProperty& p, const TExpenseNames& names,
                 const TExpenseFields& fields, double enteredTotal, double total) {
  for (std::size_t i = 0; i < ExpenseCount; ++i) {
    const bool last = i + 1 == ExpenseCount;
    // An entered total wins over the categories: with 500 entered, the first five elements hold "
    // " and "OtherExpenses" carries the 500, even if category fields are filled in. A total of 0
    // or less writes the six fields.
    if (enteredTotal > 0)
      group.AddValue(names[i], last ? AmountTextOrBlank(enteredTotal) : " ");
    else
      group.AddValue(names[i], AmountTextOrBlank(p.*fields[i]));
  }
  // This is the engine's total, not the entered one, and it is added in both cases.
  AddAmounts(group, {{"Total", total}});
}

void AddHolidayLettings(TXMLObject& form, const TProperty& p, TFiscora& e) {
  THOLLETS& h = e.HOLLETS();
  TXMLObject& g = form.AddChild("FurnishedHolidayLettings");
  AddAmounts(g, {{"Income", h.Income()}});
  AddExpenses(g.AddChild("FurnishedHolidayLettingExpenses"), p, HolidayLetExpenseNames,
              HolidayLetExpenseFields, p.HolidayLetsExpensesTotal, h.TotalExpenses());
  AddAmounts(g, {{"NetProfit", h.NetProfit()}});
  AddAmountGroup(g, "FurnishedHolidayLettingTaxAdjustments",
                 {{"PrivateUseProportions", h.PrivateUseProportions()},
                  {"BalancingCharges", h.BalancingCharges()},
                  {"TotalAdditions", h.TotalAdditions()},
                  {"CapitalAllowances", h.CapitalAllowances()}});
  const double loss = h.LossForYear();
  // Any loss other than 0 forces the profit to "0", so a return never shows both. The loss may
  // have either sign: -300 gives a profit of "0" and, through fabs below, a loss of 300.
  g.AddValue("ProfitForYear", loss != 0 ? "0" : AmountText(h.ProfitForYear()));
  AddAmounts(g, {{"LossForYear", std::fabs(loss)},
                 {"LossOffsetAgainstTotalIncome", p.HolidayLetsLossAgainstTotalIncome},
                 {"LossCarriedBack", p.HolidayLetsLossCarriedBack},
                 {"LossOffsetAgainstOtherIncomeFromProperty",
                  p.HolidayLetsLossAgainstOtherPropertyIncome}});
}

void AddOtherProperty(TXMLObject& form, const TProperty& p, TFiscora& e) {
  TOtherRentals& o = e.OtherRentals();
  // Two calculators feed this group: the one above gives the figures down to the tax adjustments,
  // this one the adjusted profit and the use of losses.
  TPROPRTY& all = e.PROPRTY();
  TXMLObject& g = form.AddChild("OtherProperty");
  TXMLObject& income = g.AddChild("OtherPropertyIncome");
  AddAmounts(income, {{"FurnishedHolidayLettingsProfits", e.HOLLETS().ProfitForYear()}});
  AddAmountGroup(income, "RentsAndOtherIncomeFromLandAndProperty",
                 {{"Income", o.RentsAndOtherIncome()}, {"TaxDeducted", p.TaxDeducted}});
  AddAmounts(income, {{"ChargeablePremium", o.ChargeablePremiums()},
                      {"ReversePremium", o.ReversePremiums()},
                      {"TotalIncome", o.TotalIncome()}});
  AddExpenses(g.AddChild("OtherPropertyExpenses"), p, OtherPropertyExpenseNames,
              OtherPropertyExpenseFields, p.ExpensesTotal, o.TotalExpenses());
  g.AddValue("NetProfitLoss", AmountText(o.NetProfit()));
  AddAmountGroup(g, "OtherPropertyTaxAdjustments",
                 {{"PrivateUseProportions", o.PrivateUseAdjustment()},
                  {"BalancingCharges", o.BalancingCharges()},
                  {"TotalTaxAdditions", o.TotalTaxAdditions()},
                  {"RentARoomExemptAmount", o.RentARoomExemptAmount()},
                  {"CapitalAllowances", o.CapitalAllowances()},
                  {"WearAndTear", o.WearAndTearAllowance()},
                  {"FurnishedHolidayLettingsLosses", o.FurnishedHolidayLettingsLosses()},
                  {"TotalTaxReductions", o.TotalTaxReductions()}});
  // Only an adjusted loss above 0 replaces the profit with "0". Unlike the holiday lettings loss,
  // it is then written with the sign the engine gives it.
  g.AddValue("AdjustedProfit", all.AdjustedLoss() > 0 ? "0" : AmountText(all.AdjustedProfit()));
  AddAmounts(g, {{"AdjustedLoss", all.AdjustedLoss()},
                 {"LossBroughtForwardFromPreviousYear", all.LossBroughtForwardFromPreviousYear()},
                 {"ProfitForYear", all.ProfitForYear()},
                 {"LossOffsetAgainstTotalIncome", all.LossOffsetAgainstTotalIncome()},
                 {"LossToCarryForwardToFollowingYear", all.LossToCarryForwardToFollowingYear()},
                 {"OneEstateElectionPooledExpenses", p.PooledExpenses}});
  g.AddValue("IncludesDetailsOfPropertyLetJointly", IntToYN(p.LetJointly));
}

} // namespace

void AddLandAndPropertyForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  if (!engine.LandProperty()) return;
  const TProperty& p = document.Income.Property;
  TXMLObject& form = sa100.AddChild("LandAndPropertyForm");
  form.AddValue("ClaimingRentARoomRelief", IntToYN(p.WithinRentARoom));
  // The answer depends on the entered holiday amounts adding up to more than 0, not on the engine.
  // AddHolidayLettings is called whichever way it falls.
  form.AddValue("IsIncomeFromFurnishedHolidayLettings",
                BoolToYN(SumOfFields(p, HolidayLetsAmounts) > 0));
  AddHolidayLettings(form, p, engine);
  AddOtherProperty(form, p, engine);
}
