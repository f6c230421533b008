// The one check a correlation identifier passes wherever it enters the
// program: from a reply, from a document, or typed by hand. The identifier is
// stored as a line of the ".tax" file and goes into messages and receipts, so
// only a short run of plain characters may pass.
#pragma once

#include <string>
#include <string_view>

constexpr std::size_t MaxCorrelationIDLength = 255;

// "" when the identifier may be used: at most 255 letters, digits, "-", "_",
// "." and ":" (the gateway's own are hexadecimal). The empty identifier, which
// a submission and a list request carry, passes. Otherwise what is wrong with it.
std::string CorrelationIDProblem(std::string_view id);
inline bool IsValidCorrelationID(std::string_view id) { return CorrelationIDProblem(id).empty(); }
