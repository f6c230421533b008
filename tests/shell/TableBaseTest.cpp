// What the page base gives the table pages, on small fixture pages over the
// jobs: a number rule per binding, capitals, unbound controls, amounts side
// by side, a radio group over one field, the item selector, the grids'
// keep-row tests, blank defaults, hidden fields, growing and fixed rows, and
// calculator buttons that hand back a total.
#include "PageHostDouble.h"
#include "platform/qt/TNumericField.h"
#include "shell/TGridPart.h"
#include "shell/TItemSelector.h"
#include "shell/TKelButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

TOwningList<TJob>& Jobs(TTaxDocument& doc) {
  return doc.Income.Employment.JobList;
}
TJob& CurrentJob(TTaxDocument& doc) {
  return Jobs(doc).Current();
}

// clang-format off
const TBinding<TJob> FixtureBindings[] = {
  {"edPostcode",   TKind::Text,  "Postcode", "", "", &TJob::PAYEReference, {.UpperCase = true}},
  {"lblHeading",   TKind::Label, "", "", "", {}, {.Text = "Pay"}},
  {"lblBeside",    TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Tips"}},
  {"ovcnPay",      TKind::Money, "Pay", "", "", &TJob::TaxablePay, {.Rule = &AdjustmentRule}},
  {"ovcnTips",     TKind::Money, "", "", "", &TJob::Tips, {.SameRow = true}},
  {"ovcnCode",     TKind::Integer, "Code", "", "", &TJob::Director, {.Rule = &ThreeDigitRule}},
  {"vcbUnbound",   TKind::Flag,  "Not stored", "", "", {}},
  {"vrbFirst",     TKind::OptionValue, "First", "", "", &TJob::CloseCompany, {.Value = 1}},
  {"vrbSecond",    TKind::OptionValue, "Second", "", "", &TJob::CloseCompany, {.Value = 2}},
  {"vrbThird",     TKind::OptionValue, "Third", "", "", &TJob::CloseCompany, {.Value = 3}},
};
// clang-format on

const TMiniCalcButton TipsButton[] = {{"vrMCTips", "Total the tips", "ovcnTips", "TfMCTips"}};

// The fake calculator: "OK" with a total of 42.5, or Cancel.
bool CalculatorSaysOK = true;
std::string CalculatorRun;
bool RunFake(TfEntryForm& page, std::string_view dialog) {
  CalculatorRun = dialog;
  if (CalculatorSaysOK) page.Control("ovcnTips")->SetNumber(42.5);
  return CalculatorSaysOK;
}

class TfFixturePage : public TfEntryForm {
public:
  TfFixturePage(TTaxDocument& doc, TPageHost& host, bool marks) : TfEntryForm(doc, host, nullptr) {
    Selector = &AddPart<TItemSelectorOf<TJob>>(TSelectorBar{"cbJob", "Job", "", marks}, Jobs,
                                               &TJob::EmployerName);
    Bind(FixtureBindings, CurrentJob);
    AddMiniCalcButtons(TipsButton, RunFake);
  }
  TItemSelector* Selector = nullptr;
};

class TableBase : public PageTest {
protected:
  TJob& Job(int index) {
    while (Jobs(Doc).Count() <= index) Jobs(Doc).Add();
    return Jobs(Doc)[index];
  }
  std::unique_ptr<TfFixturePage> Open(bool marks) {
    auto page = std::make_unique<TfFixturePage>(Doc, Host, marks);
    page->show();
    page->LoadPage();
    return page;
  }
};

// What the model holds for one of the fixture's number fields.
double Held(const TJob& job, std::string_view control) {
  if (control == "ovcnTips") return job.Tips;
  if (control == "ovcnPay") return job.TaxablePay;
  return job.Director;
}

} // namespace

