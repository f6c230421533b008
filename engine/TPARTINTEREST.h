// Partnership return: interest and other savings income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTINTEREST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double TaxedInterest();
  double TaxedInterestGross();
  double TaxedInterestTax();
  double UnitTrustInterest();
  double UnitTrustInterestTax();
  // Net plus the tax entered, or grossed when no tax was entered.
  double UnitTrustInterestGross();
  double SavingsBondsInterest();
  double SavingsBondsGross();
  double SavingsBondsTax();
  double OtherInvestmentIncome();
  double OtherInvestmentIncomeTax();
  double OtherInvestmentIncomeGross();
  double BankInterestPaidGross();
  double NationalSavingsInterestPaidGross();
  double OtherSavingsIncomePaidGross();
  double TotalUntaxedInterest();
  double TotalTaxDeducted();
  double TotalTaxedIncomeGross();
  // Any savings or other income at all; an other-income loss, entered as a
  // positive amount, counts towards it.
  double TotalSavingsIncome();
  // Not when taxed bank interest is all there is: the return carries that
  // itself.
  bool SavingsPagesNeeded();

private:
  struct TMemos {
  } M;
};
