/*
 * Changes the carry-back switch first and forgets the engine's figures second, so later reads are
 * worked out under the new setting.
 */
#include "TCarryBackScope.h"

#include "engine/TFiscora.h"
#include "engine/TTST.h"

TCarryBackScope::TCarryBackScope(TFiscora& root, double carryBackSwitch)
    : Root(root), Saved(root.TST().CarryBackSwitch) {
  Root.TST().CarryBackSwitch = carryBackSwitch;
  Root.ForgetFigures();
}

TCarryBackScope::~TCarryBackScope() {
  Root.TST().CarryBackSwitch = Saved;
  Root.ForgetFigures();
}
