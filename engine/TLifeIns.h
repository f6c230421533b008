// UK life insurance gains and refunds of surplus contributions. Each gain is
// also given per year the policy ran, for top-slicing relief.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TLifeInsuranceGain;
class TLifeInsuranceGainNoTax;

class TLifeIns : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double NoTaxItemGain(const TLifeInsuranceGainNoTax& item);
  double TaxPaidItemGain(const TLifeInsuranceGain& item);
  // Kept from the first read until Reset, edits to the list included.
  double NoTaxGains();
  double SurplusAvcRefundsReceived();
  double SurplusAvcRefundsTax();
  double VoidIsaGains();
  double VoidIsaTaxDeducted();
  double VoidIsaYears();
  // Adds the no-tax list up afresh on every read, unlike NoTaxGains.
  double NoTaxAndVoidIsaGains();
  double TaxPaidGains();
  double SurplusAvcRefundsPlusNotionalTax();
  double TotalGainsAndRefunds();
  // A gain of a policy held no complete year adds nothing per year.
  double NoTaxGainsPerYear();
  double TaxPaidGainsPerYear();
  // The void-ISA gains as one total over the total of their years; whole
  // when those years add up to none.
  double VoidIsaGainsPerYear();
  double TaxTreatedAsPaid();
  double SurplusAvcNotionalTax();

private:
  double NoTaxItemsAdded();

  struct TMemos {
    TMemo<double> NoTaxGains;
  } M;
};
