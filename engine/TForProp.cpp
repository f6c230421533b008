/*
 * Works out foreign property income from one list that mixes let properties and chargeable
 * premiums, told apart by ChargeablePremium being 1. For a let property the figures build on each
 * other: rents less expenses, then additions and deductions, then losses, down to the amount
 * chargeable or the loss to carry forward. A premium is charged outside that chain, on the amount
 * entered or on its receipt. The totals run one cell over the whole list, which is why the cells
 * for rents, taxes and entered amounts give 0 for the kind they do not cover.
 */
#include "TForProp.h"

#include "engine/ForeignItemRules.h"
#include "engine/SumOver.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

namespace {

// Pointers to the fields that TotalExpenditure adds up. A new expense field in the model is not
// deducted until it is listed here.
constexpr double TForeignProperty::*Expenses[] = {
    &TForeignProperty::RentRates,  &TForeignProperty::Repairs,       &TForeignProperty::FinanceCharges,
    &TForeignProperty::LegalCosts, &TForeignProperty::ServicesCosts, &TForeignProperty::OtherExpenses,
};

// A let property's figure, nothing for a premium.
double LetOnly(const TForeignProperty& item, double figure) {
  // The same test as IsChargeablePremium; if one changes, the other has to follow, or an item
  // could count as both kinds or as neither.
  return item.ChargeablePremium == 1 ? 0 : figure;
}

// A premium's figure, nothing for a let property.
double PremiumOnly(const TForeignProperty& item, double figure) {
  return item.ChargeablePremium == 1 ? figure : 0;
}

}  // namespace

bool TForProp::IsChargeablePremium(const TForeignProperty& item) {
  return item.ChargeablePremium == 1;
}

double TForProp::Rents(const TForeignProperty& item) {
  return LetOnly(item, item.TotalRents);
}

double TForProp::TotalRentsAndReceipts(const TForeignProperty& item) {
  return Rents(item);
}

double TForProp::TotalExpenditure(const TForeignProperty& item) {
  return SumOfFields(item, Expenses);
}

double TForProp::PrivateUseAdjustments(const TForeignProperty& item) {
  return item.PrivateUse;
}

double TForProp::BalancingCharges(const TForeignProperty& item) {
  return item.BalancingCharges;
}

double TForProp::CapitalAllowances(const TForeignProperty& item) {
  return item.CapitalAllowances;
}

double TForProp::WearAndTear(const TForeignProperty& item) {
  return item.WearAndTear;
}

double TForProp::LossBroughtForward(const TForeignProperty& item) {
  return item.LossesBroughtForward;
}

double TForProp::CurrentYearLosses(const TForeignProperty& item) {
  return item.CurrentYearLosses;
}

double TForProp::ForeignTax(const TForeignProperty& item) {
  return LetOnly(item, item.ForeignTax);
}

double TForProp::UKTax(const TForeignProperty& item) {
  return LetOnly(item, item.UKTax);
}

double TForProp::AmountChargeableEntered(const TForeignProperty& item) {
  return LetOnly(item, item.AmountChargeable);
}

bool TForProp::IsUnremittable(const TForeignProperty& item) {
  // A premium's mark is left to IsPremiumUnremittable, so one item cannot answer yes to both.
  return !IsChargeablePremium(item) && item.Unremittable == 1;
}

bool TForProp::ClaimsTaxCreditRelief(const TForeignProperty& item) {
  return !IsChargeablePremium(item) && item.ClaimRelief == 1;
}

double TForProp::NetProfitLoss(const TForeignProperty& item) {
  return TotalRentsAndReceipts(item) - TotalExpenditure(item);
}

double TForProp::TotalAdditions(const TForeignProperty& item) {
  return PrivateUseAdjustments(item) + BalancingCharges(item);
}

double TForProp::TotalDeductions(const TForeignProperty& item) {
  return CapitalAllowances(item) + WearAndTear(item);
}

double TForProp::TaxableProfitOrAllowableLoss(const TForeignProperty& item) {
  // Rents of 5000, expenses of 2000, additions of 300 and deductions of 800 give 2500. The sign is
  // kept: a result below 0 is a loss, and AdjustedProfit and AdjustedLoss split the two cases so
  // that at most one of them is above 0.
  return NetProfitLoss(item) + TotalAdditions(item) - TotalDeductions(item);
}

double TForProp::AdjustedProfit(const TForeignProperty& item) {
  return MaxDouble(0, TaxableProfitOrAllowableLoss(item));
}

double TForProp::AdjustedLoss(const TForeignProperty& item) {
  const double result = TaxableProfitOrAllowableLoss(item);
  return result < 0 ? -result : 0;
}

double TForProp::TotalTaxableProfits(const TForeignProperty& item) {
  // A profit of 800 less 500 brought forward leaves 300. With 1000 brought forward the figure
  // stops at 0, and LossToCarryForward gives the unused 200.
  return MaxDouble(0, AdjustedProfit(item) - LossBroughtForward(item));
}

double TForProp::TaxableProfitsAfterCurrentYearLosses(const TForeignProperty& item) {
  // Current-year losses come off what is left after the earlier ones: 300 less 400 gives 0, not
  // -100.
  return MaxDouble(0, TotalTaxableProfits(item) - CurrentYearLosses(item));
}

