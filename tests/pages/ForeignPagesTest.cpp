// The foreign income pages: what the grids keep, the relief tick of a fresh
// row, movement inside one grid, the property list and the two
// additional-information texts.
#include "pages/foreign/ForeignPages.h"
#include "PageSteps.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TKelButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <functional>

namespace {

// Opens foreign income pages over the fixture's document, works their widgets or grid rows, and
// checks what the widgets show and what the document then holds. Data goes from Doc to a page when
// it is opened and comes back through SavePage, so a test fills Doc before Open and saves before
// it reads the lists. Widgets are looked up by object name. Dialogs and questions are answered by
// the scripts in Host, which have to be set before the click that raises them.
class ForeignPages : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TForeign& Foreign() { return Doc.Income.Foreign; }
  // A wrong name throws with the name in the message, so the test fails there and not on a null
  // grid later.
  static TTableGrid& Grid(QWidget& page, const char* name) {
    auto* grid = page.findChild<TTableGrid*>(name);
    if (!grid) throw std::logic_error(std::string("no grid ") + name);
    return *grid;
  }
  // Types into the cell as a user does: the cell's editor opens on it.
  static void TypeInCell(TTableGrid& grid, int row, int column, const char* text) {
    grid.setCurrentIndex(grid.model()->index(row, column));
    auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
    // ASSERT_NE needs a function returning void and leaves only this helper: the calling test goes
    // on after a failure here.
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    // Ends the edit so that the typed text is in the rows before the caller reads or saves them.
    grid.EndEditing();
  }
  // The text the additional-information button shows; the dialog closes
  // with OK after typing, if there is anything to type.
  static QString AddInfo(QWidget& page, const QString& typed, TPageHostDouble& host) {
    QString shown;
    // The handler runs inside click() below, so the locals it captures by reference are still
    // alive and shown is filled before it is returned.
    host.Scripted.OnExec = [&](QDialog& dialog) {
      auto* memo = dialog.findChild<QPlainTextEdit*>("moAddInfo");
      shown = memo->toPlainText();
      // An empty typed makes the call a plain reading: the dialog is cancelled with its text
      // untouched. It can't be used to blank a text.
      if (typed.isEmpty()) return int(QDialog::Rejected);
      // Selecting everything first makes the typed text replace the old one, not join it.
      memo->selectAll();
      QTest::keyClicks(memo, typed);
      return int(QDialog::Accepted);
    };
    page.findChild<TKelButton*>("vrAddInfo")->click();
    return shown;
  }
};

// Columns of the foreign income line and of the remittance line.
constexpr int ClaimColumn = 6;
constexpr int RemittanceClaimColumn = 5;

} // namespace

