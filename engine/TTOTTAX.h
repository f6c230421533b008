// The liability: tax at the bands less the reductions, at least the basic-rate
// tax on gift aid, with the tax retained on annual payments, less the
// non-repayable credits, within the non-resident's limit, and Class 4.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TTOTTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double TaxAtBands();
  double WidowsAndOrphansRelief();
  // Only for a valid date of birth later than C30.
  double VocationalTrainingPayments();
  double VocationalTrainingReduction();
  double VctAndEisSubscriptions();
  double VctAndEisReduction();
  double RestrictedRateReliefs();
  double RestrictedRateReduction();
  double BonusSharesRedemptionRelief();
  double LifeGainsTaxableSlice();
  double LifeGainsNotionalTax();
  double NotionalTaxCredits();
  double ForeignAndShareSchemeReliefs();
  double TopSlicingRelief();
  double TotalTaxReductions();
  double TaxAfterReductions();
  double GiftAidGross();
  double GiftAidBasicRateTax();
  double GiftAidTaxNotCoveredByGainsTax();
  double TaxBeforeAnnualPayments();
  double TaxIncludingAnnualPayments();
  double IncomeTaxAfterCredits();
  double Class4Nic();
  // What the summary charges.
  double IncomeTaxAndClass4Due();
  // What the gift-aid test and the tax retained on annual payments add.
  double TaxChargedOnPayments();

private:
  struct TMemos {
    TMemo<double> TaxAtBands, WidowsAndOrphansRelief, VocationalTrainingPayments,
        VctAndEisSubscriptions, RestrictedRateReliefs, LifeGainsTaxableSlice, LifeGainsNotionalTax,
        NotionalTaxCredits, ForeignAndShareSchemeReliefs, TopSlicingRelief, TotalTaxReductions,
        TaxAfterReductions, GiftAidGross, GiftAidBasicRateTax, GiftAidTaxNotCoveredByGainsTax,
        TaxBeforeAnnualPayments, TaxIncludingAnnualPayments, IncomeTaxAfterCredits, Class4Nic,
        IncomeTaxAndClass4Due, TaxChargedOnPayments;
  } M;
};
