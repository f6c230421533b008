// Income from trusts and settlements, grossed up.
#pragma once

#include "engine/TTaxBase.h"

class TTRUSTS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
