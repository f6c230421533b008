// Allowances claimed and the tax-credit claims.
#pragma once

#include "model/TReport.h"

#include <string>

class TAllowances {
public:
  TAllowances() { Clear(); }

  std::string Tag;

  void Clear() { Tag = "[Allowances]"; }
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) { ar.Tag(Tag); }
};
