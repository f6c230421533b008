// UK interest from banks, building societies, unit trusts and other savings.
#pragma once

#include "engine/TTaxBase.h"

class TINTEREST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
