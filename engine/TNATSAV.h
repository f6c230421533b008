// National Savings interest.
#pragma once

#include "engine/TTaxBase.h"

// Turns the interest entered into gross taxable totals and the tax deducted from them. It holds no
// memos, so a figure follows the document at once and no Reset is needed here.
class TNATSAV : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double OrdinaryAccountInterest();
  double CapitalBondsInterest();
  double IncomeBondsInterest();
  double InvestmentAccountInterest();
  double DepositBondInterest();
  double PensionersBondInterest();
  double FixedRateSavingsBondNet();
  double FirstOptionBondNet();
  // The first 70 pounds of ordinary-account interest are exempt.
  double OrdinaryAccountTaxable();
  double FixedRateSavingsBondGross();
  double FirstOptionBondGross();
  double NationalSavingsTaxableAmount();
  // Fixed-rate savings bonds are counted in this too.
  double FirstOptionBondsGross();
  double TotalNationalSavingsGross();
  double FirstOptionBondsNet();
  double FirstOptionBondsTaxDeducted();
};
