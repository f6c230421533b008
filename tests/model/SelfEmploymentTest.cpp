#include "DocumentText.h"

#include "model/SelfEmployment.h"
#include "model/Trades.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SelfEmployment : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

// Loads the bytes in the layout, checking that the record takes its own lines
// and no more, and saves it again in the newest layout.
template <class T> std::string LoadedAndSaved(const std::string& bytes, TLayout layout) {
  T record;
  EXPECT_TRUE(LoadRecord(record, bytes, layout));
  return SavedRecord(record);
}

}  // namespace

TEST_F(SelfEmployment, OlderLayoutsAreReadAndSavedInTheNewest) {
  struct Case {
    const char* Stored;
    TLayout Layout;
    std::string (*Convert)(const std::string&, TLayout);
    const char* Newest;
  };
  // The newest fixtures hold the old ones' values with the dates expanded
  // (pivot 1: only "00" is 2000) and the lines the old layout lacks.
  const Case cases[] = {
      // No Class 4 adjustments and no subcontractors: each business saves
      // three zero amounts and its one blank subcontractor.
      {"self-employment-version-6.tax",
       {6, false},
       LoadedAndSaved<TSelfEmployment>,
       "self-employment.tax"},
      // Version 6 has every line of a trade, marker or not.
      {"trade.tax", {6, true}, LoadedAndSaved<TTrade>, "trade.tax"},
      {"trade.tax", {6, false}, LoadedAndSaved<TTrade>, "trade.tax"},
      // The version-7 amounts are 0 and the untaxed basis period blank.
      {"partnerships-version-6.tax",
       {6, false},
       LoadedAndSaved<TIndPartnershipList>,
       "partnerships.tax"},
  };
  for (const auto& c : cases) {
    const std::string saved = c.Convert(Fixture(c.Stored), c.Layout);
    EXPECT_EQ(saved, Fixture(c.Newest)) << c.Stored;
    EXPECT_EQ(c.Convert(saved, NewestLayout), saved) << c.Newest;
  }
}

TEST_F(SelfEmployment, AVersion6BusinessKeepsItsValues) {
  TSelfEmployment s;
  ASSERT_TRUE(LoadRecord(s, Fixture("self-employment-version-6.tax"), TLayout{6, false}));
  ASSERT_EQ(s.Businesses.Count(), 2);
  EXPECT_EQ(s.Businesses.CurrentIndex, 0);
  const TBusiness& b = s.Businesses[0];
  EXPECT_EQ(b.ItemNumber, 1);
  EXPECT_EQ(b.Details.Name, "Smith Plumbing");
  EXPECT_EQ(b.Details.Address, (TStringList{"1 Mill Lane", "Leeds"}));
  EXPECT_EQ(b.Details.AccountPeriodStart, "06/04/2000");
  EXPECT_EQ(b.Details.SpecialRulesApply, 0);
  EXPECT_EQ(b.Income.Turnover, 16000);
  EXPECT_EQ(b.Income.ExcludesVAT, 1);
  EXPECT_EQ(b.Income.CostOfSalesTotal, 1100);  // each total before its disallowable part
  EXPECT_EQ(b.Income.CostOfSalesDisallowable, 1200);
  EXPECT_EQ(b.Income.OtherExpensesDisallowable, 1215);
  EXPECT_EQ(b.Income.Reserved2, 1005);
  EXPECT_EQ(b.Allowance.TotalCapitalAllowances, 1310);  // as stored, not the sum
  EXPECT_EQ(b.Allowance.BalChaOther, 1314);
  EXPECT_EQ(b.Allowance.CashAccountingAdjustment, 1330);
  EXPECT_EQ(b.NI.Class4Exception, 1);
  EXPECT_EQ(b.NI.Reserved2, 1501);
  EXPECT_EQ(b.NI.NICAdjustmentsBroughtForward, 0);
  EXPECT_EQ(b.TaxableProfit.OtherTaxDeducted, 1603);
  EXPECT_EQ(b.Balance.Drawings, 1712);
  EXPECT_EQ(b.Balance.AdditionalInformation, (TStringList{"Balance sheet note"}));
  EXPECT_EQ(b.Subcontractors.Count(), 1);
  EXPECT_EQ(b.Subcontractors[0].Tag, "[Subcontractor]");
}

