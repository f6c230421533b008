// Income tax by bands on the taxable income.
#pragma once

#include "engine/TTaxBase.h"

class TTAXBANDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
