// Trees as text for test expectations: one line per element, two blanks a
// level, the name, [attributes] when there are any, and = 'value' when there is one.
#pragma once

#include "filing/core/TXMLObject.h"

#include <string>

inline std::string Visible(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

inline void DumpInto(std::string& out, const TXMLObject& e, int level) {
  out += std::string(std::size_t(2 * level), ' ') + e.Name;
  if (!e.Attributes.empty()) out += " [" + e.Attributes + "]";
  if (!e.Value.empty()) out += " = '" + Visible(e.Value) + "'";
  out += "\n";
  for (const auto& child : e.Children) DumpInto(out, *child, level + 1);
}

inline std::string Dump(const TXMLObject& e) {
  std::string out;
  DumpInto(out, e, 0);
  return out;
}

// Parses text into a fresh root named as the reply handlers name theirs.
inline std::string Parsed(const std::string& text) {
  TXMLObject root("SubmissionResponse");
  root.LoadFromString(text);
  return Dump(root);
}
