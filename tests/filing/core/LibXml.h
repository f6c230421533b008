// What an independent parser (libxml2) makes of message text, so the tests
// never rely on our own parser to judge our own writer.
#pragma once

#include <string>
#include <vector>

struct TLibXmlElement {
  int Depth = 0;     // 0 for the document element
  std::string Name;  // UTF-8, without any namespace prefix
  std::string Text;  // decoded content of an element without element children, UTF-8
  bool operator==(const TLibXmlElement&) const = default;
};

// The elements in document order; false with libxml2's message when the text
// is not well-formed.
bool ReadWithLibXml(const std::string& bytes, std::vector<TLibXmlElement>& elements,
                    std::string& error);
