// The list totallers on a small page of the totals they feed: rows in from
// the list, the keep-row rule, shared lists of trusts and estates, the
// totals, change marking and the HTML report.
#include "PageHostDouble.h"
#include "pages/minicalc/TfListTotaller.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"
#include "shell/TfrmViewMinicalcReport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>
#include <set>

namespace {

TInterest& Interest(TTaxDocument& doc) {
  return doc.Income.Savings.Interest;
}
TOtherIncome& OtherIncome(TTaxDocument& doc) {
  return doc.Income.OtherIncome;
}

const TBinding<TInterest> InterestFields[] = {
    {"ovcnInterestPaidGrossTotal", TKind::Money, "Interest paid gross", "", "",
     &TInterest::GrossTotal},
};
const TBinding<TOtherIncome> TrustFields[] = {
    {"ovcnTBRIncomeReceived", TKind::Money, "Trusts at the basic rate", "", "",
     &TOtherIncome::TrustBasicRateIncome},
};

class TfTotalsPage : public TfEntryForm {
public:
  TfTotalsPage(TTaxDocument& doc, TPageHost& host) : TfEntryForm(doc, host, nullptr) {
    Bind(InterestFields, Interest);
    Bind(TrustFields, OtherIncome);
  }
};

struct TRow {
  std::string Name;
  double Amount;
};

class ListTotaller : public PageTest {
protected:
  ListTotaller() { Page = std::make_unique<TfTotalsPage>(Doc, Host); }
  ~ListTotaller() override { Page.reset(); }

  // Opens the totaller from the page; the user edits its rows and presses
  // OK or Cancel.
  bool Run(const char* name, const std::function<void(TfListTotaller&)>& edit,
           bool ok = true) {
    Host.Scripted.OnExec = [&](QDialog& dialog) {
      auto& totaller = dynamic_cast<TfListTotaller&>(dialog);
      totaller.show();
      edit(totaller);
      (ok ? totaller.vbOK : totaller.vbCancel)->click();
      return totaller.result();
    };
    return RunTotaller(*Page, name);
  }

  TTrust& AddTrust(const std::string& name, int band, double income) {
    TTrust& trust = Doc.Income.OtherIncome.Trusts.Add();
    trust.Name = name;
    trust.RateBand = band;
    trust.IncomeReceivable = income;
    return trust;
  }

  std::vector<TRow> GrossRows() const {
    std::vector<TRow> rows;
    for (const auto& item : Doc.Income.Savings.Interest.GrossItems)
      rows.push_back({item->BankName, item->Amount});
    return rows;
  }

  double PageTotal(const char* control) { return Page->Control(control)->Number(); }

  std::unique_ptr<TfTotalsPage> Page;
};

bool operator==(const TRow& a, const TRow& b) {
  return a.Name == b.Name && a.Amount == b.Amount;
}
void PrintTo(const TRow& row, std::ostream* out) {
  *out << "{" << row.Name << ", " << row.Amount << "}";
}

void SetRow(TGridRows& rows, int row, const std::string& name, double amount) {
  rows.SetText(row, 0, name);
  rows.SetNumber(row, rows.ColumnCount() - 1, amount);
}

std::vector<std::string> ReportOf(TfListTotaller& totaller) {
  totaller.BeginReport(totaller.Config.Title);
  totaller.TableToHtml(*totaller.Grid, 0);
  totaller.EndReport();
  return {totaller.ReportLines.begin(), totaller.ReportLines.end()};
}

}  // namespace

// The user types into the grid as into the dialog on screen: a cell's text,
// then Tab to the next cell.
void TypeCells(TTableGrid& grid, int row, const std::vector<QString>& cells) {
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(row, 0));
  for (const QString& text : cells) {
    auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    if (text.contains(',')) {  // amounts as people copy them
      QApplication::clipboard()->setText(text);
      editor->paste();
    } else {
      QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Tab);
  }
}

