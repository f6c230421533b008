// What the tax-credit report shows, read from an engine attached to the
// document: whether the taxpayer may claim Working Families' Tax Credit or
// Disabled Person's Tax Credit, one table row per child, the weekly figures
// of both credits and the advice on Children's Tax Credit.
#pragma once

#include "platform/core/TStringList.h"
#include "results/review/TemplateFiller.h"

#include <string>

class TFiscora;

std::string EligibilityText(bool eligibleWftc, bool eligibleDptc);

// HTML rows, one for each named child (the engine leaves a child without a
// name out of every credit): its age band in four columns, then its credit
// under each credit whose basic credit is above nothing.
TStringList ChildTaxCreditRows(TFiscora& engine);

// Slots 0 to 19 the weekly amounts, a zero as "£0.00" and the tapers in
// brackets; slot 20 the advice paragraphs as HTML.
TValueSlots TaxCreditValueSlots(TFiscora& engine);
