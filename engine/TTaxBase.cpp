#include "TTaxBase.h"

#include "model/TTaxDocument.h"

const TTaxDocument& NoDocument() {
  static const TTaxDocument none;
  return none;
}

const TTaxDocument& TTaxBase::Document() const {
  return Doc ? *Doc : NoDocument();
}

void TTaxBase::SetAllowancesFlag(int TAllowances::*flag, bool value) noexcept {
  if (Doc) Doc->Allowances.*flag = value ? 1 : 0;
}
