// Settling the entry being typed before a route goes on: a text the field
// takes lets it on, a refused one stops it at its box and says why, closing
// may discard it, and a load of the same item keeps it.
#include "QtApplication.h"
#include "ScriptedPrompts.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/TDateField.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TRefusalLine.h"

#include <QTest>

namespace {

using TAnswer = TPrompts::TAnswer;

const QString PayRefused = "The box \"Pay\" cannot take \"-50\": No minus sign in this box.";
const QString TaxRefused =
    "The box \"Tax\" cannot take \"1,00\": Commas only between groups of three digits.";

class PendingEntry : public QtTest {
protected:
  PendingEntry() {
    Pay = Field("Pay", 75, 0);
    Tax = Field("Tax", 3, 40);
    Window.resize(200, 100);
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  TNumericField* Field(const char* box, double value, int y) {
    auto* field = new TNumericField(MoneyRule, &Window);
    field->SetBoxName(box);
    field->SetValue(value);
    field->move(0, y);
    return field;
  }

  static void TypeOver(TNumericField& field, const char* text) {
    field.selectAll();
    QTest::keyClicks(&field, text);
  }

  QWidget Window;
  TNumericField* Pay = nullptr;
  TNumericField* Tax = nullptr;
  TScriptedPrompts Prompts;
};

}  // namespace

TEST_F(PendingEntry, ATakenTextLetsTheRouteOnAndARefusedOneStopsItAtItsBox) {
  Tax->setFocus();
  TypeOver(*Pay, "1,000");
  EXPECT_TRUE(SettleEntry(Window, Prompts));
  EXPECT_TRUE(Prompts.Notices.empty());

  TypeOver(*Pay, "-50");  // still being typed: not yet left, not yet marked
  EXPECT_FALSE(SettleEntry(Window, Prompts));
  EXPECT_EQ(Pay->text(), "-50");
  EXPECT_TRUE(Pay->IsMarked());
  EXPECT_EQ(Window.focusWidget(), Pay);
  EXPECT_EQ(Prompts.Notices, std::vector<QString>{
                                 PayRefused + "\n\nPut it right, or press Esc in the box to put "
                                              "back what it held."});
}

TEST_F(PendingEntry, TheFocusedRefusalIsNamedFirstAndDisabledFieldsWait) {
  TypeOver(*Pay, "-50");
  TypeOver(*Tax, "1,00");
  Tax->setFocus();
  EXPECT_EQ(RefusedEntry(Window), Tax);
  Tax->clearFocus();
  EXPECT_EQ(RefusedEntry(Window), Pay);
  Pay->setEnabled(false);
  EXPECT_EQ(RefusedEntry(Window), Tax);
}

TEST_F(PendingEntry, ClosingPutsItRightOrDiscardsWhatWasTyped) {
  TypeOver(*Pay, "-50");
  TypeOver(*Tax, "1,00");
  Prompts.Answers = {TAnswer::Yes, TAnswer::Cancel, TAnswer::No};
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(SettleOrDiscardEntry(Window, Prompts));
    EXPECT_EQ(Pay->text(), "-50");
    EXPECT_EQ(Tax->text(), "1,00");
  }
  EXPECT_TRUE(SettleOrDiscardEntry(Window, Prompts));
  EXPECT_EQ(Pay->text(), "75.00");
  EXPECT_EQ(Tax->text(), "3.00");
  EXPECT_FALSE(Pay->IsMarked());
  ASSERT_EQ(Prompts.Questions.size(), 3u);
  EXPECT_EQ(Prompts.Questions[0], PayRefused +
                                      "\n\nDo you want to put it right? Yes goes back to the box; "
                                      "No discards what was typed there.");
}

TEST_F(PendingEntry, TheReasonIsShownWithoutHoveringWhileTheTextIsRefused) {
  TRefusalLine line(Window, &Window, TRefusalLine::TShape::OneLine);
  line.Update();
  EXPECT_EQ(line.text(), "");
  TypeOver(*Pay, "-50");
  Pay->setFocus();
  Tax->setFocus();  // leaving marks it
  EXPECT_EQ(line.text(), PayRefused);
  TypeOver(*Pay, "50");
  EXPECT_EQ(line.text(), "");
}

// On a status line too narrow for a long box name the name is shortened,
// never the reason; given the room, the whole name is back.
TEST_F(PendingEntry, ANarrowLineShortensTheBoxNameAndKeepsTheReason) {
  const QString box = "Foreign earnings included with taxable income but not taxable in the UK";
  Pay->SetBoxName(box);
  TRefusalLine line(Window, &Window, TRefusalLine::TShape::OneLine);
  line.setGeometry(0, 70, 450, 20);
  line.show();
  TypeOver(*Pay, "-50");
  Tax->setFocus();
  EXPECT_TRUE(line.text().startsWith("The box \"Foreign")) << line.text().toStdString();
  EXPECT_TRUE(line.text().endsWith("\" cannot take \"-50\": No minus sign in this box."));
  EXPECT_FALSE(line.text().contains(box));
  EXPECT_LE(line.fontMetrics().horizontalAdvance(line.text()), line.contentsRect().width());

  line.resize(2000, 20);
  EXPECT_EQ(line.text(), RefusalMessage(*Pay));
  EXPECT_TRUE(line.text().contains(box));
}

// A load of the item the text was typed for keeps it, whatever value the
// item now holds, and Esc then puts back that value; a load of another item
// discards it, so it never shows there; a date keeps its own form.
TEST_F(PendingEntry, ALoadKeepsARefusedTextOnItsOwnItemOnly) {
  const int acme = 0, beta = 0;
  Pay->SetItem(&acme);
  TypeOver(*Pay, "-50");
  Pay->SetItem(&acme);
  Pay->SetValue(80);
  EXPECT_EQ(Pay->text(), "-50");
  EXPECT_TRUE(Pay->IsMarked());
  QTest::keyClick(Pay, Qt::Key_Escape);
  EXPECT_EQ(Pay->text(), "80.00");
  EXPECT_FALSE(Pay->IsMarked());

  TypeOver(*Pay, "-50");
  Pay->SetItem(&beta);
  Pay->SetValue(90);
  EXPECT_EQ(Pay->text(), "90.00");
  EXPECT_FALSE(Pay->IsMarked());

  TDateField date(PageDateEpoch, &Window);
  date.SetText("01/06/2000");
  date.setText("31/02/2000");
  date.SetText("");
  EXPECT_EQ(date.displayText(), "31/02/2000");
  QTest::keyClick(&date, Qt::Key_Escape);
  EXPECT_EQ(date.Text(), "");
  EXPECT_FALSE(date.IsChanged());
}
