/*
 * Checks how the settings file becomes the constants the calculators use, and what happens when it
 * can't. Most tests take the shipped text, change one line, parse it with TIniFile::FromText and
 * construct a TFiscora, which either loads it completely or throws a TSettingsError. The error has
 * to carry the file, key and text found, both as fields and in its message, so that a user can
 * find the line to mend. The rest cover the user's own date and number formats, an engine without
 * settings, and division by a constant that is 0.
 */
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

// The number and date formats are global and one test below changes them without putting them back
// itself, so the fixture holds the scope that does this for every test.
class Constants : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

}  // namespace

TEST_F(Constants, TheShippedFileLoadsWithItsKeysInTableOrder) {
  const TIniFile settings(ShippedPath);
  std::vector<std::string> fileKeys;
  for (const auto& [key, value] : settings.ReadSectionValues("Variables")) fileKeys.push_back(key);
  // The expected names come from the same key list that declares the constants: the macro turns
  // each entry into its quoted name. A key added to that list but not to the file, or the other
  // way round, fails here.
  const std::vector<std::string> tableKeys = {
#define KEY_NAME(key, kind) #key,
      FISCORA_VARIA_KEYS(KEY_NAME)
#undef KEY_NAME
  };
  // Comparing whole lists catches a missing, an extra and a misplaced key alike.
  EXPECT_EQ(fileKeys, tableKeys);

  TFiscora engine(settings);
  const TVaria& v = engine.Varia();
  EXPECT_EQ(v.C3, EncodeDate(2000, 4, 5));
  // Dates are day numbers counted from 30/12/1899, and 36622 is 06/04/2000. Writing the plain
  // number here also checks the count itself, which a comparison through EncodeDate would not.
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

// A value is taken only if its whole text fits its kind. A value read halfway would be far worse
// than a refusal, for instance 1,520 read as 1.
TEST_F(Constants, ABrokenConstantNamesTheFileTheKeyAndTheTextFound) {
  struct Case {
    const char* What;
    std::string Text;
    const char* Key;  // nullptr: the file loads
    const char* Found;
  };
  // An empty replacement deletes the line. A missing key and an empty value are reported alike,
  // with an empty Text. Without its section every key is missing, and C3 is the one named. Only
  // the text constant H2 may be absent or empty, and it then loads as an empty string.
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
  // FromText parses the text it is given and keeps the path only as a name for the error, so no
  // such file is needed.
  const std::string path = "/opt/fiscora/FR2001.INI";
  for (const auto& c : cases) {
    const TIniFile settings = TIniFile::FromText(c.Text, path);
    if (!c.Key) {
      EXPECT_EQ(TFiscora(settings).Varia().H2, "") << c.What;
      continue;
    }
    try {
      TFiscora engine(settings);
      // Records the failure but goes on, so one run shows every row that loaded when it should not
      // have.
      ADD_FAILURE() << c.What << ": loaded";
    } catch (const TSettingsError& e) {
      EXPECT_EQ(e.FileName, path) << c.What;
      EXPECT_EQ(e.Key, c.Key) << c.What;
      EXPECT_EQ(e.Text, c.Found) << c.What;
      EXPECT_THAT(e.what(), HasSubstr(path)) << c.What;
      // The blanks on both sides make sure the whole key is named; without them C3 would also be
      // found in C30.
      EXPECT_THAT(e.what(), HasSubstr(" " + std::string(c.Key) + " ")) << c.What;
      // An empty value can't usefully be quoted, so the message says "no value" for it instead.
      EXPECT_THAT(e.what(), HasSubstr(*c.Found ? "\"" + std::string(c.Found) + "\"" : "no value"))
          << c.What;
    }
  }
}

// A value that converts but makes no sense for its kind computes nonsense
// without a word, so it stops the start as a broken one does.
TEST_F(Constants, AValueOutsideItsKindsRangeOrGivenTwiceIsRefusedNamingKeyAndRule) {
  struct Case {
    const char* What;
    std::string Text;
    const char* Section;
    const char* Key;
    const char* Found;
    const char* Rule;  // a part of the message
  };
  // Rate allows 0 and Divisor does not; the second is for constants that amounts are divided by. A
  // value such as 22 for 22% is outside both.
  const char* const Rate = "a rate or fraction from 0 to 1";
  const char* const Divisor = "a rate or fraction above 0 and at most 1";
  const char* const Amount = "an amount from 0 to 1000000000";
  const char* const Date = "a real date from 01/01/1900 to 31/12/2010";
  const char* const Index = "an index figure from 1 to 1000000000";
  const char* const Once = "where each key may stand only once";
  const char* const OnceASection = "section more than once, where each section may stand only once";
  // For a key given twice the error shows the second one as it was written, so F10 repeated in
  // lower case is reported as f10. For a section given twice there is no single key to blame, and
  // Key and Text are empty. Sections and keys are compared without regard to case, and an empty
  // second section is refused as well. A missing month of the prices index is reported with its
  // year's section.
  const Case cases[] = {
      {"a rate as a percentage", WithLine("C11=0.40", "C11=40"), "Variables", "C11", "40", Rate},
      {"a negative rate", WithLine("C10=0.325", "C10=-0.325"), "Variables", "C10", "-0.325", Rate},
      {"a rate divided by as a percentage", WithLine("C9=0.22", "C9=22"), "Variables", "C9", "22",
       Divisor},
      {"a negative rate divided by", WithLine("C7=0.10", "C7=-0.10"), "Variables", "C7", "-0.10",
       Divisor},
      {"a grossing divisor above 1", WithLine("F11=0.78", "F11=1.78"), "Variables", "F11", "1.78",
       Divisor},
      {"a huge amount", WithLine("F10=28400", "F10=1e300"), "Variables", "F10", "1e300", Amount},
      {"a negative allowance", WithLine("C13=4385", "C13=-4385"), "Variables", "C13", "-4385",
       Amount},
      {"a taper above a hundred percent", WithLine("B59=87.5", "B59=187.5"), "Variables", "B59",
       "187.5", "a percentage from 0 to 100"},
      {"a date before 1900", WithLine("C30=01/01/1900", "C30=31/12/1899"), "Variables", "C30",
       "31/12/1899", Date},
      {"a date after 2010", WithLine("B96=04/09/2001", "B96=01/01/2011"), "Variables", "B96",
       "01/01/2011", Date},
      {"a year far off", WithLine("E6=2001", "E6=2101"), "Variables", "E6", "2101",
       "a year from 1900 to 2010"},
      {"no days in a year", WithLine("E4=365", "E4=0"), "Variables", "E4", "0", "365 or 366"},
      {"a key given twice", WithLine("C9=0.22", "C9=0.22\r\nC9=0.23"), "Variables", "C9", "0.23",
       Once},
      {"a key given twice in another case", WithLine("F10=28400", "F10=28400\r\nf10=28400"),
       "Variables", "f10", "28400", Once},
      {"a month of the prices index missing", WithLine("Jun=97.79", ""), "RPI - 1986", "Jun", "",
       Index},
      {"the last month indexed missing", WithLine("Apr=162.6", ""), "RPI - 1998", "Apr", "", Index},
      {"a month of the prices index at 0", WithLine("Mar=79.44", "Mar=0"), "RPI - 1982", "Mar",
       "0", Index},
      {"a month of the prices index given twice", WithLine("Apr=162.6", "Apr=162.6\r\nApr=126.6"),
       "RPI - 1998", "Apr", "126.6", Once},
      // Which of two sections counts would be a guess too.
      {"a second Variables section", ShippedText() + "[Variables]\r\nC9=0.23\r\n", "Variables", "",
       "", OnceASection},
      {"an empty second one in another case", ShippedText() + "[variables]\r\n", "Variables", "",
       "", OnceASection},
      {"a second year of the prices index",
       WithLine("[RPI - 1991]", "[RPI - 1990]\r\nJan=1\r\n[RPI - 1991]"), "RPI - 1990", "", "",
       OnceASection},
  };
  for (const auto& c : cases) {
    try {
      TFiscora engine(TIniFile::FromText(c.Text, "/opt/fiscora/FR2001.INI"));
      ADD_FAILURE() << c.What << ": loaded";
    } catch (const TSettingsError& e) {
      EXPECT_EQ(e.FileName, "/opt/fiscora/FR2001.INI") << c.What;
      EXPECT_EQ(e.Section, c.Section) << c.What;
      EXPECT_EQ(e.Key, c.Key) << c.What;
      EXPECT_EQ(e.Text, c.Found) << c.What;
      EXPECT_THAT(e.what(), HasSubstr("/opt/fiscora/FR2001.INI")) << c.What;
      // With a key the message reads "C9 in its [Variables]"; for a repeated section no key stands
      // before the section name.
      const std::string where = *c.Key ? " " + std::string(c.Key) + " in its [" : " its [";
      EXPECT_THAT(e.what(), HasSubstr(where + c.Section + "]")) << c.What;
      EXPECT_THAT(e.what(), HasSubstr(c.Rule)) << c.What;
    }
  }
}

// Divided by 0, every amount grossed or converted would be 0 without a word.
TEST_F(Constants, EveryConstantACalculatorDividesByIsAboveZero) {
  const std::string shipped = ShippedText();
  for (const char* key : {"C7", "C8", "C9", "F8", "F11", "F12", "H7", "H11", "E4"}) {
    std::string text = shipped;
    // Searching with the line break in front finds the key only at the start of a line. The 2
    // steps over that break, so it is kept when the line is replaced.
    const std::size_t at = text.find("\r\n" + std::string(key) + "=") + 2;
    const std::size_t end = text.find("\r\n", at);
    text.replace(at, end - at, std::string(key) + "=0");
    try {
      TFiscora engine(TIniFile::FromText(text, "FR2001.INI"));
      ADD_FAILURE() << key << " of 0 loaded";
    } catch (const TSettingsError& e) {
      EXPECT_EQ(e.Key, key);
      EXPECT_EQ(e.Text, "0");
      // E4 is a number of days and has its own rule, 365 or 366, so the wording about fractions
      // doesn't apply to it.
      if (std::string(key) != "E4") {
        EXPECT_THAT(e.what(), HasSubstr("where a rate or fraction above 0 and at most 1 with a "
                                        "decimal point (such as 0.8) is expected"));
      }
    }
  }
  std::string text = shipped;
  // The limit is 0 itself, not some small minimum: even a millionth still loads. The 7 is the
  // length of "F8=0.80".
  text.replace(text.find("F8=0.80"), 7, "F8=0.000001");
  EXPECT_DOUBLE_EQ(TFiscora(TIniFile::FromText(text, "FR2001.INI")).Varia().F8, 0.000001);
}

// All the changes go into one text that must load as a whole: 1 for a constant divided by, 0 for a
// plain rate, the largest amount and the last date. May 1998 lies after April 1998, the last month
// the index needs, so it may be missing.
TEST_F(Constants, TheEndsOfEachRangeAndMonthsNeverIndexedLoad) {
  std::string text = ShippedText();
  // Matches a whole line by the breaks around it and replaces only what is between them, so the
  // lines before and after stay separate. Each call works on the text left by the one before.
  const auto change = [&text](const std::string& line, const std::string& replacement) {
    text.replace(text.find("\r\n" + line + "\r\n") + 2, line.size(), replacement);
  };
  change("C9=0.22", "C9=1");
  change("C10=0.325", "C10=0");
  change("F10=28400", "F10=1000000000");
  change("B96=04/09/2001", "B96=31/12/2010");
  change("May=163.5", "; May 1998 is never indexed");
  const TFiscora engine(TIniFile::FromText(text, "FR2001.INI"));
  EXPECT_EQ(engine.Varia().C9, 1);
  EXPECT_EQ(engine.Varia().C10, 0);
  EXPECT_EQ(engine.Varia().F10, 1e9);
  EXPECT_EQ(engine.Varia().B96, EncodeDate(2010, 12, 31));
}

TEST_F(Constants, AHugeValueIsQuotedShort) {
  // A million digits, then a zero byte and an x that stops it being a number. The zero byte is
  // built with a count because a plain literal would end at it.
  const std::string huge = "0." + std::string(1'000'000, '2') + std::string(1, '\0') + "x";
  try {
    TFiscora engine(TIniFile::FromText(WithLine("C9=0.22", "C9=" + huge), "FR2001.INI"));
    FAIL();
  } catch (const TSettingsError& e) {
    EXPECT_EQ(e.Key, "C9");
    EXPECT_THAT(e.what(), HasSubstr(" C9 "));
    // The quote keeps the first 60 characters, here "0." and 58 digits, and then adds three dots.
    EXPECT_THAT(e.what(), HasSubstr("\"0." + std::string(58, '2') + "...\""));
    EXPECT_LT(std::string(e.what()).size(), 300u);
  }
}

TEST_F(Constants, LoadingIgnoresTheUsersOwnFormatsAndPutsThemBack) {
  TFormatSettings& formats = FormatSettings();
  // Each setting would spoil the load if it were used: read month first, 06/04/2000 becomes 4
  // June, the separator is not the file's slash, and 0.325 has no decimal comma.
  formats.ShortDateFormat = "MM/dd/yyyy";
  formats.DateSeparator = '-';
  formats.DecimalSeparator = ',';
  // A copy of the changed settings, whereas formats refers to the live ones, so the two can be
  // compared after loading.
  const TFormatSettings users = formats;

  const TFiscora engine(TIniFile{ShippedPath});
  EXPECT_EQ(engine.Varia().C4, 36622);
  EXPECT_EQ(engine.Varia().E56, EncodeDate(1982, 3, 31));
  EXPECT_DOUBLE_EQ(engine.Varia().C10, 0.325);

  // A load that fails must put the user's formats back too, even though it leaves by an exception.
  EXPECT_THROW(TFiscora{TIniFile::FromText(WithLine("C9=0.22", "C9=x"))}, TSettingsError);
  EXPECT_EQ(formats.ShortDateFormat, users.ShortDateFormat);
  EXPECT_EQ(formats.DateSeparator, users.DateSeparator);
  EXPECT_EQ(formats.DecimalSeparator, users.DecimalSeparator);
}

TEST_F(Constants, WithoutASettingsFileEveryConstantIsZeroAndDividingByOneGivesZero) {
  const TFiscora engine;
  const TVaria& v = engine.Varia();
// Joins TVaria and the kind to get the constant's type, whose empty value is 0 or, for text, an
// empty string. Going through the key list covers constants added later without a change here.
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
  // With a constant of 0 the answer is 0 for a positive, a negative and a zero amount, where plain
  // division would give an infinity or, for 0 / 0, no number at all. Otherwise it is ordinary
  // division: 100 / 0.8 = 125, and the sign is kept.
  const Case cases[] = {
      {100, 0.8, 125}, {-78, 0.78, -100}, {0, 0.9, 0}, {5, 0, 0}, {-5, 0, 0}, {0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(DivideByConstant(c.Value, c.Constant), c.Result)
        << c.Value << " / " << c.Constant;
}
