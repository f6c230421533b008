// Partnership return: dividends and distributions.
#pragma once

#include "engine/TTaxBase.h"

class TPARTDIVIDENDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double UKDividends();
  double UKDividendsGross();
  double UKDividendsTaxCredit();
  double UnitTrustDividends();
  double UnitTrustDividendsGross();
  double UnitTrustDividendsTaxCredit();
  double ScripDividends();
  double ScripDividendsNotionalTax();
  // Dividends plus the notional tax entered, or grossed when none was.
  double ScripDividendsGross();
  double NonQualifyingDistributions();
  double NonQualifyingNotionalTax();
  // Taken as received: not grossed.
  double NonQualifyingDistributionsGross();
  double LoansWrittenOff();
  // A fixed quarter of the amount written off.
  double LoansWrittenOffNotionalTax();
  double LoansWrittenOffGross();
  // The three boxes of the line for distributions and loans written off.
  double LoansWrittenOffAmount();
  double DistributionsAndLoansNotionalTax();
  double DistributionsAndLoansGross();
  double TotalTaxCredits();
  double TotalNotionalTax();
  double TotalDividendIncome();

private:
  struct TMemos {
  } M;
};
