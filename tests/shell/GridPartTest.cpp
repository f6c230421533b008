// The grid-page piece on a small page over the jobs: rows in, rows out, the
// keep-row test and a list that is never left empty.
#include "PageHostDouble.h"
#include "shell/TGridPart.h"

#include <QLineEdit>
#include <QTest>

namespace {

TOwningList<TJob>& Jobs(TTaxDocument& doc) {
  return doc.Income.Employment.JobList;
}

const TGridColumnOf<TJob> JobColumns[] = {
    {"Employer", TKind::Text, 160, &TJob::EmployerName, 255},
    {"Pay", TKind::Money, 100, &TJob::TaxablePay},
    {"Started", TKind::Date, 90, &TJob::DateStarted},
    {"Director", TKind::Flag, 60, &TJob::Director},
};

// Kept small so that a list of RowLimit + 2 = 5 jobs runs past the end of the grid.
constexpr int RowLimit = 3;

class TfJobGridPage : public TfEntryForm {
public:
  TfJobGridPage(TTaxDocument& doc, TPageHost& host) : TfEntryForm(doc, host, nullptr) {
    Grid = &AddPart<TGridPartOf<TJob>>("gridJobs", JobColumns, RowLimit, Jobs);
  }
  TGridPart* Grid = nullptr;
};

class GridPart : public PageTest {
protected:
  GridPart() {
    Page = std::make_unique<TfJobGridPage>(Doc, Host);
    Page->show();
  }
  ~GridPart() override { Page.reset(); }

  // Adds jobs until the index exists, so Job(2) leaves at least three items in the list and a test
  // can fill them in any order.
  TJob& Job(int index) {
    while (Jobs(Doc).Count() <= index) Jobs(Doc).Add();
    return Jobs(Doc)[index];
  }
  TGridRows& Rows() { return Page->Grid->Rows; }

  std::unique_ptr<TfJobGridPage> Page;
};

}  // namespace

TEST_F(GridPart, LoadingClearsTheRowsAndCopiesTheList) {
  // Put in a row that the list does not reach, so only clearing on load can remove it.
  Rows().SetText(2, 0, "left over");
  Job(0).EmployerName = "Acme";
  Job(0).TaxablePay = 1500.25;
  Job(0).Director = 1;
  Page->LoadPage();
  EXPECT_EQ(Rows().Text(0, 0), "Acme");
  EXPECT_EQ(Rows().Number(0, 1), 1500.25);
  EXPECT_EQ(Rows().Number(0, 3), 1);
  EXPECT_EQ(Rows().Text(2, 0), "");
}

// Three grid rows become two jobs. The name of row 1 is only spaces, so the row goes although it
// has an amount, and Bolt moves up from grid row 2 to list index 1.
TEST_F(GridPart, StoringKeepsOnlyRowsThatPassTheKeepRowTest) {
  Page->LoadPage();
  Rows().SetText(0, 0, "Acme");
  Rows().SetNumber(0, 1, 10);
  Rows().SetText(1, 0, "   ");  // blank: dropped with its amount
  Rows().SetNumber(1, 1, 99);
  Rows().SetText(2, 0, "Bolt");
  Rows().SetText(2, 2, "01/02/2000");
  Page->SavePage();
  ASSERT_EQ(Jobs(Doc).Count(), 2);
  EXPECT_EQ(Jobs(Doc)[0].EmployerName, "Acme");
  EXPECT_EQ(Jobs(Doc)[0].TaxablePay, 10);
  EXPECT_EQ(Jobs(Doc)[1].EmployerName, "Bolt");
  EXPECT_EQ(Jobs(Doc)[1].DateStarted, "01/02/2000");
  EXPECT_EQ(Jobs(Doc).CurrentIndex, 0);
}

TEST_F(GridPart, AGridWithNoKeptRowStoresOneBlankItem) {
  Job(0).EmployerName = "Acme";
  Page->LoadPage();
  // Every row is now blank and none passes the keep-row test. The list must still end with one
  // item, with the old name gone from it.
  Rows().Clear();
  Page->SavePage();
  ASSERT_EQ(Jobs(Doc).Count(), 1);
  EXPECT_EQ(Jobs(Doc)[0].EmployerName, "");
}

TEST_F(GridPart, ItemsBeyondTheLastRowAreKept) {
  // Makes jobs 0 to 4 for a grid of three rows. Jobs 3 and 4 have no row, so saving must leave
  // them in place behind the stored ones instead of cutting the list to what the grid shows.
  for (int i = 0; i < RowLimit + 2; ++i) Job(i).EmployerName = "Job " + std::to_string(i);
  Page->LoadPage();
  Rows().SetText(0, 0, "First");
  Page->SavePage();
  ASSERT_EQ(Jobs(Doc).Count(), RowLimit + 2);
  EXPECT_EQ(Jobs(Doc)[0].EmployerName, "First");
  EXPECT_EQ(Jobs(Doc)[RowLimit + 1].EmployerName, "Job 4");
}

TEST_F(GridPart, TypingIntoACellMarksTheDocumentAndIsStored) {
  Page->LoadPage();
  // Cleared after loading, so that only the typing below can set it again.
  Doc.Modified = false;
  TTableGrid& grid = *Page->Grid->Grid;
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(0, 0));
  // Making the cell current is enough to open its editor; the typing goes to that editor and not
  // to the grid.
  auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "Acme");
  EXPECT_TRUE(Doc.Modified);
  Page->SavePage();  // the cell is still being edited
  EXPECT_EQ(Jobs(Doc)[0].EmployerName, "Acme");
}
