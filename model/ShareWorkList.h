// The share-scheme events gathered into one list of work events, as the
// share-schemes facsimile and the filed return both walk them.
#pragma once

#include "model/ShareSchemes.h"

// Empties list, then adds one work event per event that names a company: the
// six lists in kind order (1 savings-related to 6 all-employee), each in list
// order; the first becomes current. Stage (SubKind) comes from the taxed
// amounts, a later test winning.
void BuildShareWorkList(const TShareSchemes& schemes, TTmpTaxableEventList& list);
