// A large document for the benchmarks. Each section that holds lists adds a
// filler here, so the generated file grows with the model.
#pragma once

#include "model/TTaxDocument.h"

#include <string>

// scale is roughly the number of items (or lines) per list.
void FillLargeDocument(TTaxDocument& doc, int scale);
std::string LargeDocumentBytes(int scale);
