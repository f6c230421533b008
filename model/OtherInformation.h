// Tax already paid, other tax matters, refunds, payments on account and the
// student loan.
#pragma once

#include "model/TReport.h"

#include <string>

class TOtherInformation {
public:
  TOtherInformation() { Clear(); }

  std::string Tag;

  void Clear() { Tag = "[Other Information]"; }
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) { ar.Tag(Tag); }
};
