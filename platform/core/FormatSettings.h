// Process-wide formats that every date and number conversion reads. Start-up
// sets them once; tests change them inside a TFormatSettingsScope.
#pragma once

#include <string>

struct TFormatSettings {
  std::string ShortDateFormat = "dd/MM/yyyy";  // "/" stands for DateSeparator
  char DateSeparator = '/';
  char DecimalSeparator = '.';
  int TwoDigitYearCenturyWindow = 90;  // 0 keeps two-digit years in this century
};

TFormatSettings& FormatSettings();

// Puts the process-wide formats back as they were, on every way out.
class TFormatSettingsScope {
public:
  TFormatSettingsScope() : Saved(FormatSettings()) {}
  ~TFormatSettingsScope() { FormatSettings() = Saved; }
  TFormatSettingsScope(const TFormatSettingsScope&) = delete;
  TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

private:
  TFormatSettings Saved;
};
