// UK dividends with their tax credits, and notional tax on scrip dividends.
#pragma once

#include "engine/TTaxBase.h"

class TDIVIDENDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double UKCompanyDividends();
  double UnitTrustDividends();
  double ScripDividends();
  double ScripNotionalTax();
  double NonQualifyingDistributions();
  double LoansWrittenOff();
  double DividendTaxCredit();
  double UnitTrustTaxCredit();
  double NonQualifyingDistributionsTax();
  // A fixed one ninth of the amount written off.
  double LoansWrittenOffTax();
  double DividendPlusCredit();
  // Taken as received: non-qualifying distributions are not grossed.
  double NonQualifyingDistributionsGross();
  double LoansWrittenOffGross();
  double UnitTrustDividendPlusCredit();
  double QualifyingDividendsWithCredits();
  double ScripDividendPlusNotionalTax();
  double NonQualifyingTaxableAmount();
  double TotalDividendIncome();
  double UKDividendIncome();
  double TaxCreditsTotal();
  double TotalTaxCredits();
  double NonQualifyingNotionalTax();
  double NotionalTaxIncome();

private:
  // A dividend's tax credit: the dividend grossed by H7, at the rate C7.
  double CreditOn(double dividend);
};
