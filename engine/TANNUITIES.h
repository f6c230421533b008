// Tax kept back on annuities and annual payments made: basic-rate tax on the
// part the income covers, less the dividend credit on the part that the
// dividends carry. Nothing is memoised.
#pragma once

#include "engine/TTaxBase.h"

class TANNUITIES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double TotalIncome();
  double AnnuitiesGross();
  double OtherDeductions();
  double IncomeLeftForAnnuities();
  double AnnuitiesCoveredByIncome();
  // Less the scrip dividends and non-qualifying distributions.
  double QualifyingDividends();
  double DeductionsLeftForDividends();
  double GiftAidTaxShortfall();
  double GiftAidShortfallGrossed();
  double DeductionsLeftAfterGiftAid();
  double DividendsCoveredByDeductions();
  double AnnuitiesFromDividends();
  double BasicRateTaxOnAnnuities();
  double DividendCreditOnAnnuities();
  // Not floored: the dividend credit may exceed the basic-rate tax.
  double TaxRetainedOnAnnuities();
};
