// Partnership return: overseas let properties.
#pragma once

#include "engine/TTaxBase.h"

class TPARTFOREIGNPROPERTY : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
