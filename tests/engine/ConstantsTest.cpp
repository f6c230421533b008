#include "EngineFixture.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "engine/TSettingsError.h"
#include "engine/TVaria.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TIniFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

class Constants : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

}  // namespace

TEST_F(Constants, TheShippedFileLoadsWithItsKeysInTableOrder) {
  const TIniFile settings(ShippedPath);
  std::vector<std::string> fileKeys;
  for (const auto& [key, value] : settings.ReadSectionValues("Variables")) fileKeys.push_back(key);
  const std::vector<std::string> tableKeys = {
#define KEY_NAME(key, kind) #key,
      FISCORA_VARIA_KEYS(KEY_NAME)
#undef KEY_NAME
  };
  EXPECT_EQ(fileKeys, tableKeys);

  TFiscora engine(settings);
  const TVaria& v = engine.Varia();
  EXPECT_EQ(v.C3, EncodeDate(2000, 4, 5));
  EXPECT_EQ(v.C4, 36622);
  EXPECT_EQ(v.C30, EncodeDate(1900, 1, 1));
  EXPECT_EQ(v.D74, EncodeDate(2001, 6, 3));
  EXPECT_EQ(v.E4, 365);
  EXPECT_EQ(v.E6, 2001);
  EXPECT_EQ(v.H2, "2001-02");
  EXPECT_DOUBLE_EQ(v.C7, 0.10);
  EXPECT_DOUBLE_EQ(v.C9, 0.22);
  EXPECT_DOUBLE_EQ(v.F10, 28400);
  EXPECT_DOUBLE_EQ(v.F44, 0.333333333333);
  EXPECT_DOUBLE_EQ(v.B59, 87.5);
  EXPECT_DOUBLE_EQ(v.F82, 200);
}

TEST_F(Constants, ABrokenConstantNamesTheFileTheKeyAndTheTextFound) {
  struct Case {
    const char* What;
    std::string Text;
    const char* Key;  // nullptr: the file loads
    const char* Found;
  };
  const Case cases[] = {
      {"a key deleted", WithLine("F10=28400", ""), "F10", ""},
      {"a thousands comma", WithLine("F7=1520", "F7=1,520"), "F7", "1,520"},
      {"a decimal comma", WithLine("C9=0.22", "C9=0,22"), "C9", "0,22"},
      {"another date separator", WithLine("C4=06/04/2000", "C4=06.04.2000"), "C4", "06.04.2000"},
      // Dates have the whole dd/mm/yyyy form: nothing is filled in from today.
      {"a date without its year", WithLine("C4=06/04/2000", "C4=06/04"), "C4", "06/04"},
      {"a two-digit year", WithLine("C4=06/04/2000", "C4=06/04/00"), "C4", "06/04/00"},
      {"a one-digit day", WithLine("C4=06/04/2000", "C4=6/04/2000"), "C4", "6/04/2000"},
      {"a blank inside", WithLine("C4=06/04/2000", "C4=06/ 4/2000"), "C4", "06/ 4/2000"},
      {"no such day", WithLine("E60=17/03/1998", "E60=30/02/1998"), "E60", "30/02/1998"},
      {"a fraction for a whole number", WithLine("E4=365", "E4=365.0"), "E4", "365.0"},
      {"an empty date", WithLine("C21=05/04/1935", "C21="), "C21", ""},
      {"no Variables section", WithLine("[Variables]", "[Constants]"), "C3", ""},
      {"an empty text", WithLine("H2=2001-02", "H2="), nullptr, ""},
      {"no text key", WithLine("H2=2001-02", ""), nullptr, ""},
  };
  const std::string path = "/opt/fiscora/FR2001.INI";
  for (const auto& c : cases) {
    const TIniFile settings = TIniFile::FromText(c.Text, path);
    if (!c.Key) {
      EXPECT_EQ(TFiscora(settings).Varia().H2, "") << c.What;
      continue;
    }
    try {
      TFiscora engine(settings);
      ADD_FAILURE() << c.What << ": loaded";
    } catch (const TSettingsError& e) {
      EXPECT_EQ(e.FileName, path) << c.What;
      EXPECT_EQ(e.Key, c.Key) << c.What;
      EXPECT_EQ(e.Text, c.Found) << c.What;
      EXPECT_THAT(e.what(), HasSubstr(path)) << c.What;
      EXPECT_THAT(e.what(), HasSubstr(" " + std::string(c.Key) + " ")) << c.What;
      EXPECT_THAT(e.what(), HasSubstr(*c.Found ? "\"" + std::string(c.Found) + "\"" : "no value"))
          << c.What;
    }
  }
}

TEST_F(Constants, AHugeValueIsQuotedShort) {
  const std::string huge = "0." + std::string(1'000'000, '2') + std::string(1, '\0') + "x";
  try {
    TFiscora engine(TIniFile::FromText(WithLine("C9=0.22", "C9=" + huge), "FR2001.INI"));
    FAIL();
  } catch (const TSettingsError& e) {
    EXPECT_EQ(e.Key, "C9");
    EXPECT_THAT(e.what(), HasSubstr(" C9 "));
    EXPECT_THAT(e.what(), HasSubstr("\"0." + std::string(58, '2') + "...\""));
    EXPECT_LT(std::string(e.what()).size(), 300u);
  }
}

TEST_F(Constants, LoadingIgnoresTheUsersOwnFormatsAndPutsThemBack) {
  TFormatSettings& formats = FormatSettings();
  formats.ShortDateFormat = "MM/dd/yyyy";
  formats.DateSeparator = '-';
  formats.DecimalSeparator = ',';
  const TFormatSettings users = formats;

  const TFiscora engine(TIniFile{ShippedPath});
  EXPECT_EQ(engine.Varia().C4, 36622);
  EXPECT_EQ(engine.Varia().E56, EncodeDate(1982, 3, 31));
  EXPECT_DOUBLE_EQ(engine.Varia().C10, 0.325);

  EXPECT_THROW(TFiscora{TIniFile::FromText(WithLine("C9=0.22", "C9=x"))}, TSettingsError);
  EXPECT_EQ(formats.ShortDateFormat, users.ShortDateFormat);
  EXPECT_EQ(formats.DateSeparator, users.DateSeparator);
  EXPECT_EQ(formats.DecimalSeparator, users.DecimalSeparator);
}

TEST_F(Constants, WithoutASettingsFileEveryConstantIsZeroAndDividingByOneGivesZero) {
  const TFiscora engine;
  const TVaria& v = engine.Varia();
#define EXPECT_EMPTY(key, kind) EXPECT_EQ(v.key, TVaria##kind{}) << #key;
  FISCORA_VARIA_KEYS(EXPECT_EMPTY)
#undef EXPECT_EMPTY
  EXPECT_EQ(DivideByConstant(1000, v.F11), 0);
  EXPECT_EQ(DivideByConstant(0, v.H7), 0);
}

TEST(DivideByConstant, AZeroConstantGivesZeroAndAnyOtherDivides) {
  struct Case {
    double Value, Constant, Result;
  };
  const Case cases[] = {
      {100, 0.8, 125}, {-78, 0.78, -100}, {0, 0.9, 0}, {5, 0, 0}, {-5, 0, 0}, {0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(DivideByConstant(c.Value, c.Constant), c.Result)
        << c.Value << " / " << c.Constant;
}
