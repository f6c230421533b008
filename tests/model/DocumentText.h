// Documents to and from bytes, for tests.
#pragma once

#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"

#include <initializer_list>
#include <sstream>
#include <string>

inline std::string Saved(TTaxDocument& doc) {
  return doc.SaveToBytes();
}

// Loads the bytes; returns the refusal text, empty when the document was read.
inline std::string LoadBytes(TTaxDocument& doc, const std::string& bytes) {
  std::istringstream in(bytes);
  std::string refusal;
  return doc.Load(in, refusal, "test.tax") ? "" : refusal;
}

// Lines joined as the document file writes them.
inline std::string CrLf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// A file of the fixtures folder beside the test sources.
inline std::string Fixture(const std::string& name) {
  return ReadFileBytes(std::string(FISCORA_TEST_DATA) + "/fixtures/" + name);
}
