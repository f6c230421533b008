// Tax already deducted at source or treated as paid, source by source.
#pragma once

#include "engine/TTaxBase.h"

class TTaxPaid : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
