/*
 * Totals the gains on policies with and without tax treated as paid, on void ISAs and on refunds
 * of surplus contributions. TotalGainsAndRefunds joins them, and a parallel set of methods spreads
 * the gains over policy years. Only NoTaxGains is memoized; the other figures are added up from
 * the document on each call.
 */
#include "TLifeIns.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

namespace {

const TLifeInsurance& LifeInsurance(const TTaxDocument& doc) {
  return doc.Income.Savings.LifeInsurance;
}

// A gain over the complete years its policy ran; nothing without a year.
template <class TItem> double GainPerYear(const TItem& item) {
  // Keeps a policy with no complete year out of the division. A gain of 9,000 over 6 years gives
  // 1,500.
  if (item.Years <= 0) return 0;
  return item.Gain / item.Years;
}

}  // namespace

double TLifeIns::NoTaxItemGain(const TLifeInsuranceGainNoTax& item) {
  return item.Gain;
}

double TLifeIns::TaxPaidItemGain(const TLifeInsuranceGain& item) {
  return item.Gain;
}

double TLifeIns::NoTaxItemsAdded() {
  return SumOver(LifeInsurance(Document()).NoTaxGains,
                 [&](const TLifeInsuranceGainNoTax& item) { return NoTaxItemGain(item); });
}

double TLifeIns::NoTaxGains() {
  return M.NoTaxGains.Get([&] { return NoTaxItemsAdded(); });
}

double TLifeIns::SurplusAvcRefundsReceived() {
  return Document().Income.Pensions.AVCRefund;
}

double TLifeIns::SurplusAvcRefundsTax() {
  return Document().Income.Pensions.AVCRefundNotionalTax;
}

double TLifeIns::VoidIsaGains() {
  return SumOver(LifeInsurance(Document()).VoidISAs, &TLifeInsuranceISA::Gain);
}

double TLifeIns::VoidIsaTaxDeducted() {
  return SumOver(LifeInsurance(Document()).VoidISAs, &TLifeInsuranceISA::TaxDeducted);
}

// The years are turned into doubles so that the sum, and the division in VoidIsaGainsPerYear, are
// not done in whole numbers.
double TLifeIns::VoidIsaYears() {
  return SumOver(LifeInsurance(Document()).VoidISAs,
                 [](const TLifeInsuranceISA& item) { return double(item.Years); });
}

double TLifeIns::NoTaxAndVoidIsaGains() {
  return NoTaxItemsAdded() + VoidIsaGains();
}

double TLifeIns::TaxPaidGains() {
  return SumOver(LifeInsurance(Document()).TaxPaidGains,
                 [&](const TLifeInsuranceGain& item) { return TaxPaidItemGain(item); });
}

double TLifeIns::SurplusAvcRefundsPlusNotionalTax() {
  return SurplusAvcRefundsReceived() + SurplusAvcRefundsTax();
}

double TLifeIns::TotalGainsAndRefunds() {
  return NoTaxAndVoidIsaGains() + TaxPaidGains() + SurplusAvcRefundsPlusNotionalTax();
}

double TLifeIns::NoTaxGainsPerYear() {
  return SumOver(LifeInsurance(Document()).NoTaxGains, GainPerYear<TLifeInsuranceGainNoTax>);
}

double TLifeIns::TaxPaidGainsPerYear() {
  return SumOver(LifeInsurance(Document()).TaxPaidGains, GainPerYear<TLifeInsuranceGain>);
}

// Pooled, not policy by policy: gains of 1,000 over 2 years and 3,000 over 6 give 4,000 / 8 = 500,
// where separate slices would add up to 1,000.
double TLifeIns::VoidIsaGainsPerYear() {
  const double years = VoidIsaYears();
  if (years > 0) return VoidIsaGains() / years;
  return VoidIsaGains();
}

// Applies to the tax-paid list alone; void ISAs carry their own tax deducted.
double TLifeIns::TaxTreatedAsPaid() {
  return TaxPaidGains() * Root.Varia().C9;
}

double TLifeIns::SurplusAvcNotionalTax() {
  return SurplusAvcRefundsTax();
}
