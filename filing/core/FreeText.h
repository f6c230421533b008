// Long texts of the return cut into lines of at most 80 characters.
#pragma once

#include "platform/core/TStringList.h"

#include <string>
#include <string_view>

class TXMLObject;

constexpr int FreeTextWidth = 80;

// Cuts the text from its start into pieces of width characters joined by CR LF.
// When the length is an exact multiple of the width every piece, the last
// included, is followed by CR LF; otherwise the shorter last piece has none. A
// text no longer than the width comes back as it is. Line ends inside the text
// count as ordinary characters.
std::string WrapLines(std::string_view text, int width);

// Adds the text to parent as "Line" elements: the lines joined with CR LF,
// escaped with EscapeXmlText and cut as WrapLines cuts at FreeTextWidth, except
// that a cut never falls inside the escape of one character ("&amp;", "xx59"):
// such a cut moves back to where that escape begins. The lines are escaped
// already, so they are written as they stand. An empty text adds no line.
void AddFreeTextLines(TXMLObject& parent, const TStringList& text);
