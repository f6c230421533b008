/*
 * Runs the generator over the shipped sources and over small ones written inline, and checks the
 * layout text, the page images and the errors. Generate puts an inline source in a temporary
 * folder for MakeFormFiles, and ReadBack parses the resulting text, so boxes are judged as the
 * program's own reader sees them. ExpectLaidOutCleanly applies the same geometry rules to shipped
 * and inline forms. Refused sources are caught as TInOutError and matched by line.
 */
#include "platform/core/AtomicFile.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TLineReader.h"
#include "results/layouts/FormFiles.h"
#include "results/layouts/FormPlan.h"
#include "results/layouts/FormSource.h"
#include "SourcePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

TFormIRFormList ReadBack(const TFormFiles& files) {
  TFormIRFormList forms;
  TLineReader reader(files.LayoutText, "irforms.frm");
  forms.Load(reader);
  return forms;
}

// One form made from a source text in a folder of its own: the process's,
// as CTest runs the generator's tests side by side in processes of their own.
TFormFiles Generate(const std::string& source) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("form-source-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  WriteFileAtomically((folder / "SA998.boxes").string(), source);
  TFormFiles files = MakeFormFiles(folder.string());
  std::filesystem::remove_all(folder);
  return files;
}

// The comparisons are strict, so boxes that only share an edge are clear of one another: with one
// box ending at Right 100 and the next starting at Left 100, 100 < 100 fails.
bool Overlap(const TFormRecord& a, const TFormRecord& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Every box lies on its page and clear of every other.
void ExpectLaidOutCleanly(TFormIRFormList& forms) {
  for (auto& form : forms)
    for (auto& page : form->Pages) {
      const int width = page->Landscape ? PageLongSide : PageShortSide;
      const int height = page->Landscape ? PageShortSide : PageLongSide;
      TFormRecordList& boxes = page->Records;
      for (int i = 0; i < boxes.Count(); ++i) {
        const TFormRecord& box = boxes[i];
        SCOPED_TRACE(form->FormCode + " page " + std::to_string(page->PageNumber) + " box " +
                     std::to_string(i));
        // Box numbers count from 0 on each page and equal the box's index.
        EXPECT_EQ(box.BoxNumber, i);
        EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= width && box.Bottom <= height);
        EXPECT_TRUE(box.Left < box.Right && box.Top < box.Bottom);
        for (int j = i + 1; j < boxes.Count(); ++j) EXPECT_FALSE(Overlap(box, boxes[j])) << j;
      }
    }
}

}  // namespace

// The shipped files are made from data/forms (make_form_files); a change to
// either without the other shows here.
TEST(FormGenerator, TheShippedFilesAreAFreshRun) {
  const TFormFiles files = MakeFormFiles(SourcePath("data/forms"));
  EXPECT_EQ(ReadFileBytes(SourcePath("data/irforms.frm")), files.LayoutText);
  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("data/IRFORMS")))
    shipped.insert(entry.path().filename().string());
  std::set<std::string> made;
  for (const auto& [name, svg] : files.Images) {
    made.insert(name);
    EXPECT_EQ(ReadFileBytes(SourcePath("data/IRFORMS/" + name)), svg) << name;
  }
  // The loop looks up only the names just made, so this comparison is what catches a shipped image
  // that no source produces any more.
  EXPECT_EQ(shipped, made);
  EXPECT_EQ(MakeFormFiles(SourcePath("data/forms")).Images, files.Images);  // the same bytes again

  TFormIRFormList forms = ReadBack(files);
  ExpectLaidOutCleanly(forms);
}