double TForProp::AmountChargeable(const TForeignProperty& item) {
  // False keeps the unremittable mark out of this figure; TaxableProfitOrLoss is the cell that
  // tests it.
  return ForeignAmountChargeable(false, AmountChargeableEntered(item),
                                 TaxableProfitsAfterCurrentYearLosses(item));
}

double TForProp::TaxableProfitOrLoss(const TForeignProperty& item) {
  // Neither the profit nor the loss of an unremittable property reaches the totals built on this
  // cell.
  return IsUnremittable(item) ? 0 : TaxableProfitOrAllowableLoss(item);
}

double TForProp::LossToCarryForward(const TForeignProperty& item) {
  // A loss this year is added to the earlier ones: 200 and 500 give 700.
  if (AdjustedLoss(item) > 0) return AdjustedLoss(item) + LossBroughtForward(item);
  if (AdjustedProfit(item) > LossBroughtForward(item)) return 0;
  // A profit uses up earlier losses first: 300 against 500 leaves 200. A profit equal to them also
  // ends here and gives 0.
  return LossBroughtForward(item) - AdjustedProfit(item);
}

double TForProp::ForeignTaxRate(const TForeignProperty& item) {
  // The rate is measured on the profit before any losses come off. The :: picks the shared
  // function, which this member hides.
  return ::ForeignTaxRate(ForeignTax(item), TaxableProfitOrAllowableLoss(item));
}

double TForProp::PremiumRents(const TForeignProperty& item) {
  return PremiumOnly(item, item.TotalRents);
}

double TForProp::PremiumForeignTax(const TForeignProperty& item) {
  return PremiumOnly(item, item.ForeignTax);
}

double TForProp::PremiumUKTax(const TForeignProperty& item) {
  return PremiumOnly(item, item.UKTax);
}

bool TForProp::IsPremiumUnremittable(const TForeignProperty& item) {
  return IsChargeablePremium(item) && item.Unremittable == 1;
}

double TForProp::PremiumAmountChargeable(const TForeignProperty& item) {
  // Tested first, so that an entered amount does not make an unremittable premium chargeable.
  if (IsPremiumUnremittable(item)) return 0;
  if (IsChargeablePremium(item) && item.AmountChargeable > 0) return item.AmountChargeable;
  // Reached when no amount above 0 was entered, and by let properties, whose PremiumRents is 0.
  return MaxDouble(0, PremiumRents(item));
}

double TForProp::ForeignRentalIncomeTotalAmountChargeable() {
  // The computed profit of each property is held at 0 or above before the sum, so a loss on one
  // does not reduce the computed profit of another.
  return Total(&TForProp::AmountChargeable);
}

double TForProp::TotalTaxableProfitLetProperty() {
  return Total(&TForProp::TaxableProfitOrLoss);
}

double TForProp::ForeignRentalIncomeLossBroughtForward() {
  return Total(&TForProp::LossBroughtForward);
}

double TForProp::ForeignRentalIncomeTotalTaxableProfitOrLoss() {
  // Here losses do offset profits on other properties: results of 1000 and -300 with 200 brought
  // forward give 500.
  return MaxDouble(0, TotalTaxableProfitLetProperty() - ForeignRentalIncomeLossBroughtForward());
}

double TForProp::ForeignRentalIncomeTotalLossToCarryForward() {
  // The other side of the same difference: 700 of results against 900 brought forward gives 200
  // here and 0 in the method above.
  const double result = TotalTaxableProfitLetProperty() - ForeignRentalIncomeLossBroughtForward();
  return result < 0 ? -result : 0;
}

double TForProp::TotalUKTax() {
  return Total(&TForProp::UKTax);
}

double TForProp::ForeignRentalIncomeTotalForeignTax() {
  return Total(&TForProp::ForeignTax);
}

double TForProp::TotalChargeablePremiums() {
  // Counts the receipts of unremittable premiums too; TotalPremiumsAmountChargeable leaves them
  // out.
  return Total(&TForProp::PremiumRents);
}

double TForProp::TotalPremiumsForeignTax() {
  return Total(&TForProp::PremiumForeignTax);
}

double TForProp::TotalPremiumsUKTax() {
  return Total(&TForProp::PremiumUKTax);
}

double TForProp::TotalPremiumsAmountChargeable() {
  return Total(&TForProp::PremiumAmountChargeable);
}

bool TForProp::AnyPremiumUnremittable() {
  return AnyItem(&TForProp::IsPremiumUnremittable);
}

bool TForProp::AnyClaimForTaxCreditRelief() {
  return AnyItem(&TForProp::ClaimsTaxCreditRelief);
}

bool TForProp::AnyChargeablePremium() {
  return AnyItem(&TForProp::IsChargeablePremium);
}

bool TForProp::AnyItem(bool (TForProp::*flag)(const TForeignProperty&)) {
  // Stops at the first item for which the flag holds; an empty list gives false.
  for (const auto& item : Document().Income.Foreign.Properties)
    if ((this->*flag)(*item)) return true;
  return false;
}

double TForProp::Total(double (TForProp::*cell)(const TForeignProperty&)) {
  return SumOfCell(Document().Income.Foreign.Properties, *this, cell);
}
