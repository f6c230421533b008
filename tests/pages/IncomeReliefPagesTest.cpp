// The pensions, property, trusts, other income and reliefs pages: what each
// calculator hands back, the signed tax fields, the other income grid and
// the return's shared additional information; and, for every page from
// foreign savings to the other reliefs, that opening it keeps a clean
// document clean and one typed character marks it.
#include "PageSteps.h"
#include "app/PageMakers.h"
#include "pages/minicalc/TfListTotaller.h"
#include "pages/otherincome/OtherIncomePages.h"
#include "pages/pensions/PensionPages.h"
#include "pages/personal/TfTaxDetails.h"
#include "pages/property/PropertyPages.h"
#include "pages/reliefs/ReliefPages.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TKelButton.h"
#include "shell/TPageFactory.h"

#include <QPlainTextEdit>

#include <functional>
#include <map>

namespace {

class IncomeReliefPages : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }

  // Every amount field of the page by name.
  static std::map<std::string, double> Amounts(QWidget& page) {
    std::map<std::string, double> amounts;
    for (const TNumericField* field : page.findChildren<TNumericField*>())
      amounts[field->objectName().toStdString()] = field->Value();
    return amounts;
  }
};

} // namespace

TEST_F(IncomeReliefPages, ACalculatorFillsOnlyItsOwnFieldsAndOnlyOnOK) {
  TOtherIncome& other = Doc.Income.OtherIncome;
  other.Trusts[0].Name = "Basic trust";
  other.Trusts[0].RateBand = 1;
  other.Trusts[0].IncomeReceivable = 150;
  other.Trusts.Add().Name = "Trust-rate trust";
  other.Trusts[1].RateBand = 2;
  other.Trusts[1].IncomeReceivable = 70;
  double typed = 1;
  for (double* total :
       {&other.TrustBasicRateIncome, &other.TrustRateIncome, &other.TrustSavingsRateIncome,
        &other.TrustDividendRateIncome, &other.EstateBasicRateIncome,
        &other.EstateSavingsRateIncome, &other.EstateDividendRateIncome,
        &other.EstateNonRepayableBasicRateIncome, &other.EstateNonRepayableSavingsRateIncome,
        &other.EstateNonRepayableDividendRateIncome})
    *total = typed++;
  TCurrentPension& pension = Doc.Income.Pensions.OtherPensions[0];
  pension.PayerName = "Works scheme";
  pension.GrossAmount = 1000;
  pension.TaxDeducted = 200;
  pension.ExemptAmount = 50;
  Doc.Income.Pensions.OtherPensionsTaxDeducted = -3;
  TOutOther& reliefs = Doc.Outgoings.Other;
  reliefs.GiftAidDonations[0].Name = "Lifeboats";
  reliefs.GiftAidDonations[0].Amount = 30;
  reliefs.Covenants[0].Name = "Hospice";
  reliefs.Covenants[0].Amount = 40;
  reliefs.CovenantPayments = 7;
  reliefs.GiftAidPayments = 8;

  const struct {
    std::function<std::unique_ptr<TfEntryForm>()> Open;
    const char* Button;
    std::map<std::string, double> Filled;
  } cases[] = {
      {[&] { return Open<TfOITrusts>(); }, "vrMCBRTrusts", {{"ovcnTBRIncomeReceived", 150}}},
      {[&] { return Open<TfOITrusts>(); }, "vrMCATTrusts", {{"ovcnTATIncomeReceived", 70}}},
      {[&] { return Open<TfPensions>(); },
       "vrMCOthPen",
       {{"ovcnOPGrossAmount", 1000}, {"ovcnOPTaxDeducted", 200}, {"ovcnOPExemptionDeduction", 50}}},
      {[&] { return Open<TfOutCharity>(); }, "vrMCGiftAid", {{"ovcnTotalGiftAid", 30}}},
      {[&] { return Open<TfOutCharity>(); }, "vrMCCovenants", {{"ovcnTotalCovenants", 40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    auto page = c.Open();
    const std::map<std::string, double> before = Amounts(*page);
    RunListTotaller(Host, *page, c.Button, false);
    EXPECT_EQ(Amounts(*page), before);
    RunListTotaller(Host, *page, c.Button, true);
    std::map<std::string, double> expected = before;
    for (const auto& [field, total] : c.Filled) expected.at(field) = total;
    EXPECT_EQ(Amounts(*page), expected);
  }
}

TEST_F(IncomeReliefPages, ATypedTotalStaysUntilTheCalculatorIsNextClosedWithOK) {
  Doc.Outgoings.Loans[0].Name = "Bank";
  Doc.Outgoings.Loans[0].InterestPaid = 120;
  auto page = Open<TfOutLoansMortgages>();
  Type(*page, "ovcnOtherLoans", "99");
  page->SavePage();
  EXPECT_EQ(Doc.Outgoings.Loans.TotalInterest, 99);
  RunListTotaller(Host, *page, "vrMCOtherLoans", false);
  page->SavePage();
  EXPECT_EQ(Doc.Outgoings.Loans.TotalInterest, 99);
  RunListTotaller(Host, *page, "vrMCOtherLoans", true);
  page->SavePage();
  EXPECT_EQ(Doc.Outgoings.Loans.TotalInterest, 120);
}

TEST_F(IncomeReliefPages, OnlyTheTwoTaxDeductedFieldsTakeANegativeAmount) {
  const struct {
    std::function<std::unique_ptr<TfEntryForm>()> Open;
    const char* Control;
    bool Signed;
  } cases[] = {
      {[&] { return Open<TfPensions>(); }, "ovcnOPTaxDeducted", true},
      {[&] { return Open<TfOtherProperty>(); }, "ovcnTaxDeducted", true},
      {[&] { return Open<TfBenefits>(); }, "ovcnIncapacityTax", false},
      {[&] { return Open<TfPensions>(); }, "ovcnOPGrossAmount", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Control);
    auto page = c.Open();
    auto* field = page->findChild<TNumericField*>(c.Control);
    ASSERT_NE(field, nullptr);
    Type(*page, c.Control, "-9999999.99");
    EXPECT_EQ(field->IsAccepted(), c.Signed);
    if (!c.Signed) continue;
    EXPECT_EQ(field->Value(), -9999999.99);
    Type(*page, c.Control, "99999999"); // eight digits: one too many
    EXPECT_FALSE(field->IsAccepted());
  }
}

TEST_F(IncomeReliefPages, OtherIncomeRowsNeedASourceAndKeepTheirAmountsAsTyped) {
  TOtherIncome& other = Doc.Income.OtherIncome;
  auto page = Open<TfOIOther>();
  TGridRows& rows = page->findChild<TTableGrid*>("gridOtherIncome")->Rows();
  rows.SetNumber(0, 1, 50); // no source: dropped
  rows.SetText(1, 0, "Royalties");
  rows.SetNumber(1, 1, 80);
  rows.SetNumber(1, 2, 20);
  rows.SetText(2, 0, "Casual work");
  Type(*page, "ovcnLossesUsed", "15");
  page->SavePage();
  ASSERT_EQ(other.OtherItems.Count(), 2);
  EXPECT_EQ(other.OtherItems[0].Source, "Royalties");
  EXPECT_EQ(other.OtherItems[0].AmountAfterTax, 80);
  EXPECT_EQ(other.OtherItems[0].TaxDeducted, 20);
  EXPECT_EQ(other.OtherItems[0].AmountBeforeTax, 0);
  EXPECT_EQ(other.OtherItems[1].Source, "Casual work");
  EXPECT_EQ(other.LossesUsed, 15);

  rows.Clear();
  page->SavePage();
  ASSERT_EQ(other.OtherItems.Count(), 1);
  EXPECT_EQ(other.OtherItems[0].Source, "");
  page->LoadPage();
  EXPECT_EQ(rows.Text(0, 0), "");
}

TEST_F(IncomeReliefPages, TheHolidayLettingsPageEditsTheReturnsOwnAdditionalInformation) {
  auto holiday = Open<TfFurnishedHoliday>();
  Host.Scripted.OnExec = [](QDialog& dialog) {
    QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("moAddInfo"), "Let for 20 weeks");
    return int(QDialog::Accepted);
  };
  holiday->findChild<TKelButton*>("vrAddInfo")->click();
  holiday->SavePage();

  auto details = Open<TfTaxDetails>();
  QString shown;
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    shown = dialog.findChild<QPlainTextEdit*>("moAddInfo")->toPlainText();
    return int(QDialog::Rejected);
  };
  details->findChild<TKelButton*>("vrAddInfo")->click();
  EXPECT_EQ(shown, "Let for 20 weeks");
}

TEST_F(IncomeReliefPages, OpeningAPageKeepsACleanDocumentCleanAndOneCharacterMarksIt) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  // Where a user types first: a field, or a grid's first cell.
  const std::map<int, const char*> typedInto = {
      {5600, "gridForeignSavings"},
      {5700, "edForPropCountry"},
      {5800, "ovcnOffshoreIncome"},
      {5900, "gridFOLifeInsurance"},
      {6000, "gridForeignTaxCredits"},
      {6200, "ovcnJobseekers"},
      {6300, "ovcnStatePension"},
      {6500, "ovcnPooledExpenses"},
      {6600, "ovcnTotIncFurnHol"},
      {6700, "ovcnOpIncome"},
      {6900, "ovcnForeignTax"},
      {7000, "gridOtherIncome"},
      {7200, "ovcnOtherLoans"},
      {7400, "ovcnSEPaymentsUsed"},
      {7500, "ovcnRAPaymentsMade"},
      {7600, "ovcnGiftsOfQualifyingInvestmentsReliefClaimed"},
      {7700, "ovcnEIS"},
  };
  for (const auto& [screen, control] : typedInto) {
    SCOPED_TRACE(screen);
    ASSERT_TRUE(factory.HasMaker(screen));
    Doc.Modified = false;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen, Doc, Host, nullptr);
    page->show();
    page->LoadPage();
    EXPECT_FALSE(Doc.Modified);
    QLineEdit* field = page->findChild<QLineEdit*>(control);
    if (auto* grid = page->findChild<TTableGrid*>(control)) {
      grid->setCurrentIndex(grid->model()->index(0, 0));
      field = qobject_cast<QLineEdit*>(grid->CellEditor());
    }
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_1);
    EXPECT_TRUE(Doc.Modified);
  }
}
