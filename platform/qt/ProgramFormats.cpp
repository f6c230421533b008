#include "ProgramFormats.h"

#include <string_view>

namespace {

constexpr std::size_t SavedFormatLength = 15;

bool IsDateSeparator(char c) {
  return std::string_view("/.-").find(c) != std::string_view::npos;
}

// The locale's short date format in our notation: "/" stands for the
// separator, which is the first character that is no date letter.
void ReadLocaleDateFormat(const QLocale& locale, TFormatSettings& formats) {
  const std::string format = locale.dateFormat(QLocale::ShortFormat).toStdString();
  const std::size_t at = format.find_first_not_of("dMy");
  if (at == std::string::npos) {
    formats.ShortDateFormat = format;
    return;
  }
  formats.DateSeparator = format[at];
  std::string ours = format;
  for (char& c : ours)
    if (c == formats.DateSeparator) c = '/';
  formats.ShortDateFormat = ours;
}

}  // namespace

TFormatSettings UserFormatSettings(const QLocale& locale) {
  TFormatSettings formats;
  ReadLocaleDateFormat(locale, formats);
  const QString point = locale.decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80)
    formats.DecimalSeparator = char(point[0].unicode());
  const QByteArray separator = qgetenv("FISCORA_DATE_SEPARATOR");
  if (separator.size() == 1) formats.DateSeparator = separator[0];
  if (!IsDateSeparator(formats.DateSeparator)) formats.DateSeparator = '/';
  return formats;
}

TProgramFormats::TProgramFormats(const TFormatSettings& user) : Saved(user) {
  Saved.ShortDateFormat = Saved.ShortDateFormat.substr(0, SavedFormatLength);
  TFormatSettings& formats = FormatSettings();
  formats.DateSeparator = '/';
  formats.ShortDateFormat = "dd/MM/yyyy";
  formats.DecimalSeparator = '.';
  formats.TwoDigitYearCenturyWindow = 90;
}

TProgramFormats::~TProgramFormats() {
  TFormatSettings& formats = FormatSettings();
  formats.DateSeparator = Saved.DateSeparator;
  formats.ShortDateFormat = Saved.ShortDateFormat;
  formats.DecimalSeparator = Saved.DecimalSeparator;
}

void TProgramFormats::UseUserDateSeparator() {
  FormatSettings().DateSeparator = Saved.DateSeparator;
}