// Every case runs the same course: open the page, write straight into the grid's rows, save, check
// the document. The rows are written without a cell editor, so what is tested is which rows
// SavePage keeps, not what a cell accepts.
TEST_F(ForeignPages, EachGridKeepsTheRowsItsTestPassesWithTheirReliefTick) {
  const struct {
    const char* Case;
    std::function<std::unique_ptr<TfEntryForm>()> Open;
    const char* Grid;
    std::function<void(TGridRows&)> Type;
    std::function<void()> Check;
  } cases[] = {
      {"a country without amounts is kept, amounts without a country dropped",
       [&] { return Open<TfFISavings>(); }, "gridForeignSavings",
       [](TGridRows& rows) {
         // Three rows go in and one comes out: row 0 has only a country, row 1 only an amount, and
         // the two blanks in row 2 count as no country.
         rows.SetText(0, 0, "France");
         rows.SetNumber(1, 2, 100);
         rows.SetText(2, 0, "  ");
         rows.SetNumber(2, 3, 5);
       },
       [&] {
         ASSERT_EQ(Foreign().Savings.Count(), 1);
         EXPECT_EQ(Foreign().Savings[0].Country, "France");
         EXPECT_EQ(Foreign().Savings[0].AmountBeforeTax, 0);
       }},
      {"a complete gain with no gain under foreign rules is dropped",
       [&] { return Open<TfFIElsewhere>(); }, "gridForeignTaxCreditsCG",
       [](TGridRows& rows) {
         // Row 0 has everything but column 2, the gain under foreign rules, and is dropped. Row 1
         // has little else and is kept, so that column alone decides. Its period is free text, not
         // a number of days.
         rows.SetNumber(0, 0, 1000);
         rows.SetText(0, 1, "365");
         rows.SetText(0, 3, "365");
         rows.SetNumber(0, 4, 50);
         rows.SetNumber(0, 6, 50);
         rows.SetNumber(1, 2, 800);
         rows.SetText(1, 3, "about 2 years");
       },
       [&] {
         ASSERT_EQ(Foreign().CapitalGainsTaxCredits.Count(), 1);
         EXPECT_EQ(Foreign().CapitalGainsTaxCredits[0].ForeignRulesGain, 800);
         EXPECT_EQ(Foreign().CapitalGainsTaxCredits[0].ForeignRulesPeriod, "about 2 years");
         EXPECT_EQ(Foreign().CapitalGainsTaxCredits[0].ClaimRelief, 1);
       }},
      {"a fresh row claims relief", [&] { return Open<TfFIOther>(); }, "gridForeignBenefits",
       [](TGridRows& rows) {
         // The blank rows 0 to 29 are not stored, so row 30 becomes item 0.
         rows.SetText(30, 0, "Spain");
         rows.SetNumber(30, 2, 12.34);
       },
       [&] {
         const auto& benefits = Foreign().OtherIncome.SocialSecurityBenefits;
         ASSERT_EQ(benefits.Count(), 1);
         EXPECT_EQ(benefits[0].Country, "Spain");
         EXPECT_EQ(benefits[0].AmountBeforeTax, 12.34);
         EXPECT_EQ(benefits[0].ClaimRelief, 1);
       }},
      {"a cleared tick is stored as nought", [&] { return Open<TfForeignTrusts>(); },
       "gridForeignTrustOtherIncome",
       [](TGridRows& rows) {
         rows.SetText(0, 0, "Jersey");
         // An explicit 0 has to survive the save, although an untouched tick in a new row is
         // stored as 1.
         rows.SetNumber(0, RemittanceClaimColumn, 0);
       },
       [&] {
         ASSERT_EQ(Foreign().TrustOtherIncome.Count(), 1);
         EXPECT_EQ(Foreign().TrustOtherIncome[0].ClaimRelief, 0);
       }},
      {"a life insurance row is kept by its policy", [&] { return Open<TfFIOther>(); },
       "gridFOLifeInsurance",
       [](TGridRows& rows) {
         // Row 0 has an amount but no policy and is dropped; row 1 becomes item 0.
         rows.SetNumber(0, 1, 10);
         rows.SetText(1, 0, "Policy 7");
         rows.SetNumber(1, 3, 127);
       },
       [&] {
         const auto& policies = Foreign().OtherIncome.LifeInsurance;
         ASSERT_EQ(policies.Count(), 1);
         EXPECT_EQ(policies[0].Policy, "Policy 7");
         EXPECT_EQ(policies[0].NumberOfYears, 127);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // A new document for each case, or rows saved by the last one would be counted again. The last
    // page is already gone, as it ends with its pass of the loop.
    Doc = TTaxDocument();
    auto page = c.Open();
    c.Type(Grid(*page, c.Grid).Rows());
    page->SavePage();
    c.Check();
  }
}

// The list never ends up empty here: with no row to keep, saving still leaves one item. Its tick
// of 1, where Italy had 0, shows that it is a new blank item and not the old one with its country
// removed.
TEST_F(ForeignPages, AnEmptiedGridStoresOneBlankItemThatReloadsTicked) {
  Foreign().Dividends[0].Country = "Italy";
  Foreign().Dividends[0].ClaimRelief = 0;
  auto page = Open<TfFISavings>();
  TGridRows& rows = Grid(*page, "gridForeignDividends").Rows();
  EXPECT_EQ(rows.Number(0, ClaimColumn), 0);
  EXPECT_EQ(rows.Number(1, ClaimColumn), 1); // beyond the list too
  EXPECT_EQ(rows.Number(48, ClaimColumn), 1);
  rows.Clear();
  page->SavePage();
  ASSERT_EQ(Foreign().Dividends.Count(), 1);
  EXPECT_EQ(Foreign().Dividends[0].Country, "");
  EXPECT_EQ(Foreign().Dividends[0].ClaimRelief, 1);
  // The same rows reference is read after the reload, so LoadPage must refill the grid's rows and
  // not replace the object.
  page->LoadPage();
  EXPECT_EQ(rows.Text(0, 0), "");
  EXPECT_EQ(rows.Number(0, ClaimColumn), 1);
}

TEST_F(ForeignPages, ARowTypedIntoAFreshLineClaimsReliefAndMarksTheDocument) {
  auto page = Open<TfFISavings>();
  TTableGrid& grid = Grid(*page, "gridForeignRemittanceDividends");
  // Opening and loading a page must not count as a change. The mark comes with the first finished
  // cell, before any SavePage.
  EXPECT_FALSE(Doc.Modified);
  TypeInCell(grid, 2, 0, "Canada");
  EXPECT_TRUE(Doc.Modified);
  TypeInCell(grid, 2, 1, "250.5");
  page->SavePage();
  ASSERT_EQ(Foreign().RemittanceDividends.Count(), 1);
  EXPECT_EQ(Foreign().RemittanceDividends[0].Country, "Canada");
  EXPECT_EQ(Foreign().RemittanceDividends[0].AmountBeforeTax, 250.5);
  EXPECT_EQ(Foreign().RemittanceDividends[0].ClaimRelief, 1);
}

TEST_F(ForeignPages, TheYearsCellTakesThreeDigitsUpTo127) {
  auto page = Open<TfFIOther>();
  TTableGrid& grid = Grid(*page, "gridFOLifeInsurance");
  // 128 and 127 both have three digits, so it is the upper bound and not the length that refuses
  // the first.
  TypeInCell(grid, 0, 3, "128");
  EXPECT_EQ(grid.Rows().Number(0, 3), 0);  // refused: the row keeps its value
  grid.Reload();
  TypeInCell(grid, 0, 3, "127");
  EXPECT_EQ(grid.Rows().Number(0, 3), 127);
}

TEST_F(ForeignPages, AListLongerThanTheGridIsShownAndKeptWhole) {
  auto& trusts = Foreign().TrustDividends;
  // Emptied first so that each name matches its index: C0 is item 0 and C59 is item 59.
  trusts.Clear();
  for (int i = 0; i < 60; ++i) trusts.Add().Country = "C" + std::to_string(i);
  trusts[59].Unremittable = 1; // no column shows it: it travels with its row
  auto page = Open<TfForeignTrusts>();
  TGridRows& rows = Grid(*page, "gridForeignTrustIncome").Rows();
  EXPECT_EQ(rows.RowCount(), 60);
  EXPECT_EQ(rows.Text(59, 0), "C59");
  // Saving can't rebuild the items from the visible columns alone, or Unremittable of item 59
  // would come back as its default.
  page->SavePage();
  ASSERT_EQ(trusts.Count(), 60);
  EXPECT_EQ(trusts[59].Country, "C59");
  EXPECT_EQ(trusts[59].Unremittable, 1);
}

TEST_F(ForeignPages, MovingLeftFromTheFirstColumnStaysInTheSameGrid) {
  auto page = Open<TfFISavings>();
  TTableGrid& savings = Grid(*page, "gridForeignSavings");
  TTableGrid& remittance = Grid(*page, "gridForeignRemittanceDividends");
  TTableGrid& dividends = Grid(*page, "gridForeignDividends");
  // The three grids stand on different rows, so a move that landed in the wrong grid would show in
  // the checks at the end.
  savings.setCurrentIndex(savings.model()->index(10, 3));
  remittance.setCurrentIndex(remittance.model()->index(0, 0));
  dividends.setCurrentIndex(dividends.model()->index(4, 0));
  // The key goes to the open cell editor, which has the keyboard while a cell is edited. From row
  // 4, column 0 the step back wraps to the last column, 7, of row 3; the step right then returns
  // to row 4, column 0.
  QTest::keyClick(dividends.CellEditor(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(dividends.currentIndex().row(), 3);
  EXPECT_EQ(dividends.currentIndex().column(), 7);
  dividends.Move(TCellMove::Right);
  EXPECT_EQ(dividends.currentIndex().row(), 4);
  EXPECT_EQ(dividends.currentIndex().column(), 0);
  EXPECT_EQ(savings.currentIndex().row(), 10);
  EXPECT_EQ(remittance.currentIndex().row(), 0);
}

TEST_F(ForeignPages, LeavingAGridEndsItsEdit) {
  auto page = Open<TfFISavings>();
  // Qt gives keyboard focus only inside the active window; without this the setFocus calls would
  // not move it.
  QApplication::setActiveWindow(page.get());
  TTableGrid& dividends = Grid(*page, "gridForeignDividends");
  dividends.setFocus();
  dividends.setCurrentIndex(dividends.model()->index(0, 0));
  QTest::keyClicks(dividends.CellEditor(), "Norway");
  TTableGrid& savings = Grid(*page, "gridForeignSavings");
  savings.setFocus();
  // EndEditing is not called here: the change of focus alone has to store the text. The macro runs
  // the event loop and tries again until it matches or times out.
  QTRY_COMPARE(dividends.Rows().Text(0, 0), std::string("Norway"));
}

TEST_F(ForeignPages, TheOmittedIncomeCaptionClicksItsBox) {
  auto page = Open<TfForeignTrusts>();
  auto* box = page->findChild<QCheckBox*>("vcbOmittedIncome");
  // The caption is a label of its own, not the text of the check box, so its click has to be
  // passed on to the box.
  QTest::mouseClick(page->findChild<QLabel*>("vcbOmittedIncomeLabel"), Qt::LeftButton);
  EXPECT_TRUE(box->isChecked());
  Type(*page, "ovcnOffshoreIncome", "75");
  page->SavePage();
  EXPECT_EQ(Foreign().OtherIncome.OmittedIncome, 1);
  EXPECT_EQ(Foreign().OtherIncome.OffshoreIncome, 75);
}

TEST_F(ForeignPages, TheForeignPagesShareOneTextAndThePropertiesKeepTheirOwn) {
  Foreign().PropertyAdditionalInformation = {"About the villa"};
  auto savings = Open<TfFISavings>();
  EXPECT_EQ(AddInfo(*savings, "Shared note", Host), "");
  // Saved before the next page is opened, since the pages that follow take the text from the
  // document.
  savings->SavePage();
  auto other = Open<TfFIOther>();
  EXPECT_EQ(AddInfo(*other, "", Host), "Shared note");
  auto trusts = Open<TfForeignTrusts>();
  EXPECT_EQ(AddInfo(*trusts, "", Host), "Shared note");
  auto property = Open<TfFIProperty>();
  EXPECT_EQ(AddInfo(*property, "", Host), "About the villa");
  // Checked last, to show that reading the text on the other pages left it as it was.
  EXPECT_EQ(Foreign().AdditionalInformation, TStringList{"Shared note"});
}

TEST_F(ForeignPages, ANewPropertyClaimsReliefAndTheLastOneLeftIsBlank) {
  Foreign().Properties[0].Name = "Villa";
  Foreign().Properties[0].ClaimRelief = 0;
  Foreign().Properties[0].TotalRents = 900;
  auto page = Open<TfFIProperty>();
  auto* claim = page->findChild<QCheckBox*>("vcbForPropClaimRelief");
  EXPECT_FALSE(claim->isChecked());
  // Accepts the dialog without filling anything in, so the new property has only its defaults.
  Host.Scripted.OnExec = [](QDialog&) { return int(QDialog::Accepted); };
  page->findChild<TKelButton*>("vrAddProperty")->click();
  ASSERT_EQ(Foreign().Properties.Count(), 2);
  EXPECT_EQ(Foreign().Properties.CurrentIndex, 1);
  EXPECT_TRUE(claim->isChecked());

  // One Yes for each of the two delete clicks below.
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes, TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteProperty")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this property - are you sure you want to "
            "delete it?");
  // The first click removed the new property, and this one meets Villa as the last. The count
  // stays at 1, with the name and the rents of 900 gone and the tick back at 1.
  page->findChild<TKelButton*>("vrDeleteProperty")->click();
  ASSERT_EQ(Foreign().Properties.Count(), 1);
  EXPECT_EQ(Foreign().Properties.CurrentIndex, 0);
  EXPECT_EQ(Foreign().Properties[0].Name, "");
  EXPECT_EQ(Foreign().Properties[0].TotalRents, 0);
  EXPECT_EQ(Foreign().Properties[0].ClaimRelief, 1);
  EXPECT_TRUE(claim->isChecked());
}

TEST_F(ForeignPages, ACountryTypedStopsAt127AndALongerOneFromAFileIsKeptWhole) {
  const std::string longName(200, 'N');
  Foreign().Savings[0].Country = longName;
  auto page = Open<TfFISavings>();
  TTableGrid& grid = Grid(*page, "gridForeignSavings");
  // The limit acts on typing: of 130 letters the last three are lost. Row 0 is never edited, so
  // saving must not cut its 200. The temporary string lives until the call returns, so the pointer
  // holds.
  TypeInCell(grid, 1, 0, std::string(130, 'T').c_str());
  page->SavePage();
  ASSERT_EQ(Foreign().Savings.Count(), 2);
  EXPECT_EQ(Foreign().Savings[0].Country, longName);
  EXPECT_EQ(Foreign().Savings[1].Country, std::string(127, 'T'));
}
