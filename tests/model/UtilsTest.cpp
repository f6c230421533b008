/*
 * Checks the shared helpers for dates, stored multi-line texts, text replacement and small
 * lookups, largely through tables of inputs and expected results. The date tests change the
 * separator in the shared format settings, so every test runs in a fixture that holds a settings
 * scope for its duration. The text tests write through TLineWriter into a string and read it back
 * through TLineReader, or feed the reader hand-made bytes, which pins down both the stored layout
 * and the place where reading stops.
 */
#include "model/Utils.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TConvertError.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <sstream>

class Utils : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

TEST_F(Utils, IsValidDate) {
  struct Case {
    const char* Text;
    bool Valid;
  };
  // The leap rule decides two rows: 2000 divides by 400 and has a 29 February, 2001 has none.
  // One-digit days and months and two-digit years pass; 30/12/1899 is refused although it is a
  // real day.
  const Case cases[] = {
      {"", false},           {"30/12/1899", false}, {"29/02/2001", false}, {"29/02/2000", true},
      {"  /  /    ", false}, {"  /  /  ", false},   {"00/00/0000", false}, {"6/4/2000", true},
      {"06/04/00", true},    {"31/04/2001", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidDate(c.Text), c.Valid) << c.Text;
  // The separator is looked up at the call, so from here the same leap day passes with dashes and
  // fails with slashes.
  FormatSettings().DateSeparator = '-';
  EXPECT_FALSE(IsValidDate("  -  -    "));
  EXPECT_TRUE(IsValidDate("29-02-2000"));
  EXPECT_FALSE(IsValidDate("29/02/2000"));
}

TEST_F(Utils, NormaliseDate) {
  struct Case {
    char Separator;
    const char* Text;
    int Pivot;
    const char* Result;
  };
  // A two-digit year below the pivot falls in the 2000s, otherwise in the 1900s: with Pivot20, 19
  // gives 2019 and 20 gives 1920; with Pivot1, 00 gives 2000 and 01 gives 1901.
  const Case cases[] = {
      {'/', "05.04.2001", Pivot1, "05/04/2001"},  {'/', "05.04.2001", Pivot20, "05/04/2001"},
      {'/', "05/04/01", Pivot20, "05/04/2001"},   {'/', "05/04/01", Pivot1, "05/04/1901"},
      {'/', "05/04/00", Pivot1, "05/04/2000"},    {'/', "05/04/19", Pivot20, "05/04/2019"},
      {'/', "05/04/20", Pivot20, "05/04/1920"},   {'/', "1/1", Pivot1, "  /  /    "},
      {'/', "", Pivot20, "  /  /    "},          {'.', "05/04/2001", Pivot1, "05.04.2001"},
      {'.', "05/04/99", Pivot1, "05.04.1999"},    {'.', "  /  /    ", Pivot1, "  .  .    "},
      {'/', "05/04/2001 and more", Pivot1, "05/04/2001 and more"},
      {'/', "  .  .  ", Pivot1, "  /  /    "},  // the blank picture of two-digit years
  };
  for (const auto& c : cases) {
    FormatSettings().DateSeparator = c.Separator;
    EXPECT_EQ(NormaliseDate(c.Text, c.Pivot), c.Result) << c.Text;
  }
  FormatSettings().DateSeparator = '/';
  EXPECT_THROW(NormaliseDate("05/04/", Pivot1), TConvertError);  // six characters, no year
  EXPECT_THROW(NormaliseDate("05/04/ab", Pivot1), TConvertError);
}

TEST_F(Utils, MultiLineTextsRoundTrip) {
  // A last line that itself ends in \xFF is stored with a second one behind it, and reading takes
  // off just one, so it comes back exact.
  const TStringList texts[] = {{}, {"one"}, {"one", "two", "three"}, {"", ""}, {"ends in \xFF"}};
  for (const auto& text : texts) {
    std::string out;
    TLineWriter writer(out);
    WriteStringList(writer, text);
    // The extra line proves that reading consumes the text and its end marker but nothing after
    // them.
    const std::string bytes = out + "next\r\n";
    TLineReader reader(bytes);
    TStringList back{"stale"};
    ReadStringList(reader, back, 7.0);
    EXPECT_EQ(back, text) << out;
    EXPECT_EQ(reader.ReadLine(), "next");
  }
  std::string out;
  TLineWriter writer(out);
  WriteStringList(writer, {"a", "b", "c"});
  // The marker sits on the end of the last line, before its line break, and not on a line of its
  // own.
  EXPECT_EQ(out, "a\r\nb\r\nc\xFF\r\n");
}

TEST_F(Utils, ALineEndingInTheMarkerCannotEndTheTextEarly) {
  std::string out;
  TLineWriter writer(out);
  WriteStringList(writer, {"ends in \xFF", "x"});
  const std::string bytes = out;
  TLineReader reader(bytes);
  TStringList back;
  ReadStringList(reader, back, 7.0);
  // Inside a text, a line ending in \xFF would look like the end, so it gains a trailing space and
  // does not round-trip exactly.
  EXPECT_EQ(back, (TStringList{"ends in \xFF ", "x"}));
  EXPECT_TRUE(reader.AtEof());
}

TEST_F(Utils, OldFilesEndMultiLineTextsWithAQuestionMark) {
  TLineReader reader("line one\r\nwhy?\r\n?\r\nnext\r\n");
  TStringList list;
  ReadStringList(reader, list, 3.0);
  // In this older format the final question mark of "why?" is taken as the end marker and lost;
  // the lone "?" that follows is then an empty text.
  EXPECT_EQ(list, (TStringList{"line one", "why"}));
  ReadStringList(reader, list, 3.0);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(reader.ReadLine(), "next");
}

// A text of one empty line is written as an empty text is, and so reads
// back empty; an empty line before others is kept.
TEST_F(Utils, AnEmptyTextReadsBackWithNoLines) {
  const struct {
    const char* Bytes;
    TStringList Text;
  } cases[] = {
      {"\xFF\r\n", {}},
      {"\r\n\xFF\r\n", {"", ""}},
      {"\r\nx\xFF\r\n", {"", "x"}},
  };
  for (const auto& c : cases) {
    TLineReader reader(c.Bytes);
    TStringList list{"stale"};
    ReadStringList(reader, list, 7.0);
    EXPECT_EQ(list, c.Text) << c.Bytes;
  }
}

TEST_F(Utils, AMultiLineTextAlwaysEndsAtTheEndOfTheFile) {
  // Without a marker the end of the file is an error, whether nothing, whole lines or an
  // unfinished line came before it.
  for (const char* bytes : {"", "one\r\ntwo\r\n", "one"}) {
    TLineReader reader(bytes);
    TStringList list;
    EXPECT_THROW(ReadStringList(reader, list, 7.0), TInOutError) << bytes;
  }
}

TEST_F(Utils, ReplaceAllNoCase) {
  struct Case {
    const char* Pattern;
    const char* Text;
    const char* Replacement;
    const char* Result;
  };
  // Restarting the search lets a replacement form a new match: "aaaa" shrinks to "aaa", "aa" and
  // "a", and "aabb" loses its inner "ab", then the "ab" that this brings together.
  const Case cases[] = {
      {"xvname", "Dear XVNAME", "Ann", "Dear Ann"},
      {"aa", "aaaa", "a", "a"},  // every search starts again from the start
      {".html", "./IDD_Income.HTML", "", "./IDD_Income"},
      {"", "unchanged", "x", "unchanged"},
      {"xv", "xv and XV", "[xv]", "[xv] and [xv]"},  // would never end: one pass
      {"ab", "aabb", "", ""},
      {"\xE9", "caf\xE9 CAF\xC9", "e", "cafe CAF\xC9"},  // only a to z fold
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceAllNoCase(c.Pattern, c.Text, c.Replacement), c.Result) << c.Text;
}

TEST_F(Utils, SmallHelpers) {
  EXPECT_STREQ(BoolText(1), "true");
  // Only 1 counts as true; other nonzero values do not.
  EXPECT_STREQ(BoolText(2), "false");
  EXPECT_STREQ(BoolText(0), "false");
  EXPECT_EQ(MinDouble(2, 2), 2);
  EXPECT_EQ(MaxDouble(2, 2), 2);
  EXPECT_EQ(MinDouble(1, 2), 1);
  EXPECT_EQ(MaxDouble(1, 2), 2);
  EXPECT_EQ(MaritalStatusName(4), "Widowed");
  EXPECT_EQ(MaritalStatusName(5), "");
  EXPECT_EQ(MaritalStatusName(-1), "");
}
