// UK interest from banks, building societies, unit trusts and other savings.
#pragma once

#include "engine/TTaxBase.h"

// Declares no memo, so there is nothing to reset after an edit.
class TINTEREST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  // This and the six below return the document's totals unchanged.
  double InterestFromUKBanksEtcGrossEntered();
  double InterestFromUKBanksEtcNet();
  double OtherIncomeFromUKSavingsGrossEntered();
  double OtherIncomeFromUKSavingsAmountAfterTaxDeducted();
  double OtherIncomeFromUKSavingsTaxDeducted();
  double UnitTrustInterestAmountAfterTaxDeducted();
  double UnitTrustInterestTaxDeducted();
  double TaxedInterestGrossed();
  double UnitTrustInterestGrossedFromNet();
  double UnitTrustInterestGrossedFromTax();
  double InterestFromUKBanksEtcTaxDeducted();
  double OtherSavingsNetPlusTax();
  // The gross entered when above 0, else net plus tax.
  double OtherSavingsGross();
  // Net plus tax when both are above 0, else grossed from the one that is.
  double UnitTrustInterestGross();
  // Untaxed interest counts in whole pounds.
  double InterestFromUKBanksEtcGross();
  double InterestFromUKBanksEtcGrossAmountBeforeTax();
  double OtherIncomeFromUKSavingsGrossAmountBeforeTax();
  double UnitTrustInterestGrossAmountBeforeTax();
  double TotalUKInterestGross();
  // Bank tax is derived from the grossed interest; the other two are as entered.
  double TotalUKInterestTaxDeducted();
};
