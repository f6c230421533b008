// The figures of the eight tax summary pages, read from an engine attached to
// the document: slot i of a page replaces "xvar" + i in its template.
#pragma once

#include "results/review/TemplateFiller.h"

class TFiscora;

inline constexpr int SummaryPageCount = 8;

// Money as "£#,##0.00;£(#,##0.00); " (a zero is one blank), a sum added
// before it is formatted; page 1 shows a zero as "&nbsp;" so that its table
// cell keeps its height. A slot the page does not fill, and every slot of a
// page number outside 1 to 8, reads "var" + i.
TValueSlots SummaryValueSlots(TFiscora& engine, int page);