// Each binding holds its own rule. A text the field refuses is marked when
// the field is left and the model keeps what it held; a refusal never marks
// the document, not even when keystrokes on the way left a value the field
// held, as the first ten of twenty digits do.
TEST_F(TableBase, ARefusedNumberLeavesTheModelAsItWas) {
  const struct {
    const char* Control;
    const char* Typed;
    bool Refused;
    double Stored;
    bool Modified;
  } cases[] = {
      // a money field holding 75 and taking no negatives
      {"ovcnTips", "-50", true, 75, false},
      {"ovcnTips", "abc1x", true, 75, false},
      {"ovcnTips", "12345678901234567890", true, 75, false},
      {"ovcnTips", "1.2.3", true, 75, false},
      {"ovcnTips", "50", false, 50, true},
      // negatives allowed: the sign is kept
      {"ovcnPay", "-50", false, -50, true},
      {"ovcnPay", "-99999999", true, 75, false},
      {"ovcnPay", "x", true, 75, false},
      // a whole number of three digits
      {"ovcnCode", "12", false, 12, true},
      {"ovcnCode", "1234", true, 75, false},
      {"ovcnCode", "-1", true, 75, false},
      {"ovcnCode", "a", true, 75, false},
  };
  for (const auto& c : cases) {
    CurrentJob(Doc).Tips = 75;
    CurrentJob(Doc).TaxablePay = 75;
    CurrentJob(Doc).Director = 75;
    Doc.Modified = false;
    auto page = Open(false);
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    auto* field = page->findChild<TNumericField*>(c.Control);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, c.Typed);
    page->findChild<QLineEdit*>("edPostcode")->setFocus();
    EXPECT_EQ(field->IsMarked(), c.Refused) << c.Control << " " << c.Typed;
    if (c.Refused) {
      EXPECT_EQ(field->text(), c.Typed);  // shown as typed, never altered
    }
    page->SavePage();
    EXPECT_EQ(Held(CurrentJob(Doc), c.Control), c.Stored) << c.Control << " " << c.Typed;
    EXPECT_EQ(Doc.Modified, c.Modified) << c.Control << " " << c.Typed;
  }
}

TEST_F(TableBase, CapitalsUnboundControlsAndAmountsSideBySide) {
  Job(0).PAYEReference = "kept";
  auto page = Open(false);
  QTest::keyClicks(page->findChild<QLineEdit*>("edPostcode"), "ab1 2cd");
  EXPECT_EQ(page->findChild<QLineEdit*>("edPostcode")->text(), "KEPTAB1 2CD");
  QTest::mouseClick(page->findChild<QCheckBox*>("vcbUnbound"), Qt::LeftButton);
  page->SavePage();
  EXPECT_EQ(CurrentJob(Doc).PAYEReference, "KEPTAB1 2CD");
  EXPECT_EQ(page->findChild<QLabel*>("lblBeside")->text(), "Tips");
  // The second amount sits on the first's row, right of it.
  auto* pay = page->findChild<QWidget*>("ovcnPay");
  auto* tips = page->findChild<QWidget*>("ovcnTips");
  EXPECT_EQ(pay->geometry().top(), tips->geometry().top());
  EXPECT_LT(pay->geometry().right(), tips->geometry().left());
}

TEST_F(TableBase, ARadioGroupPutsItsValueInOneFieldAndNoneChosenLeavesIt) {
  Job(0).CloseCompany = 2;
  auto page = Open(false);
  EXPECT_TRUE(page->findChild<QRadioButton*>("vrbSecond")->isChecked());
  QTest::mouseClick(page->findChild<QRadioButton*>("vrbThird"), Qt::LeftButton);
  page->SavePage();
  EXPECT_EQ(CurrentJob(Doc).CloseCompany, 3);

  CurrentJob(Doc).CloseCompany = 7; // no radio's value
  page->LoadPage();
  page->SavePage();
  EXPECT_EQ(CurrentJob(Doc).CloseCompany, 7);
}

TEST_F(TableBase, TheSelectorStoresSwitchesAndMarksOnlyWhereAsked) {
  for (bool marks : {false, true}) {
    Jobs(Doc).Clear();
    Job(0).EmployerName = "Acme";
    Job(1).EmployerName = "Bolt";
    Jobs(Doc).CurrentIndex = 0;
    Doc.Modified = false;
    auto page = Open(marks);
    auto* combo = page->findChild<QComboBox*>("cbJob");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    page->Control("ovcnPay")->SetNumber(10);
    combo->setCurrentIndex(1);
    page->Selector->Choose(1);
    EXPECT_EQ(Job(0).TaxablePay, 10);
    EXPECT_EQ(Jobs(Doc).CurrentIndex, 1);
    EXPECT_EQ(Doc.Modified, marks);
    page->Selector->Choose(-1); // nothing chosen: nothing switches
    EXPECT_EQ(Jobs(Doc).CurrentIndex, 1);
  }
}

TEST_F(TableBase, ACalculatorHandsBackItsTotalOnlyOnOK) {
  auto page = Open(false);
  page->Control("ovcnTips")->SetNumber(1);
  CalculatorSaysOK = false;
  page->findChild<TKelButton*>("vrMCTips")->click();
  EXPECT_EQ(CalculatorRun, "TfMCTips");
  EXPECT_EQ(page->Control("ovcnTips")->Number(), 1);
  CalculatorSaysOK = true;
  page->findChild<TKelButton*>("vrMCTips")->click();
  EXPECT_EQ(page->Control("ovcnTips")->Number(), 42.5);
  bool listed = false;
  for (const TBindingInfo& info : page->Bindings())
    listed |= std::string(info.Control) == "vrMCTips";
  EXPECT_TRUE(listed);
}

