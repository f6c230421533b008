// Foreign land and property: let properties and chargeable premiums.
#pragma once

#include "engine/TTaxBase.h"

// The row type is only named here; its fields are needed in the source file alone.
class TForeignProperty;

// The per-item cells call one another, so a change to an early one such as Rents carries through
// to the profit, the losses and the totals. The class has no fields of its own, and nothing has to
// be called in a set order.
class TForProp : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Per item. A let property's figures are 0 for a premium and the
  // premium's figures 0 for a let property; expenses and adjustments read
  // either.
  bool IsChargeablePremium(const TForeignProperty& item);
  double Rents(const TForeignProperty& item);
  double TotalRentsAndReceipts(const TForeignProperty& item);
  // Read for a premium as well as for a let property.
  double TotalExpenditure(const TForeignProperty& item);
  double PrivateUseAdjustments(const TForeignProperty& item);
  double BalancingCharges(const TForeignProperty& item);
  double CapitalAllowances(const TForeignProperty& item);
  double WearAndTear(const TForeignProperty& item);
  // Expected as a positive amount: it is subtracted from a profit and added to a loss.
  double LossBroughtForward(const TForeignProperty& item);
  double CurrentYearLosses(const TForeignProperty& item);
  double ForeignTax(const TForeignProperty& item);
  double UKTax(const TForeignProperty& item);
  // The figure as entered, before AmountChargeable weighs it against the computed profit.
  double AmountChargeableEntered(const TForeignProperty& item);
  bool IsUnremittable(const TForeignProperty& item);
  bool ClaimsTaxCreditRelief(const TForeignProperty& item);
  // Below 0 when the expenses exceed the rents.
  double NetProfitLoss(const TForeignProperty& item);
  double TotalAdditions(const TForeignProperty& item);
  double TotalDeductions(const TForeignProperty& item);
  // Signed: a loss is below 0.
  double TaxableProfitOrAllowableLoss(const TForeignProperty& item);
  double AdjustedProfit(const TForeignProperty& item);
  // A positive amount.
  double AdjustedLoss(const TForeignProperty& item);
  // What is left of the profit after losses brought forward, with 0 as the floor.
  double TotalTaxableProfits(const TForeignProperty& item);
  double TaxableProfitsAfterCurrentYearLosses(const TForeignProperty& item);
  // Unremittable income is not tested here.
  double AmountChargeable(const TForeignProperty& item);
  // Signed like TaxableProfitOrAllowableLoss, but 0 for an unremittable let property.
  double TaxableProfitOrLoss(const TForeignProperty& item);
  // Current-year losses entered on the item play no part in it.
  double LossToCarryForward(const TForeignProperty& item);
  // The tax of a premium counts as 0 here.
  double ForeignTaxRate(const TForeignProperty& item);
  double PremiumRents(const TForeignProperty& item);
  double PremiumForeignTax(const TForeignProperty& item);
  double PremiumUKTax(const TForeignProperty& item);
  bool IsPremiumUnremittable(const TForeignProperty& item);
  // An entered amount counts only when it is above 0.
  double PremiumAmountChargeable(const TForeignProperty& item);

  // From here on the figures cover all the properties of the current document.
  double ForeignRentalIncomeTotalAmountChargeable();
  double TotalTaxableProfitLetProperty();
  double ForeignRentalIncomeLossBroughtForward();
  // Never below 0 despite its name; a shortfall shows in the next method as a positive amount.
  double ForeignRentalIncomeTotalTaxableProfitOrLoss();
  double ForeignRentalIncomeTotalLossToCarryForward();
  double TotalUKTax();
  double ForeignRentalIncomeTotalForeignTax();
  double TotalChargeablePremiums();
  double TotalPremiumsForeignTax();
  double TotalPremiumsUKTax();
  double TotalPremiumsAmountChargeable();
  bool AnyPremiumUnremittable();
  bool AnyClaimForTaxCreditRelief();
  bool AnyChargeablePremium();

private:
  // Takes a pointer to one of the yes-or-no cells above.
  bool AnyItem(bool (TForProp::*flag)(const TForeignProperty&));
  // Takes a pointer to one of the per-item figures and sums it over the list, whatever the kind of
  // item.
  double Total(double (TForProp::*cell)(const TForeignProperty&));
};
