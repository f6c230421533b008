// Messages travel as UTF-8, the encoding of an XML declaration that names
// none; the tree holds text as the model does, one Windows-1252 byte a character.
#pragma once

#include <string>
#include <string_view>

std::string ToMessageBytes(std::string_view treeText);

// UTF-8 (a leading byte-order mark dropped) is decoded; characters outside the
// code page become "?". Bytes that are not UTF-8 at all, as in a file saved
// by an older program, are taken as Windows-1252 as they stand.
std::string FromMessageBytes(std::string_view bytes);
