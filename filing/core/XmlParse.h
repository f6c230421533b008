// The reply parser behind TXMLObject::LoadFromString.
#pragma once

#include <string_view>

class TXMLObject;

// Parses tree text (Windows-1252) into the element. Never rejects anything:
// callers look for the elements they need with FindByName.
void ParseXml(TXMLObject& into, std::string_view text);
