// The partnership return's foreign and savings pages: the foreign grids
// keep a row by its country, the two foreign income pages share one
// additional-information text, the totallers hand their totals back only on
// OK, and none of the pages marks a clean document.
#include "PageSteps.h"
#include "pages/partnershipreturn/ForeignPages.h"
#include "pages/partnershipreturn/SavingsPages.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TKelButton.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Exercises the partnership return's foreign and savings pages against one document per test. Grid
// tests write rows straight into a grid and check which list items SavePage makes of them. Tests
// that raise a dialog or a question script the host first and click the button afterwards, because
// the host answers during the click. The lists keep one blank item when everything is removed, and
// the tests index item 0 of a new document on the strength of that.
class PartnershipForeignSavings : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TPForeign& Foreign() { return Doc.Partnership.Foreign; }
  // Hands back the grid's own rows, so what a test writes here is what SavePage stores. The
  // reference must not outlive the page.
  static TGridRows& Rows(QWidget& page, const char* grid) {
    return page.findChild<TTableGrid*>(grid)->Rows();
  }
  static double Shown(QWidget& page, const char* field) {
    return page.findChild<TNumericField*>(field)->Value();
  }
};

} // namespace

TEST_F(PartnershipForeignSavings, AForeignRowIsKeptByItsCountry) {
  auto page = Open<TfPRForeignNoUKTax>();
  TGridRows& interest = Rows(*page, "gridForeignIncomeNoTaxInterest");
  interest.SetText(0, 0, "France");
  // Row 1 has an amount but no country, so it is dropped: rows 0, 1 and 2 become two items, France
  // at 0 and Spain at 1.
  interest.SetNumber(1, 2, 250);
  interest.SetText(2, 0, "Spain");
  interest.SetNumber(2, 1, 1);
  interest.SetNumber(2, 2, 80);
  page->SavePage();
  const TPForeignIncomeNoTaxList& kept = Foreign().SavingsNoUKTax;
  ASSERT_EQ(kept.Count(), 2);
  EXPECT_EQ(kept[0].Country, "France");
  // France was given no amount, so 0 shows that the 250 of the dropped row did not slide into its
  // neighbour.
  EXPECT_EQ(kept[0].AmountBeforeTax, 0);
  EXPECT_EQ(kept[1].Country, "Spain");
  EXPECT_EQ(kept[1].Unremittable, 1);
  EXPECT_EQ(kept[1].AmountBeforeTax, 80);
}

TEST_F(PartnershipForeignSavings, ClearingEveryRowLeavesOneBlankItem) {
  Foreign().SavingsWithUKTax[0].Country = "Italy";
  // A new document already holds one item, filled just above, so Malta becomes the second and
  // lands in grid row 1.
  Foreign().SavingsWithUKTax.Add().Country = "Malta";
  auto page = Open<TfPRForeignUKTax>();
  TGridRows& rows = Rows(*page, "gridForeignIncomeTaxInterest");
  // Confirms that both items were loaded; otherwise clearing the rows would prove little.
  EXPECT_EQ(rows.Text(1, 0), "Malta");
  rows.Clear();
  page->SavePage();
  ASSERT_EQ(Foreign().SavingsWithUKTax.Count(), 1);
  EXPECT_EQ(Foreign().SavingsWithUKTax[0].Country, "");
}

TEST_F(PartnershipForeignSavings, BothForeignIncomePagesShowOneAdditionalInformation) {
  auto first = Open<TfPRForeignUKTax>();
  // Stands in for the user at the dialog: it types the text and returns Accepted, as OK would.
  Host.Scripted.OnExec = [](QDialog& dialog) {
    QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("moAddInfo"), "Paid in euros");
    return int(QDialog::Accepted);
  };
  first->findChild<TKelButton*>("vrAddInfo")->click();
  // The first page is still open and SavePage was not called, so the text must have reached the
  // document when the dialog was accepted.
  auto second = Open<TfPRForeignNoUKTax>();
  QString shown;
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    shown = dialog.findChild<QPlainTextEdit*>("moAddInfo")->toPlainText();
    // Rejected closes the dialog as Cancel would, since this visit is there to read the text.
    return int(QDialog::Rejected);
  };
  second->findChild<TKelButton*>("vrAddInfo")->click();
  EXPECT_EQ(shown, "Paid in euros");
}

TEST_F(PartnershipForeignSavings, DeletingTheOnlyPropertyLeavesABlankOne) {
  Foreign().Properties[0].Name = "Villa";
  auto page = Open<TfPRForeignProperty>();
  // The answer must be in place before the click, which asks the question at once.
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteProperty")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this property - are you sure you want to "
            "delete it?");
  // Deleting works on the document directly, with no save needed. ASSERT stops the test here if
  // the list is empty, before item 0 is read.
  ASSERT_EQ(Foreign().Properties.Count(), 1);
  EXPECT_EQ(Foreign().Properties[0].Name, "");
}

TEST_F(PartnershipForeignSavings, OtherInvestmentIncomeFillsItsThreeFieldsOnlyOnOK) {
  TOtherSaving& item = Doc.Partnership.Savings.Interest.OtherInvestmentIncome[0];
  item.Source = "Loan notes";
  // The amounts are all different, 80 received and 20 deducted making 100 gross, so a total put in
  // the wrong field would show.
  item.AmountReceived = 80;
  item.TaxDeducted = 20;
  item.GrossAmount = 100;
  auto page = Open<TfPRSIInterest>();
  const char* const fields[] = {"ovcnOtherInvestmentIncomeNet",
                                "ovcnOtherInvestmentIncometaxDeducted",
                                "ovcnOtherInvestmentIncomeGross"};
  // A 1 matches none of the totals 80, 20 and 100. It therefore has to survive Cancel and be
  // replaced on OK.
  for (const char* field : fields) Type(*page, field, "1");
  RunListTotaller(Host, *page, "vrMCOtherInvestmentIncomeNet", false);
  for (const char* field : fields) EXPECT_EQ(Shown(*page, field), 1) << field;
  RunListTotaller(Host, *page, "vrMCOtherInvestmentIncomeNet", true);
  const double totals[] = {80, 20, 100};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(*page, fields[i]), totals[i]) << fields[i];
  page->SavePage();
  // The total handed back sits in the field until SavePage carries it into the document.
  EXPECT_EQ(Doc.Partnership.Savings.Interest.OtherInvestmentIncomeGross, 100);
}

TEST_F(PartnershipForeignSavings, TheDividendCaptionShowsOneAmpersand) {
  auto page = Open<TfPRSIDividends>();
  auto* label = page->findChild<QLabel*>("ovcnUKShareTotalValueLabel");
  ASSERT_NE(label, nullptr);
  // text() returns the caption as it was set. With a buddy a single ampersand marks a shortcut
  // key, so it takes two to draw one.
  EXPECT_EQ(label->text(), "Dividends && other qualifying distributions from UK companies");
  EXPECT_EQ(label->buddy(), page->findChild<TNumericField*>("ovcnUKShareTotalValue"));
}

TEST_F(PartnershipForeignSavings, OpeningAnyOfThePagesLeavesACleanDocumentClean) {
  const TOpenedPages pages = OpenEachPage(Doc, Host, 13100, 14000);
  // The count keeps the next check honest: if no page had opened, the list of marked pages would
  // be empty as well.
  EXPECT_EQ(pages.Opened, 10);  // two of them section headers
  EXPECT_EQ(pages.Marked, std::vector<std::string>{});
}
