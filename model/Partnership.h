// The partnership return.
#pragma once

#include "model/TReport.h"

#include <string>

class TPartnership {
public:
  TPartnership() { Clear(); }

  std::string Tag;

  void Clear() { Tag = "[Partnership]"; }
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) { ar.Tag(Tag); }
};
