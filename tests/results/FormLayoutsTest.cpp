/*
 * Checks the reader and writer of the layout file, mostly against the two forms of TwoFormsText
 * held in memory. Read feeds a text to Load through a TLineReader, and forms and pages are then
 * looked up with FindForm and FindPage. The tests also pin down what survives an error midway: the
 * forms completed before it stay in the list.
 */
#include "LayoutFixture.h"

#include "platform/core/TInOutError.h"
#include "platform/core/TLineReader.h"
#include "results/layouts/FormLayouts.h"

#include <gtest/gtest.h>

namespace {

TFormIRFormList Read(const std::string& text) {
  TFormIRFormList forms;
  TLineReader reader(text, "irforms.frm");
  forms.Load(reader);
  return forms;
}

}  // namespace

TEST(FormLayouts, ReadsFormsPagesAndBoxes) {
  const std::string text = TwoFormsText();
  TFormIRFormList forms = Read(text);
  ASSERT_EQ(forms.Count(), 2);
  EXPECT_EQ(forms.CurrentIndex, 0);

  // The code is matched without regard to case: the form is SA999.
  TFormIRForm* form = FindForm(forms, "sa999");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text1, "Tax return");
  EXPECT_EQ(form->Pages.Count(), 3);
  EXPECT_EQ(FindForm(forms, "SA100"), nullptr);

  TFormPage* page = FindPage(form->Pages, 3);  // the first of the two numbered 3
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ImageFile, "SA999P3.svg");
  ASSERT_EQ(page->Records.Count(), 2);
  EXPECT_EQ(FindPage(form->Pages, 4), nullptr);

  const TFormRecord& lines = page->Records[0];
  EXPECT_TRUE(lines.MultiLine());
  EXPECT_EQ(lines.BoxNumber, 7);
  // Blank lines inside the text count as lines, so this is six of them: a, a blank, b and three
  // more blanks.
  EXPECT_EQ(lines.Text, "a\r\n\r\nb\r\n\r\n\r\n\r\n");
  EXPECT_EQ(lines.Colour, 255);
  EXPECT_EQ(lines.Style, 1);
  EXPECT_EQ(lines.RightAlign, 1);
  EXPECT_EQ((std::array{lines.Left, lines.Top, lines.Right, lines.Bottom}),
            (std::array{10, 20, 110, 220}));

  const TFormRecord& tick = page->Records[1];
  EXPECT_EQ(tick.FontName, "Wingdings");
  EXPECT_EQ(tick.BoxName, "Tick if you want a repayment");
  EXPECT_EQ(tick.Text, "");  // a blank line where a text is due

  // Only a lower-case "m" makes the six-line text.
  const TFormRecord& upper = form->Pages[2].Records[0];
  EXPECT_FALSE(upper.MultiLine());
  EXPECT_EQ(upper.Text, "one line");
}

TEST(FormLayouts, AFailureNamesTheLineAndKeepsTheFormsReadWhole) {
  struct Case {
    std::string Text;
    int Line;
    int FormsKept;
  };
  const std::string forms = TwoFormsText();
  const Case cases[] = {
      {"x\r\n", 1, 0},
      // A letter where SA999's first box number is due.
      {CrLfLines({"2", "SA998", "", "", "0", "SA999", "", "", "1", "3", "0", "p.svg", "1", "seven"}),
       14, 1},
      // The file ends inside the third form.
      {"3" + forms.substr(1) + "SA100\r\n", 73, 2},
  };
  for (const Case& c : cases) {
    TFormIRFormList list;
    TLineReader reader(c.Text, "irforms.frm");
    try {
      list.Load(reader);
      ADD_FAILURE() << "no error for case at line " << c.Line;
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.FileName, "irforms.frm");
      EXPECT_EQ(e.LineNo, c.Line);
    }
    EXPECT_EQ(list.Count(), c.FormsKept) << c.Line;
  }
}

TEST(FormLayouts, NoFormsLeavesTheListEmptyWithNoneCurrent) {
  // A negative count is taken like zero, not as an error.
  for (const char* text : {"0\r\n", "-3\r\n"}) {
    const TFormIRFormList forms = Read(text);
    EXPECT_EQ(forms.Count(), 0);
    EXPECT_EQ(forms.CurrentIndex, -1);
  }
}

TEST(FormLayouts, WritingGivesBackTheFileItWasReadFrom) {
  const std::string text = TwoFormsText();
  TFormIRFormList forms = Read(text);
  // Written numbers lose the text after them and the blank lines before them.
  const std::string written = forms.Text();
  TFormIRFormList again = Read(written);
  // The second writing is compared with the first, not with the original text, which has extras
  // the writer drops.
  EXPECT_EQ(again.Text(), written);
  EXPECT_EQ(FindForm(again, "SA999")->Pages[0].Records[0].Text, "a\r\n\r\nb\r\n\r\n\r\n\r\n");
}

TEST(FormLayouts, SetRecordTextWritesOnlyBoxesThePageHas) {
  TFormIRFormList forms = Read(TwoFormsText());
  TFormRecordList& records = FindPage(FindForm(forms, "SA999")->Pages, 3)->Records;
  SetRecordText(records, 1, "\xFC");
  // The page has two boxes, so 2 is one past the end and -1 lies before the start; both writes are
  // ignored and add no box.
  SetRecordText(records, 2, "lost");
  SetRecordText(records, -1, "lost");
  EXPECT_EQ(records[1].Text, "\xFC");
  EXPECT_EQ(records.Count(), 2);
  // An empty text is written like any other and clears the tick.
  SetRecordText(records, 1, "");
  EXPECT_EQ(records[1].Text, "");
}

TEST(FormLayouts, AMissingFileIsAnErrorNamingIt) {
  TFormIRFormList forms;
  const std::string path = "/nonexistent/irforms.frm";
  try {
    LoadFormLayoutFile(forms, path);
    FAIL();
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, path);
  }
}
