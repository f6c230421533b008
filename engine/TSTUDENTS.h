// Student loan repayment due through self-assessment.
#pragma once

#include "engine/TTaxBase.h"

class TSTUDENTS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