TEST_F(SelfEmployment, ATradeStoresDisallowableAmountsBeforeTotals) {
  TTrade t;
  ASSERT_TRUE(LoadRecord(t, Fixture("trade.tax")));
  EXPECT_EQ(t.Description, "Joinery");
  EXPECT_EQ(t.AccountingDateChanged, 1);
  EXPECT_EQ(t.FiguresProvisional, 1);
  EXPECT_EQ(t.Turnover, 80000);
  EXPECT_EQ(t.ForeignTaxDeducted, 1);
  EXPECT_EQ(t.CostOfSalesDisallowable, 200);
  EXPECT_EQ(t.OtherExpensesDisallowable, 215);
  EXPECT_EQ(t.CostOfSalesTotal, 100);
  EXPECT_EQ(t.OtherExpensesTotal, 115);
  EXPECT_EQ(t.CapAllOther, 303);
  EXPECT_EQ(t.BalChaMotorCars, 310);
  ASSERT_EQ(t.Subcontractors.Count(), 2);
  EXPECT_EQ(t.Subcontractors[1].ContractorName, "Builder Two");
  EXPECT_EQ(t.OtherTaxDeducted, 7);
  EXPECT_EQ(t.Plant, 700);
  EXPECT_EQ(t.Drawings, 712);
  EXPECT_EQ(t.CashAccountingAdjustment, 8);
}

TEST_F(SelfEmployment, ClearLeavesTheSubcontractors) {
  TSelfEmployment s;
  ASSERT_TRUE(LoadRecord(s, Fixture("self-employment.tax")));
  TBusiness& b = s.Businesses[0];
  b.Subcontractors.Current().ContractorName = "Kept";
  b.Clear();
  EXPECT_EQ(b.Details.Name, "");
  EXPECT_EQ(b.Income.CostOfSalesTotal, 0);
  EXPECT_EQ(b.Allowance.CapAllMotorCars, 0);
  EXPECT_EQ(b.Balance.Plant, 0);
  EXPECT_EQ(b.Subcontractors.Current().ContractorName, "Kept");
  s.Clear();
  EXPECT_EQ(s.Businesses.Count(), 2);

  TTrade t;
  ASSERT_TRUE(LoadRecord(t, Fixture("trade.tax")));
  t.Clear();
  EXPECT_EQ(t.Description, "");
  EXPECT_EQ(t.Ceased, "");
  EXPECT_EQ(t.OtherExpensesTotal, 0);
  EXPECT_EQ(t.BalChaOther, 0);
  EXPECT_EQ(t.Drawings, 0);
  EXPECT_TRUE(t.AdditionalInformation.Empty());
  EXPECT_EQ(t.CashAccountingAdjustment, 0);
  EXPECT_EQ(t.Subcontractors.Count(), 2);
}

TEST_F(SelfEmployment, HasSelfEmploymentWhenSomeBusinessHasAName) {
  struct Case {
    std::vector<std::string> Names;
    bool Expected;
  };
  const Case cases[] = {
      {{""}, false},
      {{"   "}, true},  // blanks are a name
      {{"Smith Plumbing", "", "Smith Heating"}, true},
      {{"", "", "Smith Heating"}, true},
  };
  for (const auto& c : cases) {
    TSelfEmployment s;
    for (std::size_t i = 0; i < c.Names.size(); ++i)
      (i == 0 ? s.Businesses.Current() : s.Businesses.Add()).Details.Name = c.Names[i];
    EXPECT_EQ(s.HasSelfEmployment(), c.Expected) << testing::PrintToString(c.Names);
  }
}
