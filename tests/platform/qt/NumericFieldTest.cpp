// Numeric entry fields: what each rule lets the user type or paste, and what
// the field hands on.
#include "QtApplication.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/NumberRule.h"
#include "platform/qt/TNumericField.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace {

using enum TInputState;

class NumericField : public QtTest {};

}  // namespace

TEST(NumberRule, EachRuleRefusesWhatItsFieldCannotHold) {
  const struct {
    const TNumberRule& Rule;
    const char* Text;
    TInputState State;
  } cases[] = {
      {MoneyRule, "", Acceptable},
      {MoneyRule, "0", Acceptable},
      {MoneyRule, "9999999999.99", Acceptable},
      {MoneyRule, "12.", Acceptable},
      {MoneyRule, ".5", Acceptable},
      {MoneyRule, "-1", Invalid},
      {MoneyRule, "-", Invalid},
      {MoneyRule, "10000000000", Invalid},  // eleven whole digits
      {MoneyRule, "1.234", Invalid},
      {MoneyRule, "1.2.3", Invalid},
      {MoneyRule, "1,000", Invalid},
      {MoneyRule, " 1", Invalid},
      {MoneyRule, ".", Intermediate},
      {SignedMoneyRule, "-", Intermediate},
      {SignedMoneyRule, "-99999999.99", Acceptable},
      {SignedMoneyRule, "-100000000", Invalid},
      {IntegerRule, "2147483647", Acceptable},
      {IntegerRule, "2147483648", Invalid},
      {IntegerRule, "9999999999", Invalid},
      {IntegerRule, "1.5", Invalid},
      {IntegerRule, "-1", Invalid},
      {SmallIntegerRule, "32767", Acceptable},
      {SmallIntegerRule, "32768", Invalid},
      {MiniCalcIntegerRule, "999999999", Acceptable},
      {MiniCalcIntegerRule, "1000000000", Invalid},
      {TinyIntegerRule, "127", Acceptable},
      {TinyIntegerRule, "128", Invalid},
      {TinyIntegerRule, "-1", Invalid},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckNumber(c.Text, c.Rule), c.State) << c.Text << " within " << c.Rule.Max;
}

TEST(NumberRule, TheDecimalPointIsTheProgramsOwn) {
  TFormatSettingsScope scope;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(CheckNumber("12,50", MoneyRule), Acceptable);
  EXPECT_EQ(CheckNumber("12.50", MoneyRule), Invalid);
  EXPECT_EQ(ReadNumber("12,50"), 12.5);
  EXPECT_EQ(NumberText(1234.5, MoneyRule), "1234,50");
}

TEST_F(NumericField, TypingStopsAtTheRule) {
  const struct {
    const TNumberRule& Rule;
    const char* Typed;
    const char* Shown;
    double Value;
  } cases[] = {
      {MoneyRule, "-12.345", "12.34", 12.34},
      {MoneyRule, "99999999999", "9999999999", 9999999999},
      {IntegerRule, "21474836479", "2147483647", 2147483647},
      {IntegerRule, "2147483648", "214748364", 214748364},
      {SmallIntegerRule, "40000", "4000", 4000},
  };
  for (const auto& c : cases) {
    TNumericField field(c.Rule);
    field.clear();
    QTest::keyClicks(&field, c.Typed);
    EXPECT_EQ(field.text(), c.Shown) << c.Typed;
    EXPECT_EQ(field.Value(), c.Value) << c.Typed;
  }
}

TEST_F(NumericField, PastedTextIsHeldToTheSameRule) {
  TNumericField field(IntegerRule);
  field.clear();
  QApplication::clipboard()->setText("2147483648");
  field.paste();
  EXPECT_EQ(field.text(), "");
  QApplication::clipboard()->setText("2147483647");
  field.paste();
  EXPECT_EQ(field.IntegerValue(), 2147483647);
}

TEST_F(NumericField, OnlyTheUsersEditsAreReported) {
  TNumericField field(MoneyRule);
  QSignalSpy edits(&field, &QLineEdit::textEdited);
  field.SetValue(12.5);
  EXPECT_EQ(field.text(), "12.50");
  EXPECT_EQ(edits.count(), 0);
  QTest::keyClicks(&field, "3");  // a third decimal is refused: no edit
  EXPECT_EQ(edits.count(), 0);
  field.selectAll();
  QTest::keyClicks(&field, "3");
  EXPECT_EQ(edits.count(), 1);
}

TEST_F(NumericField, AnEmptyFieldIsZeroAndShowsItOnLeaving) {
  TNumericField field(MoneyRule);
  field.show();
  field.setFocus();
  field.clear();
  EXPECT_EQ(field.Value(), 0);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(&field, &out);
  EXPECT_EQ(field.text(), "0.00");
}
