// The reply parser behind TXMLObject::LoadFromString.
#pragma once

#include <string_view>

class TXMLObject;

constexpr int NoDepthLimit = -1;

// Parses tree text (Windows-1252) into the element. Nothing in the text is
// rejected: callers look for the elements they need with FindByName. Only an
// element deeper than maxDepth below the one parsed into stops the parse;
// then the result is false and the element holds what was read before it.
bool ParseXml(TXMLObject& into, std::string_view text, int maxDepth = NoDepthLimit);
