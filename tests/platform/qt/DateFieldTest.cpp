// Date and picture entry fields: the text they hand the model.
#include "QtApplication.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/DateText.h"
#include "platform/qt/TDateField.h"

#include <QTest>

namespace {

class DateField : public QtTest {};

}  // namespace

TEST(DateText, ATwoDigitYearIsWidenedFromTheEpoch) {
  const struct {
    int Year, Epoch, Widened;
  } cases[] = {
      {10, PageDateEpoch, 1910},     {45, PageDateEpoch, 1945},    {99, PageDateEpoch, 1999},
      {0, PageDateEpoch, 2000},      {9, PageDateEpoch, 2009},     {45, MiniCalcDateEpoch, 2045},
      {99, MiniCalcDateEpoch, 2099}, {0, MiniCalcDateEpoch, 2000},
  };
  for (const auto& c : cases) EXPECT_EQ(WidenYear(c.Year, c.Epoch), c.Widened) << c.Year;
}

TEST(DateText, AFieldHandsOnAWholeDateOrWhatItShows) {
  const struct {
    const char* Shown;
    int Epoch;
    const char* Text;
  } cases[] = {
      {"  /  /    ", PageDateEpoch, ""},
      {"12/05/1945", PageDateEpoch, "12/05/1945"},
      {"12/05/45  ", PageDateEpoch, "12/05/1945"},
      {"12/05/05  ", PageDateEpoch, "12/05/2005"},
      {"12/05/45  ", MiniCalcDateEpoch, "12/05/2045"},
      {"1 /2 /45  ", PageDateEpoch, "01/02/1945"},
      {" 1/ 2/2001", PageDateEpoch, "01/02/2001"},
      {"12/05/    ", PageDateEpoch, "12/05/    "},  // unfinished: as shown, for the review
      {"31/02/2000", PageDateEpoch, "31/02/2000"},  // no such day: as shown
      {"12/05/194 ", PageDateEpoch, "12/05/194 "},
      {"  /05/1945", PageDateEpoch, "  /05/1945"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompleteDateText(c.Shown, c.Epoch), c.Text) << c.Shown;
}

TEST_F(DateField, TypedDigitsFillThePictureAndTheYearIsWidened) {
  const struct {
    const char* Typed;
    int Epoch;
    const char* Text;
  } cases[] = {
      {"010245", PageDateEpoch, "01/02/1945"}, {"01022001", PageDateEpoch, "01/02/2001"},
      {"1/2/03", PageDateEpoch, "01/02/2003"}, {"010245", MiniCalcDateEpoch, "01/02/2045"},
      {"0102", PageDateEpoch, "01/02/    "},   {"", PageDateEpoch, ""},
  };
  for (const auto& c : cases) {
    TDateField field(c.Epoch);
    field.setCursorPosition(0);
    QTest::keyClicks(&field, c.Typed);
    EXPECT_EQ(field.Text(), c.Text) << c.Typed;
  }
}

TEST_F(DateField, TheUsersSeparatorStandsInThePicture) {
  TFormatSettingsScope scope;
  FormatSettings().DateSeparator = '.';
  TDateField field;
  field.SetText("24.12.1999");
  EXPECT_EQ(field.Text(), "24.12.1999");
  field.clear();
  field.setCursorPosition(0);
  QTest::keyClicks(&field, "241299");
  EXPECT_EQ(field.Text(), "24.12.1999");
}

TEST_F(DateField, AModelDateShowsAsItIsAndABlankOneAsNothing) {
  TDateField field;
  field.SetText("05/04/2001");
  EXPECT_EQ(field.displayText(), "05/04/2001");
  field.SetText("  /  /    ");
  EXPECT_EQ(field.Text(), "");
  field.SetText("");
  EXPECT_EQ(field.Text(), "");
}

TEST_F(DateField, APictureFieldKeepsItsBlanksAndUpperCase) {
  TPictureField field("!! 99 99 99 !");
  field.setCursorPosition(0);
  QTest::keyClicks(&field, "ab123456c");
  EXPECT_EQ(field.Text(), "AB 12 34 56 C");
  field.clear();
  EXPECT_EQ(field.Text(), "");
  field.setCursorPosition(0);
  QTest::keyClicks(&field, "ab");
  EXPECT_EQ(field.Text(), "AB           ");
}
