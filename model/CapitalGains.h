// Disposals of chargeable assets, losses and attributed gains.
#pragma once

#include "model/TReport.h"

#include <string>

class TCapitalGains {
public:
  TCapitalGains() { Clear(); }

  std::string Tag;

  void Clear() { Tag = "[Capital Gains]"; }
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) { ar.Tag(Tag); }
};
