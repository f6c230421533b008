/*
 * Tests a correlation identifier by its length first and then character by character, and words
 * the refusal for the first character that fails.
 */
#include "CorrelationID.h"

#include "platform/core/Strings.h"

namespace {

bool IsIdentifierChar(char c) {
  if (c >= '0' && c <= '9') return true;
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  return c == '-' || c == '_' || c == '.' || c == ':';
}

std::string Shown(char c) {
  // Without the cast a byte above 127 would be negative where char is signed and pass for a
  // control code; as 233, say, it is shown quoted instead.
  const auto code = static_cast<unsigned char>(c);
  if (code <= ' ' || code == 127) return "the character with code " + std::to_string(code);
  return "the character " + Quoted(std::string(1, c));
}

}  // namespace

std::string CorrelationIDProblem(std::string_view id) {
  if (id.size() > MaxCorrelationIDLength)
    return "The correlation identifier " + Quoted(id) + " is longer than " +
           std::to_string(MaxCorrelationIDLength) + " characters.";
  for (const char c : id) {
    if (IsIdentifierChar(c)) continue;
    return "The correlation identifier " + Quoted(id) + " holds " + Shown(c) +
           ": only letters, digits, \"-\", \"_\", \".\" and \":\" may stand in one.";
  }
  return "";
}
