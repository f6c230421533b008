// Foreign savings income and dividends.
#pragma once

#include "engine/TTaxBase.h"

// Forward declarations are enough because the items are only taken by reference here; code that
// reads their fields needs the full model types.
class TForeignDividend;
class TForeignSaving;
class TForeignTrustIncome;

// Keeps three parallel families of figures, for interest, dividends and trust dividends. Each
// per-item method is handed the entry it works on, while the totals take no argument. The class
// adds no data member and no Reset of its own, so it declares no memo to clear after an edit.
class TForSandI : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Interest and other savings income.
  bool InterestUnremittable(const TForeignSaving& item);
  double InterestAmountBeforeTax(const TForeignSaving& item);
  double InterestUKTax(const TForeignSaving& item);
  double InterestForeignTax(const TForeignSaving& item);
  double InterestAmountChargeableEntered(const TForeignSaving& item);
  double InterestAmountChargeable(const TForeignSaving& item);
  double InterestReliefForeignTax(const TForeignSaving& item);
  double InterestForeignTaxRate(const TForeignSaving& item);
  bool InterestClaimForTaxCreditRelief(const TForeignSaving& item);

  bool DividendUnremittable(const TForeignDividend& item);
  double DividendAmountBeforeTax(const TForeignDividend& item);
  double DividendUKTax(const TForeignDividend& item);
  double DividendForeignTax(const TForeignDividend& item);
  double DividendAmountChargeableEntered(const TForeignDividend& item);
  double DividendAmountChargeable(const TForeignDividend& item);
  double DividendReliefForeignTax(const TForeignDividend& item);
  double DividendForeignTaxRate(const TForeignDividend& item);
  bool DividendClaimForTaxCreditRelief(const TForeignDividend& item);

  // Dividends received by an overseas trust or company: chargeable even when
  // marked unremittable.
  double TrustDividendAmountBeforeTax(const TForeignTrustIncome& item);
  // This family has no unremittable query, unlike the two above, so a caller cannot treat the
  // three alike on that point.
  double TrustDividendUKTax(const TForeignTrustIncome& item);
  double TrustDividendForeignTax(const TForeignTrustIncome& item);
  double TrustDividendAmountChargeableEntered(const TForeignTrustIncome& item);
  double TrustDividendAmountChargeable(const TForeignTrustIncome& item);
  double TrustDividendReliefForeignTax(const TForeignTrustIncome& item);
  double TrustDividendForeignTaxRate(const TForeignTrustIncome& item);
  bool TrustDividendClaimForTaxCreditRelief(const TForeignTrustIncome& item);

  // Totals cover only the chargeable amounts and the UK tax, once for each family; foreign tax and
  // its relief are offered item by item.
  double TotalAmountChargeableOnInterestEtc();
  double TotalAmountChargeableOnDividends();
  double TotalAmountChargeableOnDividendsOverseas();
  double TotalUKTaxOnInterestEtc();
  double TotalUKTaxOnDividends();
  double TotalUKTaxOnDividendsOverseas();
};
