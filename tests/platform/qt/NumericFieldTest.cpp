// Numeric entry fields: what each rule holds, the text the user typed kept as
// typed, and a refused text marked on leaving and never handed on as a value.
#include "QtApplication.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/NumberRule.h"
#include "platform/qt/TNumericField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

class NumericField : public QtTest {};

const char* const Digits = "Only digits";
const char* const MoneyCharacters = "Only digits and one decimal point";
const char* const SignedCharacters = "Only digits, one decimal point and a leading minus sign";
const char* const NoMinus = "No minus sign in this box";
const char* const TooLarge = "Too large for this box";
const char* const Decimals = "Only 2 decimal places";
const char* const Grouping = "Commas only between groups of three digits";
const char* const Percentage = "A percentage: no more than 100";

}  // namespace

TEST(NumberRule, EachRuleSaysWhyItCannotHoldAText) {
  const struct {
    const TNumberRule& Rule;
    const char* Text;
    const char* Refusal;
  } cases[] = {
      {MoneyRule, "", ""},
      {MoneyRule, "0", ""},
      {MoneyRule, "9999999999.99", ""},
      {MoneyRule, "12.", ""},
      {MoneyRule, ".5", ""},
      {MoneyRule, ".", ""},  // unfinished: zero
      {MoneyRule, "-1", NoMinus},
      {MoneyRule, "-", NoMinus},
      {MoneyRule, "10000000000", TooLarge},  // eleven whole digits
      {MoneyRule, "12345678901234567890", TooLarge},
      {MoneyRule, "1.234", Decimals},
      {MoneyRule, "1.2.3", MoneyCharacters},
      {MoneyRule, "1,000", ""},
      {MoneyRule, " 1 ", ""},
      {MoneyRule, "1,00", Grouping},
      {MoneyRule, "12,34.5", Grouping},
      {MoneyRule, "\xA3" "1,234.56", ""},
      {MoneyRule, "1 000", MoneyCharacters},
      {MoneyRule, "abc1x", MoneyCharacters},
      {MoneyRule, "5-", MoneyCharacters},
      {SignedMoneyRule, "-", ""},
      {SignedMoneyRule, "-50", ""},
      {SignedMoneyRule, "-99999999.99", ""},
      {SignedMoneyRule, "-100000000", TooLarge},
      {SignedMoneyRule, "--5", SignedCharacters},
      {IntegerRule, "2147483647", ""},
      {IntegerRule, "2147483648", TooLarge},
      {IntegerRule, "9999999999", TooLarge},
      {IntegerRule, "1.5", Digits},
      {IntegerRule, "-1", NoMinus},
      {SmallIntegerRule, "32767", ""},
      {SmallIntegerRule, "32768", TooLarge},
      {MiniCalcIntegerRule, "999999999", ""},
      {MiniCalcIntegerRule, "1000000000", TooLarge},
      {TinyIntegerRule, "127", ""},
      {TinyIntegerRule, "128", TooLarge},
      {TinyIntegerRule, "-1", NoMinus},
      {IntegerRule, "2,147,483,647", ""},
      {IntegerRule, "1,000.5", Digits},
      {PercentRule, "100", ""},
      {PercentRule, "12.5", ""},
      {PercentRule, "100.01", Percentage},
      {PercentRule, "150", Percentage},
      {PercentRule, "1000", Percentage},
      {PercentRule, "-40", NoMinus},
      {PercentRule, "4O", MoneyCharacters},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberRefusal(c.Text, c.Rule), c.Refusal) << c.Text << " within " << c.Rule.Max;
}

// Amounts as people write them are the amounts they mean.
TEST(NumberRule, TypedAmountsAreReadAsPeopleWriteThem) {
  const struct {
    const char* Typed;
    double Value;
  } cases[] = {
      {"1,000", 1000},         {"25,000.50", 25000.5}, {"\xA3" "1,234.56", 1234.56},
      {"  75  ", 75},          {"-\xA3" "5", -5},      {"1,234,567.8", 1234567.8},
      {"", 0},                 {"\xA3", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.Typed), c.Value) << c.Typed;
}

TEST(NumberRule, TheDecimalPointIsTheProgramsOwn) {
  TFormatSettingsScope scope;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(NumberRefusal("12,50", MoneyRule), "");
  EXPECT_EQ(NumberRefusal("12.50", MoneyRule), MoneyCharacters);
  EXPECT_EQ(ReadNumber("12,50"), 12.5);
  EXPECT_EQ(NumberText(1234.5, MoneyRule), "1234,50");
}