TEST_F(ListTotaller, APastedAmountWithCommasCountsInTheTotal) {
  ASSERT_TRUE(Run("TfMCIntGross", [](TfListTotaller& t) {
    TypeCells(*t.Grid, 0, {"Bank A", "12345678", "1,234.56"});
    TypeCells(*t.Grid, 1, {"Bank B", "", "100"});
  }));
  EXPECT_EQ(GrossRows(), (std::vector<TRow>{{"Bank A", 1234.56}, {"Bank B", 100}}));
  EXPECT_EQ(PageTotal("ovcnInterestPaidGrossTotal"), 1334.56);
}

// OK stops at a cell holding a refused text: the dialog stays, nothing
// reaches the list or the page, and the user is told which cell and why.
TEST_F(ListTotaller, ARefusedAmountStopsOKAtItsCell) {
  Doc.Income.Savings.Interest.GrossItems[0].BankName = "Bank A";
  Doc.Income.Savings.Interest.GrossItems[0].Amount = 50;
  Page->Control("ovcnInterestPaidGrossTotal")->SetNumber(50);
  Host.Scripted.OnExec = [](QDialog& dialog) {
    auto& t = dynamic_cast<TfListTotaller&>(dialog);
    t.show();
    TypeCells(*t.Grid, 0, {"Bank A", "", "1,00"});
    t.Grid->setCurrentIndex(t.Grid->model()->index(1, 0));  // the cell is not left
    EXPECT_EQ(t.Grid->currentIndex(), t.Grid->model()->index(0, 2));
    t.vbOK->click();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(t.Grid->CellEditor())->text(), "1,00");
    t.vbCancel->click();  // what the user may do next
    return t.result();
  };
  EXPECT_FALSE(RunTotaller(*Page, "TfMCIntGross"));
  EXPECT_EQ(GrossRows(), (std::vector<TRow>{{"Bank A", 50}}));
  EXPECT_EQ(PageTotal("ovcnInterestPaidGrossTotal"), 50);
  ASSERT_EQ(Host.Scripted.Notices.size(), 1u);
  EXPECT_TRUE(Host.Scripted.Notices[0].startsWith(
      "The box \"Amount received, row 1\" cannot take \"1,00\": Commas only between groups "
      "of three digits."));
}

// The dialog's reason line says why a cell refuses its text, and Esc in
// the cell takes the reason away with the text.
TEST_F(ListTotaller, EscInARefusedCellClearsTheReasonLine) {
  Run("TfMCIntGross", [](TfListTotaller& t) {
    auto* line = t.findChild<QLabel*>("RefusalLine");
    ASSERT_NE(line, nullptr);
    TypeCells(*t.Grid, 0, {"Bank A", "", "1,00"});
    EXPECT_TRUE(line->text().startsWith("The box \"Amount received, row 1\" cannot take \"1,00\""))
        << line->text().toStdString();
    QTest::keyClick(t.Grid->CellEditor(), Qt::Key_Escape);
    EXPECT_EQ(line->text(), "");
  }, false);
}

TEST_F(ListTotaller, TheReportHoldsTheKeptRowsInTheLinesOfTheReport) {
  TfListTotaller totaller(*Page, FindTotaller("TfMCIntGross"));
  totaller.Rows.SetText(0, 0, "Bank A");
  totaller.Rows.SetText(0, 1, "123");
  totaller.Rows.SetNumber(0, 2, 1234.5);
  totaller.Rows.SetNumber(1, 2, 5);  // no name: left out
  const std::string cell = "<TD><FONT FACE=\"Verdana\" SIZE=1>";
  const std::string amount = "<TD ALIGN=RIGHT><FONT FACE=\"Verdana\" SIZE=1>";
  const std::string heading = "<TH BGCOLOR=\"#F0F0F0\"><FONT FACE=\"Verdana\" SIZE=2><B>";
  const std::vector<std::string> expected = {
      "<HTML>",
      "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">",
      "<FONT FACE=\"Verdana\" SIZE=5><B>",
      "<CENTER>",
      "Interest paid gross",
      "</CENTER>",
      "</B></FONT>",
      "<P>",
      "<CENTER>",
      "<TABLE BORDER=1>",
      "<TR>",
      heading + "Name of bank/building society</B></FONT></TH>",
      heading + "Account number</B></FONT></TH>",
      heading + "Amount received</B></FONT></TH>",
      "</TR>",
      "<TR>",
      cell + "Bank A</FONT></TD>",
      cell + "123</FONT></TD>",
      amount + "\xA3" "1,234.50</FONT></TD>",
      "</TR>",
      "</TABLE>",
      "</CENTER>",
      "</P>",
      "</BODY>",
      "</HTML>",
  };
  EXPECT_EQ(ReportOf(totaller), expected);
}

