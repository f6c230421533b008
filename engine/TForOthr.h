// Other overseas income and the totals of the foreign pages.
#pragma once

#include "engine/TTaxBase.h"

// Naming the row types is enough here, because the methods take them by reference; the source file
// includes the model.
class TForeignOtherIncomePension;
class TForeignOtherIncomeSSBenefit;
class TForeignTrustOtherIncome;

// Each kind of row has its own set of cells under its own prefix. The cells that are totalled keep
// the form of one row in and one figure out, since SumOfCell is handed a pointer to them.
class TForOthr : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Holds only when the field is exactly 1; other values count as no.
  bool PensionUnremittable(const TForeignOtherIncomePension& item);
  double PensionAmountBeforeTax(const TForeignOtherIncomePension& item);
  double PensionUKTax(const TForeignOtherIncomePension& item);
  double PensionForeignTax(const TForeignOtherIncomePension& item);
  // The figure as entered; the totals add up PensionAmountChargeable instead.
  double PensionAmountChargeableEntered(const TForeignOtherIncomePension& item);
  // Takes the unremittable mark into account.
  double PensionAmountChargeable(const TForeignOtherIncomePension& item);
  bool PensionClaimForTaxCreditRelief(const TForeignOtherIncomePension& item);
  double PensionForeignTaxRate(const TForeignOtherIncomePension& item);

  bool BenefitUnremittable(const TForeignOtherIncomeSSBenefit& item);
  double BenefitAmountBeforeTax(const TForeignOtherIncomeSSBenefit& item);
  double BenefitUKTax(const TForeignOtherIncomeSSBenefit& item);
  double BenefitForeignTax(const TForeignOtherIncomeSSBenefit& item);
  double BenefitAmountChargeableEntered(const TForeignOtherIncomeSSBenefit& item);
  // Treats the unremittable mark as pensions do.
  double BenefitAmountChargeable(const TForeignOtherIncomeSSBenefit& item);
  bool BenefitClaimForTaxCreditRelief(const TForeignOtherIncomeSSBenefit& item);
  double BenefitForeignTaxRate(const TForeignOtherIncomeSSBenefit& item);

  // Other income of an overseas trust or company: chargeable even when
  // marked unremittable.
  double TrustOtherIncomeAmountBeforeTax(const TForeignTrustOtherIncome& item);
  double TrustOtherIncomeUKTax(const TForeignTrustOtherIncome& item);
  double TrustOtherIncomeForeignTax(const TForeignTrustOtherIncome& item);
  double TrustOtherIncomeAmountChargeableEntered(const TForeignTrustOtherIncome& item);
  double TrustOtherIncomeAmountChargeable(const TForeignTrustOtherIncome& item);
  bool TrustOtherIncomeClaimForTaxCreditRelief(const TForeignTrustOtherIncome& item);
  // Worked out from the row alone, whether or not relief is claimed.
  double TrustOtherIncomeForeignTaxRate(const TForeignTrustOtherIncome& item);

  // Pensions, then benefits, then trust other income.
  double ItemsAmountChargeable();
  // Includes the tax on rows marked unremittable.
  double ItemsUKTax();
  // With foreign property, chargeable premiums and remittance-basis income.
  double TotalAmountChargeableOnPensionsEtc();
  // Adds the UK tax on let properties, premiums and remittances to ItemsUKTax.
  double TotalUKTaxOnPensionsEtc();
  // Unremittable pensions are included.
  double TotalPensionsAmountBeforeTax();
  double TotalPensionsUKTax();
};
