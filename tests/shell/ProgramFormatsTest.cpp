#include "shell/ProgramFormats.h"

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

TEST_F(ProgramFormats, TheEnvironmentNamesTheUsersDateSeparator) {
  setenv("FISCORA_DATE_SEPARATOR", "-", 1);
  EXPECT_EQ(UserFormatSettings().DateSeparator, '-');
  unsetenv("FISCORA_DATE_SEPARATOR");
}
