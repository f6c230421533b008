// Employment expenses (apart from the document's expenses record).
#pragma once

#include "engine/TTaxBase.h"

class TEXPENSES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
