/*
 * Turns an asset's proceeds, costs and dates into a chargeable gain or a loss. A table of monthly
 * index values is filled from the settings, and a factor is taken from it for the initial value
 * and for each positive expense. The allowances these give are added up and taken off the gain.
 * The calculation changes neither the table nor the asset.
 */
#include "GainLoss.h"

#include "model/CGTAssets.h"
#include "model/Utils.h"
#include "platform/core/FixedText.h"
#include "platform/core/Numbers.h"
#include "platform/core/TConvertError.h"
#include "platform/core/TIniFile.h"

#include <stdexcept>

namespace {

const TDate FirstIndexed = EncodeDate(1982, 3, 1);
const TDate LastIndexed = EncodeDate(1998, 4, 30);

// The settings file writes numbers with a decimal point whatever the user's
// own separator is.
double ReadIndex(const TIniFile& settings, const std::string& section, const char* key) {
  const std::string text = settings.ReadString(section, key, "");
  if (text.empty()) return 0;
  double value = 0;
  if (!ParseReal(text, '.', value))
    throw TConvertError("The retail prices index in the settings file holds \"" + text +
                        "\" for " + key + " in [" + section + "], which is not a number.");
  return value;
}

// Fixed-point text to three decimals read back: an exact decimal half goes
// away from zero.
double ToThreeDecimals(double value) {
  // For example, 0.0625 is an exact half at the third decimal and becomes 0.063.
  double rounded = 0;
  ParseReal(FormatFixed(value, 3), '.', rounded);
  return rounded;
}

}  // namespace

const char* const TRpiTable::MonthKeys[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

TRpiTable::TRpiTable(const TIniFile& settings) {
  for (int year = FirstYear; year <= LastYear; ++year)
    for (int month = 1; month <= 12; ++month)
      Set(year, month, ReadIndex(settings, SectionName(year), MonthKeys[month - 1]));
}

std::string TRpiTable::SectionName(int year) {
  return "RPI - " + std::to_string(year);
}

double TRpiTable::At(int year, int month) const {
  // A year before 1982 wraps to a huge unsigned index, so at() throws std::out_of_range for it,
  // just as it does for a year after 1999 or a month outside 1 to 12.
  return Values.at(std::size_t(year - FirstYear)).at(std::size_t(month - 1));
}

void TRpiTable::Set(int year, int month, double value) {
  Values.at(std::size_t(year - FirstYear)).at(std::size_t(month - 1)) = value;
}

double TRpiTable::ForDate(std::string_view dateText) const {
  TDate date = ZeroDate;
  // The date is held to the indexed range before its year is used, so a date in 1975 never reaches
  // At with a year the table lacks.
  if (!IsValidDate(dateText) || !TryStrToDate(dateText, date) || date < FirstIndexed)
    return At(1982, 3);
  if (date > LastIndexed) return At(1998, 4);
  const TYmd ymd = DecodeDate(date);
  return At(ymd.Year, ymd.Month);
}

double IndexationFactor(const TRpiTable& rpi, TDate indexationDate, std::string_view start,
                        std::string_view disposal) {
  const double atDisposal = rpi.ForDate(disposal);
  TDate startDate = ZeroDate;
  const bool indexedFromStart =
      IsValidDate(start) && TryStrToDate(start, startDate) && startDate >= indexationDate;
  const double atStart = indexedFromStart ? rpi.ForDate(start) : rpi.At(1982, 3);
  if (atStart == 0) return 0;
  // An index of 80 at the start and 100 at the disposal gives 20 / 80 = 0.25.
  const double factor = ToThreeDecimals((atDisposal - atStart) / atStart);
  return factor < 0 ? 0 : factor;
}

double ChargeableGainLoss(const TRpiTable& rpi, TDate indexationDate, const TCGTAsset& asset) {
  const auto factor = [&](std::string_view start) {
    return IndexationFactor(rpi, indexationDate, start, asset.DisposalDate);
  };
  double allowance = asset.InitialValue > 0 ? asset.InitialValue * factor(asset.AcquisitionDate) : 0;
  double expenses = 0;
  for (const auto& item : asset.AllowableExpenses) {
    const TCGTAllowableExpense& expense = *item;
    expenses += expense.Amount;
    if (expense.Amount > 0) allowance += expense.Amount * factor(expense.DateIncurred);
  }
  // With proceeds of 15000, an initial value of 10000, no expenses and a factor of 0.626, the gain
  // of 5000 less an allowance of 6260 would be -1260, so the result is 0. Indexation can use up a
  // gain but cannot create a loss.
  const double unindexed = asset.DisposalProceeds - asset.InitialValue - expenses;
  if (unindexed < 0) return unindexed;
  const double indexed = unindexed - allowance;
  return indexed < 0 ? 0 : indexed;
}