// Nothing typed is dropped or cut: what the user sees is what the field
// judges, and a refused text is never reported as an edit.
TEST_F(NumericField, TypedTextStaysAsTypedAndOnlyTextsTheRuleHoldsAreEdits) {
  const struct {
    const TNumberRule& Rule;
    const char* Typed;
    bool Accepted;
    int Edits;  // keystrokes that left a text the rule holds
  } cases[] = {
      {MoneyRule, "-50", false, 0},
      {MoneyRule, "abc1x", false, 0},
      {MoneyRule, "12345678901234567890", false, 10},
      {MoneyRule, "12.345", false, 5},
      {MoneyRule, "50", true, 2},
      {SignedMoneyRule, "-50", true, 3},
      {IntegerRule, "21474836479", false, 10},
      {SmallIntegerRule, "1.5", false, 1},
  };
  for (const auto& c : cases) {
    TNumericField field(c.Rule);
    field.clear();
    QSignalSpy edits(&field, &TEntryField::Edited);
    QTest::keyClicks(&field, c.Typed);
    EXPECT_EQ(field.text(), c.Typed);
    EXPECT_EQ(field.IsAccepted(), c.Accepted) << c.Typed;
    EXPECT_EQ(edits.count(), c.Edits) << c.Typed;
  }
}

TEST_F(NumericField, PastedTextIsJudgedTheSameWay) {
  TNumericField field(IntegerRule);
  field.clear();
  QApplication::clipboard()->setText("2147483648");
  field.paste();
  EXPECT_EQ(field.text(), "2147483648");
  EXPECT_EQ(field.Refusal(), TooLarge);
  field.clear();
  QApplication::clipboard()->setText("2147483647");
  field.paste();
  EXPECT_TRUE(field.IsAccepted());
  EXPECT_EQ(field.IntegerValue(), 2147483647);
}

TEST_F(NumericField, SettingAValueIsNoEdit) {
  TNumericField field(MoneyRule);
  QSignalSpy edits(&field, &TEntryField::Edited);
  field.SetValue(12.5);
  EXPECT_EQ(field.text(), "12.50");
  EXPECT_EQ(edits.count(), 0);
}

TEST_F(NumericField, LeavingARefusedTextMarksTheFieldUntilItHoldsAValue) {
  QWidget window;
  auto* field = new TNumericField(MoneyRule, &window);
  auto* other = new QLineEdit(&window);
  other->move(0, 40);
  field->setToolTip("Any other payments");
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "-50");
  other->setFocus();
  EXPECT_TRUE(field->IsMarked());
  EXPECT_EQ(field->text(), "-50");  // shown as typed, not turned into 50
  EXPECT_EQ(field->toolTip(), NoMinus);
  EXPECT_FALSE(field->styleSheet().isEmpty());

  // Another refusal on the next leaving says what is wrong now.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "1.2.3");
  other->setFocus();
  EXPECT_EQ(field->toolTip(), MoneyCharacters);

  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "50");
  EXPECT_FALSE(field->IsMarked());
  EXPECT_EQ(field->toolTip(), "Any other payments");
  EXPECT_TRUE(field->styleSheet().isEmpty());
  other->setFocus();
  EXPECT_EQ(field->text(), "50.00");
  EXPECT_EQ(field->Value(), 50);

  // A value set from code never replaces a refused text; Esc puts it back.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "x");
  other->setFocus();
  ASSERT_TRUE(field->IsMarked());
  field->SetValue(75);
  EXPECT_TRUE(field->IsMarked());
  EXPECT_EQ(field->text(), "x");
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(field->text(), "75.00");
  EXPECT_FALSE(field->IsMarked());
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

// Esc puts back what the owner set; a text of the same value is no change,
// and a refused one is none either.
TEST_F(NumericField, EscPutsBackTheKeptValueAndOnlyAnotherValueIsAChange) {
  TNumericField field(MoneyRule);
  field.SetValue(75);
  const struct {
    const char* Typed;
    bool Changed;
  } cases[] = {{"-50", false}, {"75.0", false}, {"\xA3" "75", false}, {"80", true}, {"1,000", true}};
  for (const auto& c : cases) {
    field.selectAll();
    QTest::keyClicks(&field, QString::fromLatin1(c.Typed));
    EXPECT_EQ(field.IsChanged(), c.Changed) << c.Typed;
  }

  field.selectAll();
  QTest::keyClicks(&field, "-50");
  field.ShowRefusal();
  QSignalSpy edits(&field, &TEntryField::Edited);
  QTest::keyClick(&field, Qt::Key_Escape);
  EXPECT_EQ(field.text(), "75.00");
  EXPECT_FALSE(field.IsMarked());
  EXPECT_EQ(edits.count(), 1);  // putting back is the user's own edit

  // With nothing to put back, Esc goes on to the window: a dialog closes.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&field, &escape);
  EXPECT_FALSE(escape.isAccepted());
}
