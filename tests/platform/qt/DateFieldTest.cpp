// Date and picture entry fields: the text they hand the model.
#include "QtApplication.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/DateText.h"
#include "platform/qt/TDateField.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class DateField : public QtTest {};

}  // namespace

TEST(DateText, ATwoDigitYearIsWidenedFromTheEpoch) {
  // The cases mark the ends of both hundred-year spans: with PageDateEpoch 10 is 1910 and 9 is
  // 2009, with MiniCalcDateEpoch 0 is 2000 and 99 is 2099.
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
  // The shown text has a fixed ten places, with blanks where nothing was typed. A real date comes
  // back with two-digit day and month and a four-digit year, so "1 /2 /45  " gives "01/02/1945".
  // Anything else comes back unchanged, blanks included, except that the bare picture gives an
  // empty string.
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

TEST(DateText, OnlyTheBlankPictureOrARealDateIsAccepted) {
  // An empty field counts as accepted, so a date can be left out. A two-digit year passes because
  // it can be widened, while three digits, as in "194 ", do not. 2000 was a leap year and 2001 was
  // not, which decides the two 29 February cases.
  const struct {
    const char* Shown;
    bool Accepted;
  } cases[] = {
      {"  /  /    ", true},  {"", true},            {"29/02/2000", true}, {"31/12/1999", true},
      {"12/05/45  ", true},  {"31/02/2001", false}, {"29/02/2001", false}, {"00/01/2000", false},
      {"99/99/9999", false}, {"12/13/2000", false}, {"12/05/    ", false}, {"  /05/1945", false},
      {"12/05/194 ", false}, {"01/01/0000", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsAcceptedDate(c.Shown, PageDateEpoch), c.Accepted) << c.Shown;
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
  // The separator is set before the field is built; nothing here tells what a field already open
  // would do.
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
  // The bare picture and the empty string both read back as empty, so the model gets one form of
  // "no date".
  field.SetText("  /  /    ");
  EXPECT_EQ(field.Text(), "");
  field.SetText("");
  EXPECT_EQ(field.Text(), "");
}

TEST_F(DateField, APictureFieldKeepsItsBlanksAndUpperCase) {
  // In this picture "!" is a place for one character, put in upper case. In Qt's own input masks
  // the same sign means the end of case conversion, so the picture cannot serve as a mask
  // unchanged.
  TPictureField field("!! 99 99 99 !");
  field.setCursorPosition(0);
  QTest::keyClicks(&field, "ab123456c");
  EXPECT_EQ(field.Text(), "AB 12 34 56 C");
  field.clear();
  EXPECT_EQ(field.Text(), "");
  field.setCursorPosition(0);
  QTest::keyClicks(&field, "ab");
  // A half-filled picture keeps its length of 13, with blanks in the open places; only a wholly
  // empty one reads as "".
  EXPECT_EQ(field.Text(), "AB           ");
}

// The mask would put the cursor where the click fell, and digits typed past
// the last blank go nowhere.
TEST_F(DateField, AnEmptyFieldIsTypedFromItsStartWhereverItWasClicked) {
  TDateField field;
  field.resize(120, 24);
  field.show();
  QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 3, field.height() / 2));
  QTest::keyClicks(&field, "12052000");
  EXPECT_EQ(field.Text(), "12/05/2000");

  // A date already there keeps the place clicked: the year is typed over.
  QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(1, field.height() / 2));
  // Where a click lands in the text depends on the font, so the two positions are compared with
  // each other and not with fixed numbers.
  const int start = field.cursorPosition();
  QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 3, field.height() / 2));
  EXPECT_GT(field.cursorPosition(), start);
}

TEST_F(DateField, LeavingWithNoRealDateMarksTheFieldUntilADateIsThere) {
  QWidget window;
  auto* field = new TDateField(PageDateEpoch, &window);
  auto* other = new QLineEdit(&window);
  other->move(0, 40);
  field->setToolTip("Enter the date you married");
  int edits = 0;
  QObject::connect(field, &TDateField::Edited, [&] { ++edits; });
  window.show();
  window.activateWindow();
  // Focus changes reach the fields only in an active window; without this wait the check made on
  // leaving might not run.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  field->setFocus();
  QTest::keyClicks(field, "31022001");
  EXPECT_EQ(edits, 0);  // no keystroke made a date
  // Taking the focus away is what sets the mark. The warning takes the place of the field's own
  // tool tip, which has to be kept so that it can come back.
  other->setFocus();
  EXPECT_TRUE(field->IsMarked());
  EXPECT_FALSE(field->IsAccepted());
  EXPECT_EQ(field->toolTip(), "Not a valid date");
  EXPECT_FALSE(field->styleSheet().isEmpty());

  field->setFocus();
  // Typing from the start overwrites the day in place. The first key turns 31 into 21, which
  // already makes a real date, so Edited is sent for each of the two keys.
  field->setCursorPosition(0);
  QTest::keyClicks(field, "28");
  EXPECT_EQ(edits, 2);  // "21/02/2001", then "28/02/2001"
  // The mark goes while the field still has the focus, as soon as the text is a real date.
  EXPECT_FALSE(field->IsMarked());
  EXPECT_EQ(field->toolTip(), "Enter the date you married");
  EXPECT_TRUE(field->styleSheet().isEmpty());
  EXPECT_EQ(field->Text(), "28/02/2001");
}

TEST_F(DateField, TheCalendarDropsOnTheFieldsDateAndTypesTheDayChosen) {
  TDateField field(PageDateEpoch);
  // The spy listens before SetText is called, so the single signal counted at the end also shows
  // that setting the text from code sends no Edited.
  QSignalSpy edits(&field, &TDateField::Edited);
  field.SetText("12/05/1945");
  field.show();
  QTest::keyClick(&field, Qt::Key_Down, Qt::AltModifier);
  // The calendar is asked for after Alt+Down, the key that drops it.
  QCalendarWidget* calendar = field.Calendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->isVisible());
  EXPECT_EQ(calendar->size(), QSize(240, 180));
  EXPECT_EQ(calendar->selectedDate(), QDate(1945, 5, 12));
  // Sending the calendar's own signal stands in for the user choosing a day. The field must then
  // close the calendar, take the date in its own format and report one edit.
  emit calendar->activated(QDate(2001, 1, 31));
  EXPECT_FALSE(calendar->isVisible());
  EXPECT_EQ(field.Text(), "31/01/2001");
  EXPECT_EQ(edits.count(), 1);
}
