/*
 * Lets calculators read an empty return when no document is attached, and tells the root of an
 * allowance flag only when its stored value changes.
 */
#include "TTaxBase.h"

#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

const TTaxDocument& NoDocument() {
  static const TTaxDocument none;
  return none;
}

const TTaxDocument& TTaxBase::Document() const {
  return Doc ? *Doc : NoDocument();
}

void TTaxBase::SetAllowancesFlag(int TAllowances::*flag, bool value) noexcept {
  const int flagValue = value ? 1 : 0;
  if (!Doc || Doc->Allowances.*flag == flagValue) return;
  Doc->Allowances.*flag = flagValue;
  Root.DocumentWritten();
}
