// Tax already deducted at source or treated as paid, source by source.
#pragma once

#include "engine/TTaxBase.h"

// Keeps no figures of its own and so has no Reset to override: a changed document shows in the
// next call.
class TTaxPaid : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double PayeTaxDeducted();
  // A subtotal of the PAYE, minister and lump-sum figures.
  double EmploymentTaxDeducted();
  double TrustsAndEstatesTaxDeducted();
  double SavingsTaxDeducted();
  double PensionsAndBenefitsTaxDeducted();
  double MinisterTaxDeducted();
  double LumpSumTaxDeducted();
  double SelfEmploymentTaxDeducted();
  double PartnershipTaxDeducted();
  double PropertyTaxDeducted();
  double ForeignIncomeUkTaxDeducted();
  double TrustsTaxDeducted();
  double EstatesTaxDeducted();
  double NationalSavingsTaxDeducted();
  double UKInterestTaxDeducted();
  double IncapacityBenefitTaxDeducted();
  double PensionTaxDeducted();
  double OtherIncomeTaxDeducted();
  // Relief amounts entered under non-residence, yet counted in TotalTaxDeducted.
  double DoubleTaxationRelief();
  double VoidIsaTaxDeducted();
  double TotalTaxDeducted();
};
