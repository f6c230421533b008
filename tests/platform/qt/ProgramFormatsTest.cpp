#include "platform/qt/ProgramFormats.h"

#include <gtest/gtest.h>

#include <cstdlib>

class ProgramFormats : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

TEST_F(ProgramFormats, TheRunUsesSlashThenTheUsersSeparatorAndRestoresTheUsersFormats) {
  TFormatSettings user;
  user.ShortDateFormat = "dddd/MMMM/yyyy/extra";  // longer than 15 characters
  user.DateSeparator = '.';
  user.DecimalSeparator = ',';
  user.TwoDigitYearCenturyWindow = 0;
  FormatSettings() = user;
  {
    TProgramFormats formats(user);
    EXPECT_EQ(FormatSettings().ShortDateFormat, "dd/MM/yyyy");
    EXPECT_EQ(FormatSettings().DateSeparator, '/');  // the settings file's dates read as written
    EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
    EXPECT_EQ(FormatSettings().TwoDigitYearCenturyWindow, 90);
    formats.UseUserDateSeparator();
    EXPECT_EQ(FormatSettings().DateSeparator, '.');
    EXPECT_EQ(FormatSettings().ShortDateFormat, "dd/MM/yyyy");
  }
  EXPECT_EQ(FormatSettings().ShortDateFormat, "dddd/MMMM/yyyy/");
  EXPECT_EQ(FormatSettings().DateSeparator, '.');
  EXPECT_EQ(FormatSettings().DecimalSeparator, ',');
  EXPECT_EQ(FormatSettings().TwoDigitYearCenturyWindow, 90);  // the window stays
}

// A date separator must read back as one: the C locale's blank would save
// dates as "12 05 2000".
TEST_F(ProgramFormats, TheUsersDateSeparatorIsTakenOnlyWhenItIsASlashFullStopOrHyphen) {
  const struct {
    QLocale Locale;
    char Separator;
  } cases[] = {
      {QLocale::c(), '/'},          {QLocale("en_GB"), '/'}, {QLocale("de_DE"), '.'},
      {QLocale("nl_NL"), '-'},      {QLocale("sv_SE"), '-'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserFormatSettings(c.Locale).DateSeparator, c.Separator)
        << c.Locale.name().toStdString();
}

TEST_F(ProgramFormats, TheEnvironmentNamesTheUsersDateSeparator) {
  const struct {
    const char* Value;
    char Separator;
  } cases[] = {{"-", '-'}, {".", '.'}, {" ", '/'}, {"x", '/'}};
  for (const auto& c : cases) {
    setenv("FISCORA_DATE_SEPARATOR", c.Value, 1);
    EXPECT_EQ(UserFormatSettings(QLocale("de_DE")).DateSeparator, c.Separator) << c.Value;
  }
  unsetenv("FISCORA_DATE_SEPARATOR");
}