TEST_F(ListTotaller, ReportCellsShowMoneyAndEscapeTheUsersText) {
  const std::string cell = "<TD><FONT FACE=\"Verdana\" SIZE=1>";
  const std::string amount = "<TD ALIGN=RIGHT><FONT FACE=\"Verdana\" SIZE=1>";
  struct TCase {
    std::string Name;
    double Amount;
    std::vector<std::string> Cells;
  } cases[] = {
      {"Refund", -1234.5, {cell + "Refund</FONT></TD>", amount + "\xA3(1,234.50)</FONT></TD>"}},
      {"Nil", 0, {cell + "Nil</FONT></TD>", amount + " </FONT></TD>"}},
      {"Smith & Sons <Ltd> \"A\"", 1,
       {cell + "Smith &amp; Sons &lt;Ltd&gt; &quot;A&quot;</FONT></TD>",
        amount + "\xA3" "1.00</FONT></TD>"}},
  };
  for (const TCase& c : cases) {
    TfListTotaller totaller(*Page, FindTotaller("TfMCBRTrusts"));
    SetRow(totaller.Rows, 0, c.Name, c.Amount);
    const std::vector<std::string> lines = ReportOf(totaller);
    const std::vector<std::string> row(lines.begin() + 15, lines.begin() + 17);
    EXPECT_EQ(row, c.Cells) << c.Name;
  }
}

TEST_F(ListTotaller, AReportWithNoKeptRowHasTheHeadingRowOnly) {
  TfListTotaller totaller(*Page, FindTotaller("TfMCBRTrusts"));
  totaller.Rows.SetNumber(3, 1, 50);
  const std::vector<std::string> lines = ReportOf(totaller);
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[13], "</TR>");
  EXPECT_EQ(lines[14], "</TABLE>");
}

TEST_F(ListTotaller, ASharedListOpensWithItsOwnBandAndKeepsTheOthersAhead) {
  Doc.Income.OtherIncome.Trusts.Clear();
  AddTrust("Basic A", 1, 100);
  AddTrust("Trust rate", 2, 50);
  AddTrust("Basic B", 1, 200);
  AddTrust("Savings rate", 0, 30);
  ASSERT_TRUE(Run("TfMCBRTrusts", [](TfListTotaller& t) {
    EXPECT_EQ(t.Rows.Text(0, 0), "Basic A");
    EXPECT_EQ(t.Rows.Text(1, 0), "Basic B");
    EXPECT_EQ(t.Rows.Number(1, 1), 200);
    EXPECT_EQ(t.Rows.Text(2, 0), "");
    t.Rows.SetText(0, 0, "");  // its amount goes with it
    SetRow(t.Rows, 2, "Basic C", 300);
    SetRow(t.Rows, 3, "", 999);
  }));
  const TTrustList& trusts = Doc.Income.OtherIncome.Trusts;
  std::vector<std::pair<std::string, int>> kept;
  for (const auto& trust : trusts) kept.emplace_back(trust->Name, trust->RateBand);
  EXPECT_EQ(kept, (std::vector<std::pair<std::string, int>>{
                      {"Trust rate", 2}, {"Savings rate", 0}, {"Basic B", 1}, {"Basic C", 1}}));
  EXPECT_EQ(PageTotal("ovcnTBRIncomeReceived"), 500);
}