TEST(FormGenerator, ATableBlockGivesItsBoxesRowByRow) {
  // One box before the table, two rows of three columns and two boxes after it: 1 + 2 * 3 + 2 = 9
  // boxes. The table starts at index 1, so its second row starts at 1 + 3 = 4.
  const TFormFiles files = Generate(
      "form SA998\n"
      "text First\ntext Second\n"
      "page 4 landscape Test page\n"
      "M Notes | 3\n"
      "table 2 Accounts\n"
      "  T Name\n  $ Amount\n  K Joint\n"
      "end\n"
      "N Count\nD Date\n");
  TFormIRFormList forms = ReadBack(files);
  TFormIRForm* form = FindForm(forms, "SA998");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text2, "Second");
  TFormPage* page = FindPage(form->Pages, 4);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Landscape, 1);
  // The 1 is not the page's number, which is 4; this is the form's first and only page.
  EXPECT_EQ(page->ImageFile, "SA998-1.svg");

  struct Expected {
    const char* Kind;
    const char* Font;
    int RightAlign;
    const char* Name;
  };
  // The source's type letters settle these values: $ and N align right, K takes the Wingdings
  // font, and of the types used here only M becomes the multi-line kind.
  const Expected expected[] = {
      {"m", "Arial", 0, "Notes"},
      {"S", "Arial", 0, "Name (row 1)"},  {"S", "Arial", 1, "Amount (row 1)"},
      {"S", "Wingdings", 0, "Joint (row 1)"},
      {"S", "Arial", 0, "Name (row 2)"},  {"S", "Arial", 1, "Amount (row 2)"},
      {"S", "Wingdings", 0, "Joint (row 2)"},
      {"S", "Arial", 1, "Count"},         {"S", "Arial", 0, "Date"},
  };
  TFormRecordList& boxes = page->Records;
  ASSERT_EQ(boxes.Count(), int(std::size(expected)));
  for (int i = 0; i < boxes.Count(); ++i) {
    const Expected& e = expected[i];
    EXPECT_EQ(boxes[i].Kind, e.Kind) << i;
    EXPECT_EQ(boxes[i].FontName, e.Font) << i;
    EXPECT_EQ(boxes[i].RightAlign, e.RightAlign) << i;
    EXPECT_EQ(boxes[i].BoxName, e.Name) << i;
  }
  // The layout format holds a multi-line text as six lines, so the hint of 3 in the source does
  // not change this count.
  EXPECT_EQ(boxes[0].Text, "\r\n\r\n\r\n\r\n\r\n\r\n");  // six empty lines
  // Reading order: a row's cells side by side, the next row below.
  EXPECT_EQ(boxes[1].Top, boxes[2].Top);
  EXPECT_LT(boxes[1].Left, boxes[2].Left);
  EXPECT_LT(boxes[2].Left, boxes[3].Left);
  EXPECT_GT(boxes[4].Top, boxes[1].Top);
  EXPECT_GT(boxes[7].Top, boxes[6].Bottom);
  ExpectLaidOutCleanly(forms);
}

// A row split into bands keeps its boxes' order, B + rW + c over every
// column; the later band stands in a grid of its own under the first.
TEST(FormGenerator, ATableInBandsNumbersItsBoxesAcrossTheBands) {
  // Three columns over both bands make W = 3, and the table comes first on the page, so B = 0: the
  // private gain of row 2 is box 0 + 1 * 3 + 2 = 5, although it is drawn in the lower grid.
  const TFormFiles files = Generate(
      "form SA998\n"
      "page 1 portrait Bands\n"
      "table 2 Business part\n"
      "  T Name\n  $ Gain\n"
      "  / Private part\n"
      "  $ Private gain\n"
      "end\n"
      "$ Total\n");
  TFormIRFormList forms = ReadBack(files);
  TFormRecordList& boxes = FindPage(FindForm(forms, "SA998")->Pages, 1)->Records;
  const char* const names[] = {"Name (row 1)", "Gain (row 1)", "Private gain (row 1)",
                               "Name (row 2)", "Gain (row 2)", "Private gain (row 2)", "Total"};
  ASSERT_EQ(boxes.Count(), int(std::size(names)));
  for (int i = 0; i < boxes.Count(); ++i) EXPECT_EQ(boxes[i].BoxName, names[i]) << i;
  EXPECT_EQ(boxes[0].Top, boxes[1].Top);
  EXPECT_GT(boxes[2].Top, boxes[4].Bottom);  // the private band under both business rows
  EXPECT_GT(boxes[5].Top, boxes[2].Bottom);
  ExpectLaidOutCleanly(forms);
}

TEST(FormGenerator, ASourceItCannotUseNamesTheLine) {
  struct Case {
    const char* Source;
    int Line;
  };
  std::string tooMany = "form SA998\npage 1 portrait Full\n";
  for (int i = 0; i < 30; ++i) tooMany += "M Notes | 6\n";
  const Case cases[] = {
      {"form SA998\npage 1 portrait P\nX What\n", 3},
      {"form SA998\n$ Amount\n", 2},
      {"form SA998\npage 1 sideways P\n", 2},
      {"form SA998\npage 1 portrait P\ntable 2 T\n  $ A\n", 4},
      {"form SA998\npage 1 portrait P\ntable two T\n", 3},
      {"form SA998\npage 1 portrait P\n$ Amount | wide\n", 3},
      {"# no form line\npage 1 portrait P\n", 2},
      {tooMany.c_str(), 0},
      {"form SA998\npage 1 portrait P\ntable 90 Rows\n  T Name\nend\n", 4},
      {"form SA998\npage 1 portrait P\ntable 2 T\n  / Band\n  $ A\nend\n", 4},
      {"form SA998\npage 1 portrait P\ntable 2 T\n  $ A\n  / Band\nend\n", 6},
      // a word too long for its box even at the smallest caption size
      {"form SA998\npage 1 portrait P\n"
       "T Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz | 1\n",
       3},
      {"form SA998\npage 1 portrait The title of this page runs on far past the room that "
       "the band at the top of the page has for it\n",
       2},
  };
  for (const Case& c : cases) {
    try {
      Generate(c.Source);
      ADD_FAILURE() << c.Source;
    } catch (const TInOutError& e) {
      EXPECT_NE(e.FileName.find("SA998.boxes"), std::string::npos);
      if (c.Line > 0) {
        EXPECT_EQ(e.LineNo, c.Line) << c.Source << e.what();
      } else {
        EXPECT_GT(e.LineNo, 2) << e.what();
      }
    }
  }
}
