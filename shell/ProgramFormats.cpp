#include "ProgramFormats.h"

#include <QLocale>

namespace {

constexpr std::size_t SavedFormatLength = 15;

// The locale's short date format in our notation: "/" stands for the
// separator, which is the first character that is no date letter.
void ReadLocaleDateFormat(TFormatSettings& formats) {
  const std::string format = QLocale::system().dateFormat(QLocale::ShortFormat).toStdString();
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

TFormatSettings UserFormatSettings() {
  TFormatSettings formats;
  ReadLocaleDateFormat(formats);
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80)
    formats.DecimalSeparator = char(point[0].unicode());
  const QByteArray separator = qgetenv("FISCORA_DATE_SEPARATOR");
  if (separator.size() == 1) formats.DateSeparator = separator[0];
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
