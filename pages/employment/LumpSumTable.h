// The lump sums of a job and of a minister's post: one layout under two sets
// of control names.
#pragma once

#include "model/JobLumpSums.h"
#include "shell/TBinding.h"

struct TLumpSumTable {
  TBinding<TLumpSums> Rows[9];
};

// The controls' names in the order of the fields: terms of employment,
// unapproved scheme, other payments, tax deducted, disability, full and
// partial foreign service, retirement or death, the £30,000 exemption.
TLumpSumTable MakeLumpSumTable(const char* const (&names)[9]);
