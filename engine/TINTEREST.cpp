/*
 * Brings four sources of UK savings interest to a gross amount and adds them up, with the tax
 * deducted totalled beside them. Net bank interest is grossed by a rate constant, while other
 * savings and unit trusts use whichever entered figures are available. No result is kept, so a
 * total reads the document again on each call.
 */
#include "TINTEREST.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "platform/core/Numbers.h"

namespace {

const TSavings& Savings(const TTaxDocument& doc) {
  return doc.Income.Savings;
}

}  // namespace

double TINTEREST::InterestFromUKBanksEtcGrossEntered() {
  return Savings(Document()).Interest.GrossTotal;
}

double TINTEREST::InterestFromUKBanksEtcNet() {
  return Savings(Document()).Interest.NetTotal;
}

double TINTEREST::OtherIncomeFromUKSavingsGrossEntered() {
  return Savings(Document()).OtherSavings.GrossAmountTotal;
}

double TINTEREST::OtherIncomeFromUKSavingsAmountAfterTaxDeducted() {
  return Savings(Document()).OtherSavings.AmountReceivedTotal;
}

double TINTEREST::OtherIncomeFromUKSavingsTaxDeducted() {
  return Savings(Document()).OtherSavings.TaxDeductedTotal;
}

double TINTEREST::UnitTrustInterestAmountAfterTaxDeducted() {
  return Savings(Document()).UnitTrusts.InterestAfterTaxTotal;
}

double TINTEREST::UnitTrustInterestTaxDeducted() {
  return Savings(Document()).UnitTrusts.InterestTaxTotal;
}

double TINTEREST::TaxedInterestGrossed() {
  return DivideByConstant(InterestFromUKBanksEtcNet(), Root.Varia().F8);
}

double TINTEREST::UnitTrustInterestGrossedFromNet() {
  return DivideByConstant(UnitTrustInterestAmountAfterTaxDeducted(), Root.Varia().F8);
}

// Works back from the tax alone: with C8 at 0.2, tax of 20 means a gross of 100.
double TINTEREST::UnitTrustInterestGrossedFromTax() {
  return DivideByConstant(UnitTrustInterestTaxDeducted(), Root.Varia().C8);
}

// Tax is taken on the grossed amount, not the net. It equals gross less net only while F8 is 1
// less C8: at 0.8 and 0.2, a net 80 gives 100 gross and 20 tax.
double TINTEREST::InterestFromUKBanksEtcTaxDeducted() {
  return TaxedInterestGrossed() * Root.Varia().C8;
}

double TINTEREST::OtherSavingsNetPlusTax() {
  return OtherIncomeFromUKSavingsAmountAfterTaxDeducted() + OtherIncomeFromUKSavingsTaxDeducted();
}

// A gross amount entered wins, even when it differs from net plus tax.
double TINTEREST::OtherSavingsGross() {
  if (OtherIncomeFromUKSavingsGrossEntered() > 0) return OtherIncomeFromUKSavingsGrossEntered();
  return OtherSavingsNetPlusTax();
}

double TINTEREST::UnitTrustInterestGross() {
  const double afterTax = UnitTrustInterestAmountAfterTaxDeducted();
  const double tax = UnitTrustInterestTaxDeducted();
  // The amounts entered beat the rate: 80 after tax with 15 of tax gives 95, not 80 grossed up.
  // With only one of them entered, the net is tried first and the tax last; with neither, the
  // result is 0.
  if (afterTax > 0 && tax > 0) return afterTax + tax;
  if (UnitTrustInterestGrossedFromNet() > 0) return UnitTrustInterestGrossedFromNet();
  return UnitTrustInterestGrossedFromTax();
}

// Trunc drops the pence instead of rounding, so 150.99 counts as 150. The other three sources keep
// their pence.
double TINTEREST::InterestFromUKBanksEtcGross() {
  return double(Trunc(InterestFromUKBanksEtcGrossEntered()));
}

double TINTEREST::InterestFromUKBanksEtcGrossAmountBeforeTax() {
  return TaxedInterestGrossed();
}

double TINTEREST::OtherIncomeFromUKSavingsGrossAmountBeforeTax() {
  return OtherSavingsGross();
}

double TINTEREST::UnitTrustInterestGrossAmountBeforeTax() {
  return UnitTrustInterestGross();
}

double TINTEREST::TotalUKInterestGross() {
  return InterestFromUKBanksEtcGross() + InterestFromUKBanksEtcGrossAmountBeforeTax() +
         OtherIncomeFromUKSavingsGrossAmountBeforeTax() + UnitTrustInterestGrossAmountBeforeTax();
}

double TINTEREST::TotalUKInterestTaxDeducted() {
  return InterestFromUKBanksEtcTaxDeducted() + OtherIncomeFromUKSavingsTaxDeducted() +
         UnitTrustInterestTaxDeducted();
}