TEST_F(ListTotaller, ASharedListWithoutTheKindGainsOneBlankItemOfIt) {
  Doc.Income.OtherIncome.Estates.Clear();
  TEstate& other = Doc.Income.OtherIncome.Estates.Add();
  other.Name = "Savings, repayable";
  other.RateBand = 0;
  other.Repayable = 1;
  TfListTotaller totaller(*Page, FindTotaller("TfMCNRDREstates"));
  EXPECT_EQ(totaller.Rows.Text(0, 0), "");
  totaller.vbOK->click();
  const TEstateList& estates = Doc.Income.OtherIncome.Estates;
  ASSERT_EQ(estates.Count(), 2);
  EXPECT_EQ(estates[0].Name, "Savings, repayable");
  EXPECT_EQ(estates[1].Name, "");
  EXPECT_EQ(estates[1].RateBand, 2);
  EXPECT_EQ(estates[1].Repayable, 0);
}

TEST_F(ListTotaller, OKKeepsTheNamedRowsOfAnOwnListInOrder) {
  struct TCase {
    const char* What;
    std::vector<TRow> Typed;  // rows from the first
    std::vector<TRow> Kept;
    double Total;
  } cases[] = {
      {"a gap closes", {{"First", 1}, {"", 0}, {"Third", 3}}, {{"First", 1}, {"Third", 3}}, 4},
      {"no row leaves one blank item", {{"", 7}}, {{"", 0}}, 0},
      {"a blank name is a name", {{" ", 2}}, {{" ", 2}}, 2},
      {"a named row with nothing paid stays", {{"Nil", 0}}, {{"Nil", 0}}, 0},
  };
  for (const TCase& c : cases) {
    Doc.Income.Savings.Interest.GrossItems.Clear();
    Doc.Income.Savings.Interest.GrossItems.Add().BankName = "Old";
    ASSERT_TRUE(Run("TfMCIntGross", [&](TfListTotaller& t) {
      t.Rows.SetText(0, 0, "");
      for (int r = 0; r < int(c.Typed.size()); ++r) SetRow(t.Rows, r, c.Typed[r].Name, c.Typed[r].Amount);
    })) << c.What;
    EXPECT_EQ(GrossRows(), c.Kept) << c.What;
    EXPECT_EQ(PageTotal("ovcnInterestPaidGrossTotal"), c.Total) << c.What;
  }
}

TEST_F(ListTotaller, AListLongerThanTheGridKeepsEveryItem) {
  TInterestGrossList& gross = Doc.Income.Savings.Interest.GrossItems;
  gross.Clear();
  for (int i = 0; i < 60; ++i) {
    TInterestGross& item = gross.Add();
    item.BankName = "Bank " + std::to_string(i);
    item.Amount = 1;
  }
  ASSERT_TRUE(Run("TfMCIntGross", [](TfListTotaller& t) {
    EXPECT_EQ(t.Rows.RowCount(), 60);
    EXPECT_EQ(t.Rows.Text(59, 0), "Bank 59");
  }));
  ASSERT_EQ(gross.Count(), 60);
  EXPECT_EQ(gross[59].BankName, "Bank 59");
  EXPECT_EQ(PageTotal("ovcnInterestPaidGrossTotal"), 60);
}

TEST_F(ListTotaller, FieldsWithoutAColumnTakeTheirClearedValuesOnOK) {
  TInterestGross& item = Doc.Income.Savings.Interest.GrossItems[0];
  item.BankName = "Bank";
  item.ItemNumber = 7;
  ASSERT_TRUE(Run("TfMCIntGross", [](TfListTotaller&) {}));
  EXPECT_EQ(Doc.Income.Savings.Interest.GrossItems[0].BankName, "Bank");
  EXPECT_EQ(Doc.Income.Savings.Interest.GrossItems[0].ItemNumber, TInterestGross().ItemNumber);
}

TEST_F(ListTotaller, TypingMarksTheDocumentAndCancelLeavesTheListAndThePage) {
  Doc.Income.Savings.Interest.GrossItems[0].BankName = "Kept";
  Page->Control("ovcnInterestPaidGrossTotal")->SetNumber(12);
  Doc.Modified = false;
  EXPECT_FALSE(Run(
      "TfMCIntGross",
      [](TfListTotaller& t) {
        TTableGrid& grid = *t.Grid;
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(4, 2));
        QTest::keyClick(grid.CellEditor(), Qt::Key_Tab);
        EXPECT_EQ(grid.currentIndex().row(), 5);
        EXPECT_EQ(grid.currentIndex().column(), 0);
        auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "New bank");
      },
      false));
  EXPECT_TRUE(Doc.Modified);
  EXPECT_EQ(GrossRows(), (std::vector<TRow>{{"Kept", 0}}));
  EXPECT_EQ(PageTotal("ovcnInterestPaidGrossTotal"), 12);
}

