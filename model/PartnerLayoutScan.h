// Recognises the older partnership-statement layout before a document is
// read: there a partner's statement items (a tag and eleven number lines
// each) are followed directly by the next partner, or, after the last
// partner, by the interest-paid-net count and its first item.
#pragma once

#include <string_view>

bool ScanForOldPartnerLayout(std::string_view bytes);
