#include "TVaria.h"

#include "engine/PricesIndex.h"
#include "engine/TSettingsSection.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TIniFile.h"

#include <limits>

namespace {

constexpr const char* Section = "Variables";

// A value out of its range computes without a word and gives wrong tax: a
// rate of 22 for 0.22, a negative allowance, an amount of 1e300.
constexpr TSaneRange Rates{0, 1, "a rate or fraction from 0 to 1 with a decimal point (such as 0.22)"};
// Divided by, 0 would gross every amount to 0 without a word. The least
// number above 0 is the lowest allowed.
constexpr TSaneRange Divisors{
    std::numeric_limits<double>::denorm_min(), 1,
    "a rate or fraction above 0 and at most 1 with a decimal point (such as 0.8)"};
constexpr TSaneRange Percentages{0, 100, "a percentage from 0 to 100 (such as 87.5)"};
constexpr TSaneRange Amounts{0, 1e9, "an amount from 0 to 1000000000 (such as 4385 or 54.05)"};
constexpr TSaneRange Years{1900, 2010, "a year from 1900 to 2010 (such as 2001)"};
constexpr TSaneRange DaysInAYear{365, 366, "the days in a year, 365 or 366"};

class TVariaLoader {
public:
  explicit TVariaLoader(const TIniFile& settings) : Values(settings, Section) {}

  void LoadDate(const char* key, TVariaDate& field) const { field = Values.Date(key); }
  void LoadYear(const char* key, TVariaYear& field) const { field = Values.Integer(key, Years); }
  void LoadDays(const char* key, TVariaDays& field) const {
    field = Values.Integer(key, DaysInAYear);
  }
  void LoadRate(const char* key, TVariaRate& field) const { field = Values.Number(key, Rates); }
  void LoadDivisor(const char* key, TVariaDivisor& field) const {
    field = Values.Number(key, Divisors);
  }
  void LoadPercent(const char* key, TVariaPercent& field) const {
    field = Values.Number(key, Percentages);
  }
  void LoadAmount(const char* key, TVariaAmount& field) const {
    field = Values.Number(key, Amounts);
  }
  void LoadText(const char* key, TVariaText& field) const { field = Values.Text(key); }

private:
  TSettingsSection Values;
};

}  // namespace

TVaria::TVaria(const TIniFile& settings) {
  // The file is written dd/mm/yyyy with "/" and ".", whatever the user's own
  // formats are at the time.
  TFormatSettingsScope restore;
  FormatSettings().ShortDateFormat = "dd/MM/yyyy";
  FormatSettings().DateSeparator = '/';
  FormatSettings().DecimalSeparator = '.';
  const TVariaLoader loader(settings);
#define FISCORA_VARIA_LOAD(key, kind) loader.Load##kind(#key, key);
  FISCORA_VARIA_KEYS(FISCORA_VARIA_LOAD)
#undef FISCORA_VARIA_LOAD
  CheckPricesIndex(settings);
}
