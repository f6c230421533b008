// UK life insurance gains and refunds of surplus contributions.
#pragma once

#include "engine/TTaxBase.h"

class TLifeIns : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double NoTaxAndVoidIsaGains();
  double SurplusAvcRefundsPlusNotionalTax();
  double TaxPaidGains();
  double NoTaxGainsPerYear();
  double TaxPaidGainsPerYear();
  double VoidIsaGainsPerYear();
  double TotalGainsAndRefunds();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
