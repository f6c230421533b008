// The arithmetic of the chargeable gain/loss calculator: the retail prices
// index read from the settings file, the indexation factor of a date and
// the gain or loss of an asset after indexation. Free of Qt, so the figures
// are tested without a display.
#pragma once

#include "platform/core/DateTime.h"

#include <array>
#include <string>
#include <string_view>

class TCGTAsset;
class TIniFile;

// The index by month, 1982 to 1999. Dates before 1 March 1982 read March
// 1982 and dates after 30 April 1998 read April 1998, so no other month is
// ever looked up.
class TRpiTable {
public:
  static constexpr int FirstYear = 1982;
  static constexpr int LastYear = 1999;
  static const char* const MonthKeys[12];  // "Jan" to "Dec"

  // Every month 0.
  TRpiTable() = default;
  // The sections "RPI - 1982" to "RPI - 1999": a missing or empty key reads
  // 0; any other value is a number with a decimal point, or TConvertError
  // naming the section and the key.
  explicit TRpiTable(const TIniFile& settings);

  static std::string SectionName(int year);  // "RPI - 1982"

  double At(int year, int month) const;  // month 1 to 12
  void Set(int year, int month, double value);
  // The index of a date text; a text that is no date reads March 1982.
  double ForDate(std::string_view dateText) const;

private:
  std::array<std::array<double, 12>, LastYear - FirstYear + 1> Values{};
};

// (RD - RS) / RS to three decimals, never below 0: RD is the index at the
// disposal, RS the index at the start, or March 1982's for a start that is
// no date or before the indexation date. An index of 0 at the start gives 0.
double IndexationFactor(const TRpiTable& rpi, TDate indexationDate, std::string_view start,
                        std::string_view disposal);

// The gain after indexation (never below 0), or the loss before it (a loss
// is never indexed), from the asset's proceeds, initial value, dates and
// allowable expenses.
double ChargeableGainLoss(const TRpiTable& rpi, TDate indexationDate, const TCGTAsset& asset);
