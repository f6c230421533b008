// Benefits in kind and expense payments received from each job.
#pragma once

#include "engine/TTaxBase.h"

class Tperks : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
