/*
 * Swaps the documents on construction and back on destruction; the null check precedes any change
 * because a throwing constructor runs no destructor.
 */
#include "TSpouseSwap.h"

#include "engine/TFiscora.h"

#include <stdexcept>

TSpouseSwap::TSpouseSwap(TFiscora& root)
    : Root(root), Claimant(root.Document()), Spouse(root.SpouseDocument()) {
  if (!Spouse) throw std::logic_error("a spouse swap needs the spouse's document");
  Root.SetDocuments(Spouse, Claimant);
  Root.ForgetFigures();
}

TSpouseSwap::~TSpouseSwap() {
  Root.SetDocuments(Claimant, Spouse);
  Root.ForgetFigures();
}