TEST_F(ListTotaller, TheCellBeingTypedReachesTheListOnOK) {
  ASSERT_TRUE(Run("TfMCIntGross", [](TfListTotaller& t) {
    t.Grid->setFocus();
    t.Grid->setCurrentIndex(t.Grid->model()->index(0, 0));
    QTest::keyClicks(t.Grid->CellEditor(), "Typed");
  }));
  EXPECT_EQ(GrossRows(), (std::vector<TRow>{{"Typed", 0}}));
}

// Every configuration edits a list the document has and sums its own columns.
TEST_F(ListTotaller, EveryTotallerRebuildsItsListAndSumsItsColumns) {
  std::set<std::string> names;
  for (const TTotaller& config : Totallers()) {
    SCOPED_TRACE(config.ClassName);
    EXPECT_TRUE(names.insert(config.ClassName).second);
    EXPECT_TRUE(config.Rows == 49 || config.Rows == 149 || config.Rows == 150);
    TTaxDocument doc;
    TfTotalsPage page(doc, Host);
    TfListTotaller totaller(page, config);
    ASSERT_EQ(totaller.Rows.Column(0).Kind, TCellKind::Text);
    EXPECT_EQ(totaller.Rows.RowCount(), config.Rows);
    EXPECT_EQ(totaller.objectName(), config.ClassName);
    totaller.Rows.SetText(0, 0, "Payer");
    totaller.Rows.SetText(1, 0, "Payee");
    for (int c = 1; c < totaller.Rows.ColumnCount(); ++c) {
      if (totaller.Rows.Column(c).Kind != TCellKind::Money) continue;
      totaller.Rows.SetNumber(0, c, c);
      totaller.Rows.SetNumber(1, c, 0.25);
    }
    totaller.vbOK->click();
    ASSERT_EQ(totaller.result(), QDialog::Accepted);
    for (std::size_t i = 0; i < config.Totals.size(); ++i)
      EXPECT_EQ(totaller.Totals[i], config.Totals[i].Column + 0.25) << config.Totals[i].Control;
    TfListTotaller again(page, config);
    EXPECT_EQ(again.Rows.Text(0, 0), "Payer");
    EXPECT_EQ(again.Rows.Text(1, 0), "Payee");
    EXPECT_EQ(again.Rows.Text(2, 0), "");
  }
  EXPECT_EQ(names.size(), 35u);
}

// Every heading and title is shown whole: bold Verdana headings with their
// padding and border within their columns, every column within the grid, the
// title within its bar.
TEST_F(ListTotaller, EveryTotallerShowsItsHeadingsAndTitleWhole) {
  for (const TTotaller& config : Totallers()) {
    SCOPED_TRACE(config.ClassName);
    TTaxDocument doc;
    TfTotalsPage page(doc, Host);
    TfListTotaller totaller(page, config);
    totaller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&totaller));
    const QHeaderView& headings = *totaller.Grid->horizontalHeader();
    QFont bold = headings.font();
    bold.setFamily("Verdana");
    bold.setBold(true);
    int columns = 0;
    for (int c = 0; c < headings.count(); ++c) {
      const QString heading = totaller.Grid->model()->headerData(c, Qt::Horizontal).toString();
      EXPECT_LE(QFontMetrics(bold).horizontalAdvance(heading) + 6, headings.sectionSize(c))
          << heading.toStdString();
      EXPECT_GE(headings.sectionSize(c), totaller.Rows.Column(c).Width);
      columns += headings.sectionSize(c);
    }
    EXPECT_LE(columns, totaller.Grid->viewport()->width());
    const TKelPanel& title = *totaller.TitleBar();
    EXPECT_LE(title.fontMetrics().horizontalAdvance(QString::fromUtf8(config.Title)) + 10,
              title.width());
    totaller.vbCancel->click();
  }
}

