// Every source of income: employment, self-employment, partnership shares,
// savings, foreign income, benefits, pensions, property and other income.
#pragma once

#include "model/TReport.h"

#include <string>

class TIncome {
public:
  TIncome() { Clear(); }

  std::string Tag;

  void Clear() { Tag = "[Income]"; }
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) { ar.Tag(Tag); }
};
