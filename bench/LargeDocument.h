// A large document for the benchmarks. Each section that holds lists adds a
// filler here, so the generated file grows with the model.
#pragma once

#include "model/TTaxDocument.h"

#include <string>

// scale is roughly the number of items (or lines) per list.
void FillLargeDocument(TTaxDocument& doc, int scale);
std::string LargeDocumentBytes(int scale);

// A working person's return (pay, tax taken, a date of birth) with count
// items of one kind, for the benchmarks that watch the cost grow with a list.
// Disposals mix gains, losses, holding periods and business use, with losses
// of every pool to set off; foreign items spread over the standard lists at
// rates of foreign tax that differ and repeat.
void FillWithJobs(TTaxDocument& doc, int count);
void FillWithDisposals(TTaxDocument& doc, int count);
void FillWithForeignItems(TTaxDocument& doc, int count);