TEST_F(ListTotaller, ContextHelpOpensTheHelpOfTheDialog) {
  TfListTotaller totaller(*Page, FindTotaller("TfMCIntGross"));
  auto* help = totaller.ContextMenu->findChild<QAction*>("Contexthelp1");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->text(), "&Context help");
  help->trigger();
  EXPECT_TRUE(Host.Help().ShownFile().endsWith("/10008.html"));
  Host.Help().close();
}

TEST_F(ListTotaller, TheReportViewerHeadsPagesAfterTheFirstWithTheTitle) {
  const QDateTime when(QDate(2001, 1, 31), QTime(14, 5, 9));
  const TReportPageTexts first = ReportPageTexts("C:/tax/mine.tax", "Gifts", 1, when);
  EXPECT_EQ(first.HeaderLeft, "File: C:/tax/mine.tax");
  EXPECT_EQ(first.HeaderRight, "");
  EXPECT_EQ(first.FooterLeft, "Fiscora 2001 - 31/01/2001 14:05:09");
  EXPECT_EQ(first.FooterRight, "Page 1");
  EXPECT_EQ(ReportPageTexts("x", "Gifts", 2, when).HeaderRight, "Gifts");
}

TEST_F(ListTotaller, ACancelledPrintChoicePrintsNothingAndKeepsTheViewerOpen) {
  TfListTotaller totaller(*Page, FindTotaller("TfMCGiftAid"));
  SetRow(totaller.Rows, 0, "Charity", 10);
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto* viewer = dynamic_cast<TfrmViewMinicalcReport*>(&dialog);
    if (!viewer) return int(QDialog::Rejected);  // the print dialog: cancelled
    EXPECT_EQ(viewer->ReportTitle, "Gifts to charity");
    viewer->vbPrint->click();
    EXPECT_TRUE(Host.PrintSession().Recorded().empty());
    viewer->vbOK->click();
    return viewer->result();
  };
  totaller.vbPrint->click();
  EXPECT_EQ(Host.Scripted.Dialogs.front(), "frmViewMinicalcReport");
  EXPECT_TRUE(Host.PrintSession().Recorded().empty());
}

TEST_F(ListTotaller, ThePrintedReportIsOnePrintDocumentUnderItsTitle) {
  if (TPrintSession::PrinterAvailable()) GTEST_SKIP() << "a printer asks through its own dialog";
  TfListTotaller totaller(*Page, FindTotaller("TfMCGiftAid"));
  SetRow(totaller.Rows, 0, "Charity", 10);
  Host.Scripted.FileNames.push_back("report.pdf");
  Host.Scripted.OnExec = [](QDialog& dialog) {
    auto& viewer = dynamic_cast<TfrmViewMinicalcReport&>(dialog);
    viewer.vbPrint->click();
    viewer.vbOK->click();
    return viewer.result();
  };
  totaller.vbPrint->click();
  ASSERT_EQ(Host.PrintSession().Recorded().size(), 1u);
  EXPECT_EQ(Host.PrintSession().Recorded()[0].Title, "Gifts to charity");
}

TEST_F(ListTotaller, APageWithoutTheTotalsFieldsNeverOpensTheTotaller) {
  Doc.Outgoings.Other.GiftAidDonations[0].Name = "Kept";
  EXPECT_THROW(RunTotaller(*Page, "TfMCGiftAid"), std::logic_error);
  EXPECT_TRUE(Host.Scripted.Dialogs.empty());
  EXPECT_EQ(Doc.Outgoings.Other.GiftAidDonations[0].Name, "Kept");
}

// A totaller that goes while on screen, a cell being typed, lets its grid go
// before the rows the grid reads (the sanitizers see it otherwise).
TEST_F(ListTotaller, ATotallerGoneWhileOnScreenLetsItsGridGoFirst) {
  auto totaller = std::make_unique<TfListTotaller>(*Page, FindTotaller("TfMCIntGross"));
  totaller->show();
  totaller->Grid->setFocus();
  totaller->Grid->setCurrentIndex(totaller->Grid->model()->index(0, 2));
  QTest::keyClicks(totaller->Grid->CellEditor(), "12");
  totaller.reset();
}
