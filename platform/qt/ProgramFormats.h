// The process-wide formats of a run. The user's own come from the system
// locale; while the program runs, dates are "dd/MM/yyyy" with the user's
// separator, the decimal separator is "." and two-digit years fall in the
// hundred years that begin 90 years ago. The user's formats come back at
// exit, the short date format cut to 15 characters as it was saved.
#pragma once

#include "platform/core/FormatSettings.h"

#include <QLocale>

// The environment variable FISCORA_DATE_SEPARATOR, when set to one
// character, stands in for the locale's date separator. Only "/", "." and
// "-" are taken; any other separator (the C locale's is a blank) gives "/",
// so a saved date always reads back as a date.
TFormatSettings UserFormatSettings(const QLocale& locale = QLocale::system());

class TProgramFormats {
public:
  // Sets the program's formats with "/" as the date separator, the one the
  // settings file's dates are written with.
  explicit TProgramFormats(const TFormatSettings& user);
  ~TProgramFormats();
  TProgramFormats(const TProgramFormats&) = delete;
  TProgramFormats& operator=(const TProgramFormats&) = delete;

  // From here on dates are typed and shown with the user's separator.
  void UseUserDateSeparator();

private:
  TFormatSettings Saved;
};
