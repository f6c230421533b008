#include "TTaxBase.h"

#include "model/TTaxDocument.h"

const TTaxDocument& TTaxBase::Document() const {
  static const TTaxDocument none;
  return Doc ? *Doc : none;
}

void TTaxBase::SetAllowancesFlag(int TAllowances::*flag, bool value) noexcept {
  if (Doc) Doc->Allowances.*flag = value ? 1 : 0;
}
