// Reliefs for payments made: mortgage and loan interest, pensions,
// maintenance and other outgoings.
#pragma once

#include "model/TReport.h"

#include <string>

class TOutgoings {
public:
  TOutgoings() { Clear(); }

  std::string Tag;

  void Clear() { Tag = "[Outgoings]"; }
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) { ar.Tag(Tag); }
};
