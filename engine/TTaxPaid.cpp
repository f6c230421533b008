/*
 * Gathers the tax already taken from each kind of income, reading some amounts from the document
 * and asking other calculators for the rest. Four methods are subtotals for a group of sources,
 * while TotalTaxDeducted adds the single sources itself and uses none of the subtotals. A new
 * source therefore has to be added to the total as well as to any subtotal it belongs in.
 */
#include "TTaxPaid.h"

#include "engine/SumOver.h"
#include "engine/TAllOthInc.h"
#include "engine/TEstates.h"
#include "engine/TFiscora.h"
#include "engine/TForOthr.h"
#include "engine/TForSandI.h"
#include "engine/TINTEREST.h"
#include "engine/TMOR.h"
#include "engine/TNATSAV.h"
#include "engine/TTRUSTS.h"
#include "engine/TTST.h"
#include "model/TTaxDocument.h"

double TTaxPaid::PayeTaxDeducted() {
  return SumOver(Document().Income.Employment.JobList,
                 [](const TJob& job) { return job.TaxDeducted; });
}

double TTaxPaid::EmploymentTaxDeducted() {
  return PayeTaxDeducted() + MinisterTaxDeducted() + LumpSumTaxDeducted();
}

double TTaxPaid::TrustsAndEstatesTaxDeducted() {
  return TrustsTaxDeducted() + EstatesTaxDeducted();
}

double TTaxPaid::SavingsTaxDeducted() {
  return NationalSavingsTaxDeducted() + UKInterestTaxDeducted();
}

double TTaxPaid::PensionsAndBenefitsTaxDeducted() {
  return IncapacityBenefitTaxDeducted() + PensionTaxDeducted();
}

double TTaxPaid::MinisterTaxDeducted() {
  return Root.MOR().TotalUkTaxPaid();
}

// The lump-sum tax is a separate field from the job's own TaxDeducted, and the total adds both, so
// a job with 2000 and 500 contributes 2500.
double TTaxPaid::LumpSumTaxDeducted() {
  return SumOver(Document().Income.Employment.JobList,
                 [](const TJob& job) { return job.LumpSums.TaxDeducted; });
}

double TTaxPaid::SelfEmploymentTaxDeducted() {
  // Two kinds of deduction count for each business: 300 of subcontractor deductions and 50 of
  // other tax add 350 to the sum.
  return SumOver(Document().Income.SelfEmployment.Businesses, [](const TBusiness& business) {
    return business.TaxableProfit.SubcontractorDeductions + business.TaxableProfit.OtherTaxDeducted;
  });
}

double TTaxPaid::PartnershipTaxDeducted() {
  return SumOver(Document().Income.Partnerships,
                 [](const TIndPartner& partner) { return partner.PartnerTaxDeducted(); });
}

double TTaxPaid::PropertyTaxDeducted() {
  return Document().Income.Property.TaxDeducted;
}

double TTaxPaid::ForeignIncomeUkTaxDeducted() {
  TForSandI& savings = Root.ForSandI();
  // Three of the four amounts come from ForSandI; the tax on pensions comes from ForOthr.
  return savings.TotalUKTaxOnInterestEtc() + savings.TotalUKTaxOnDividends() +
         Root.ForOthr().TotalUKTaxOnPensionsEtc() + savings.TotalUKTaxOnDividendsOverseas();
}

double TTaxPaid::TrustsTaxDeducted() {
  TTRUSTS& trusts = Root.TRUSTS();
  return trusts.BasicRateTaxPaid() + trusts.TrustRateTaxPaid() + trusts.SavingsRateTaxPaid();
}

double TTaxPaid::EstatesTaxDeducted() {
  TEstates& estates = Root.Estates();
  return estates.BasicRateTaxPaid() + estates.SavingsRateTaxPaid() +
         estates.RepayableDividendRateTaxPaid();
}

double TTaxPaid::NationalSavingsTaxDeducted() {
  return Root.NATSAV().FirstOptionBondsTaxDeducted();
}

double TTaxPaid::UKInterestTaxDeducted() {
  return Root.INTEREST().TotalUKInterestTaxDeducted();
}

double TTaxPaid::IncapacityBenefitTaxDeducted() {
  return Document().Income.Benefits.IncapacityBenefitTax;
}

double TTaxPaid::PensionTaxDeducted() {
  return Document().Income.Pensions.OtherPensionsTaxDeducted;
}

double TTaxPaid::OtherIncomeTaxDeducted() {
  return Root.AllOthInc().TaxDeducted();
}

// Adds the relief of a non-resident and that of a dual resident, both read from the personal
// details and not from an income list.
double TTaxPaid::DoubleTaxationRelief() {
  const TNonResidence& nonResidence = Document().PersonalDetails.NonResidence;
  return nonResidence.ReliefUnderDTA + nonResidence.DualResidentReliefUnderDTA;
}

double TTaxPaid::VoidIsaTaxDeducted() {
  return Root.TST().VoidIsaTaxDeducted();
}

double TTaxPaid::TotalTaxDeducted() {
  // Only single sources belong in this sum. Adding EmploymentTaxDeducted here too would count the
  // PAYE, minister and lump-sum tax twice.
  return PayeTaxDeducted() + MinisterTaxDeducted() + LumpSumTaxDeducted() +
         SelfEmploymentTaxDeducted() + PartnershipTaxDeducted() + PropertyTaxDeducted() +
         ForeignIncomeUkTaxDeducted() + TrustsTaxDeducted() + EstatesTaxDeducted() +
         NationalSavingsTaxDeducted() + UKInterestTaxDeducted() + IncapacityBenefitTaxDeducted() +
         PensionTaxDeducted() + OtherIncomeTaxDeducted() + DoubleTaxationRelief() +
         VoidIsaTaxDeducted();
}
