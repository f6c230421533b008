// One section of the settings file as the engine reads it at start: the
// section or a key given twice is refused, since which of the two counts
// would be a guess, and each value must have the form and lie in the range of
// its kind. Every refusal is a TSettingsError naming the file, the section,
// the key and the rule broken.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/TIniFile.h"

#include <string>

// The sane values of a kind of number, both ends allowed, and the rule as the
// user is told it.
struct TSaneRange {
  double Low, High;
  const char* Rule;
};

class TSettingsSection {
public:
  TSettingsSection(const TIniFile& settings, std::string section);

  // A missing key reads as the empty text, which only Text accepts.
  std::string Text(const char* key) const;
  // dd/mm/yyyy in full, a real day, from 1900 to 2010.
  TDate Date(const char* key) const;
  int Integer(const char* key, const TSaneRange& range) const;
  double Number(const char* key, const TSaneRange& range) const;  // "." as decimal point

private:
  [[noreturn]] void Fail(const char* key, const std::string& text, const char* rule) const;

  std::string FileName;
  std::string Section;
  TIniFile::TKeyValues Values;  // read once, not once a key
};
