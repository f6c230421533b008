#include "TVaria.h"

#include "engine/TSettingsError.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TIniFile.h"

namespace {

constexpr const char* Section = "Variables";

// Only the whole form: the lenient reading would make "06/04" this year's
// 6 April and "6/4/00" a year of the century window.
bool IsFullDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

class TVariaLoader {
public:
  explicit TVariaLoader(const TIniFile& settings)
      : FileName(settings.FileName()), Values(settings.ReadSectionValues(Section)) {}

  void LoadDate(const char* key, TVariaDate& field) {
    const std::string text = Read(key);
    if (!IsFullDate(text) || !TryStrToDate(text, field))
      Fail(key, text, "a date written dd/mm/yyyy (such as 06/04/2000)");
  }
  void LoadInteger(const char* key, TVariaInteger& field) {
    const std::string text = Read(key);
    if (!TryStrToInt(text, field)) Fail(key, text, "a whole number (such as 365)");
  }
  void LoadNumber(const char* key, TVariaNumber& field) {
    const std::string text = Read(key);
    if (!TryStrToFloat(text, field))
      Fail(key, text, "a number with a decimal point (such as 0.22)");
  }
  void LoadText(const char* key, TVariaText& field) { field = Read(key); }

private:
  // A missing key reads as empty text, which only the text kind accepts.
  std::string Read(const char* key) const {
    for (const auto& [name, value] : Values)
      if (SameText(name, key)) return value;
    return "";
  }

  [[noreturn]] void Fail(const char* key, const std::string& text, const char* expected) const {
    throw TSettingsError(FileName, key, text, expected);
  }

  std::string FileName;
  TIniFile::TKeyValues Values;  // read once, not once a key
};

}  // namespace

TVaria::TVaria(const TIniFile& settings) {
  // The file is written dd/mm/yyyy with "/" and ".", whatever the user's own
  // formats are at the time.
  TFormatSettingsScope restore;
  FormatSettings().ShortDateFormat = "dd/MM/yyyy";
  FormatSettings().DateSeparator = '/';
  FormatSettings().DecimalSeparator = '.';
  TVariaLoader loader(settings);
#define FISCORA_VARIA_LOAD(key, kind) loader.Load##kind(#key, key);
  FISCORA_VARIA_KEYS(FISCORA_VARIA_LOAD)
#undef FISCORA_VARIA_LOAD
}