TEST(GridKeepRows, EachTestReadsItsOwnColumn) {
  TGridRows rows({{"Name", TCellKind::Text, 80},
                  {"Amount", TCellKind::SignedMoney, 80},
                  {"Date", TCellKind::Date, 80},
                  {"Sent", TCellKind::Check, 40, 0, false, 0, 1}},
                 1);
  const struct {
    const char* Name;
    double Amount;
    const char* Date;
    TKeepRow Test;
    bool Kept;
  } cases[] = {
      {"", 5, "", {}, false}, // the first column decides by default
      {" ", 0, "", {TKeepRow::Text}, false},
      {"", 5, "", {TKeepRow::AboveZero, 1}, true},
      {"", -5, "", {TKeepRow::AboveZero, 1}, false},
      {"", -5, "", {TKeepRow::NotZero, 1}, true},
      {"A", 0, "31/02/2001", {TKeepRow::TextWithDate, 0, 2}, false},
      {"A", 0, "28/02/2001", {TKeepRow::TextWithDate, 0, 2}, true},
      {"", 0, "28/02/2001", {TKeepRow::TextWithDate, 0, 2}, false},
  };
  for (const auto& c : cases) {
    rows.SetText(0, 0, c.Name);
    rows.SetNumber(0, 1, c.Amount);
    rows.SetText(0, 2, c.Date);
    EXPECT_EQ(rows.Keeps(0, c.Test), c.Kept) << c.Name << " " << c.Amount << " " << c.Date;
  }
  rows.Clear();
  EXPECT_EQ(rows.Number(0, 3), 1); // a blank row's check cell is ticked
  rows.SetRowCount(3);
  EXPECT_EQ(rows.Number(2, 3), 1);
}

namespace {

const TGridColumnOf<TJob> PayColumns[] = {
    {"Pay", TKind::Money, 100, &TJob::TaxablePay, 0, false, true},
    {"Employer", TKind::Text, 160, &TJob::EmployerName, 255},
};

class TfPayGridPage : public TfEntryForm {
public:
  TfPayGridPage(TTaxDocument& doc, TPageHost& host) : TfEntryForm(doc, host, nullptr) {
    Grid =
        &AddPart<TGridPartOf<TJob>>("gridPay", PayColumns, 3, Jobs, TKeepRow{TKeepRow::NotZero, 0});
    // Two lines of one record: the pay and the tips of the current job.
    Fixed = &AddPart<TFixedGridPartOf<TJob>>(
        "gridLines",
        std::vector<TGridColumn>{{"", TCellKind::Text, 120},
                                 {"Amount", TCellKind::SignedMoney, 90}},
        std::vector<TFixedRowOf<TJob>>{{"Pay", {&TJob::TaxablePay}}, {"Tips", {&TJob::Tips}}},
        CurrentJob);
  }
  TGridPart* Grid = nullptr;
  TGridPart* Fixed = nullptr;
};

} // namespace

TEST_F(TableBase, GridRowsKeepTheirHiddenFieldsAndGrowToTheList) {
  for (int i = 0; i < 5; ++i) {
    Job(i).TaxablePay = -(i + 1);
    Job(i).PAYEReference = "ref " + std::to_string(i); // no column shows it
  }
  TfPayGridPage page(Doc, Host);
  page.LoadPage();
  TGridRows& rows = page.Grid->Rows;
  ASSERT_EQ(rows.RowCount(), 5);
  rows.SetNumber(1, 0, 0); // the second job goes
  page.Grid->Store();
  ASSERT_EQ(Jobs(Doc).Count(), 4);
  EXPECT_EQ(Jobs(Doc)[1].PAYEReference, "ref 2");
  EXPECT_EQ(Jobs(Doc)[3].PAYEReference, "ref 4");
  EXPECT_EQ(Jobs(Doc)[3].TaxablePay, -5);
}

TEST_F(TableBase, AFixedGridStoresEveryRowAndNeverEntersItsHeadings) {
  Job(0).TaxablePay = 10;
  Job(0).Tips = -3;
  TfPayGridPage page(Doc, Host);
  page.LoadPage();
  TGridRows& rows = page.Fixed->Rows;
  EXPECT_EQ(rows.Text(1, 0), "Tips");
  EXPECT_EQ(rows.Number(1, 1), -3);
  EXPECT_TRUE(rows.Column(0).Locked);
  EXPECT_EQ(MoveCell(rows, {0, 1}, TCellMove::Right), (TCellPos{1, 1}));
  rows.SetNumber(0, 1, 0);
  page.Fixed->Store();
  EXPECT_EQ(CurrentJob(Doc).TaxablePay, 0);
  EXPECT_EQ(CurrentJob(Doc).Tips, -3);
}
