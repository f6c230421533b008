// Pay from each job and the totals over all jobs.
#pragma once

#include "engine/TTaxBase.h"

class TAJOB : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
