// Which open document is the taxpayer's spouse: the engine computes the
// married couple's allowances and transfers across the two.
#pragma once

#include <string>
#include <vector>

class TTaxDocument;

struct TOpenDocument {
  std::string Caption;
  TTaxDocument* Doc = nullptr;  // none while a window is closing
};

// The windows come furthest back first, as the frame stacks them; the first
// match wins. Only a taxpayer married or separated at the start of the year
// has a spouse: another window's taxpayer of the other sex, with the same
// status at the start and at the end of the year. A window with the same
// caption is never the spouse.
TTaxDocument* FindSpouseDocument(const TTaxDocument& doc, const std::string& caption,
                                 const std::vector<TOpenDocument>& windows);
