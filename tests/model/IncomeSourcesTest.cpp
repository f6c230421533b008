/*
 * Checks that the income records read stored lines into the right fields and write them back
 * unchanged. The fixture tests load bytes into a record, compare its fields with literals, then
 * save it and compare the output with those bytes; the version 6 property instead saves one line
 * more than it read. The remaining tests build their input in place, to pin down the one-line
 * amounts of an other income item and what Clear leaves alone. The format settings are global
 * state, so each test runs inside a settings scope.
 */
#include "DocumentText.h"

#include "model/OtherIncome.h"
#include "model/Pensions.h"
#include "model/Property.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

namespace {

class IncomeSources : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test, so this scope spans exactly one test.
  // The clearing test changes the global DateSeparator while its scope is alive.
  TFormatSettingsScope Restore;
};

// Each copy gets its own CRLF, so the result can be appended straight after a CrLf block. A count
// of 0 gives an empty string.
std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\r\n";
  return lines;
}

}  // namespace

// The fixtures hold distinct values wherever they stand side by side, so a
// line read into the wrong field shows.
TEST_F(IncomeSources, BenefitsAndPensionsReadEveryLineIntoItsFieldAndSaveItBack) {
  const std::string benefitsBytes = Fixture("benefits.tax");
  TBenefits b;
  ASSERT_TRUE(LoadRecord(b, benefitsBytes));
  EXPECT_EQ(b.Reserved1, "Reserved text");
  // EXPECT_EQ compares doubles exactly. 11.11 has no exact binary form, so the loader must arrive
  // at the same nearest double as the compiler does for this literal.
  EXPECT_EQ(b.Reserved2, 11.11);
  EXPECT_EQ(b.JobseekersAllowance, 2450);
  EXPECT_EQ(b.Reserved3, 22.22);
  EXPECT_EQ(b.WidowedMothersAllowance, 3100.5);
  EXPECT_EQ(b.InvalidCareAllowance, 1800.25);
  EXPECT_EQ(b.StatutorySickAndMaternityPay, 640.75);
  EXPECT_EQ(b.IncapacityBenefitGross, 2900);
  EXPECT_EQ(b.IncapacityBenefitTax, 580);
  // Comparing the bytes also covers what the field checks cannot see: the tag, the line order and
  // the way numbers are written.
  EXPECT_EQ(SavedRecord(b), benefitsBytes);

  const std::string pensionsBytes = Fixture("pensions.tax");
  TPensions p;
  ASSERT_TRUE(LoadRecord(p, pensionsBytes));
  EXPECT_EQ(p.StateRetirementPension, 6500.4);
  EXPECT_EQ(p.WidowsPension, 3200.1);
  EXPECT_EQ(p.IndustrialDeathBenefitPension, 1450.2);
  EXPECT_EQ(p.AVCRefund, 800);
  EXPECT_EQ(p.AVCRefundNotionalTax, 176);
  EXPECT_EQ(p.OtherPensionsGross, 9000);
  EXPECT_EQ(p.OtherPensionsTaxDeducted, 1800);
  EXPECT_EQ(p.OtherPensionsDeduction, 250);
  // This has to be an ASSERT: it leaves the test on a wrong count, before the items at index 0 and
  // 1 are used.
  ASSERT_EQ(p.OtherPensions.Count(), 2);
  // Loading two items leaves the first one current, not the last one read.
  EXPECT_EQ(p.OtherPensions.CurrentIndex, 0);
  const TCurrentPension& first = p.OtherPensions[0];
  // The item number is a stored value and not the position: the item at index 0 carries 4.
  EXPECT_EQ(first.ItemNumber, 4);
  EXPECT_EQ(first.PayerName, "Northern Water Pension Scheme");
  EXPECT_EQ(first.Reserved1, "Reserved one");
  EXPECT_EQ(first.Reserved2, 7);
  EXPECT_EQ(first.GrossAmount, 6000);
  EXPECT_EQ(first.TaxDeducted, 1200);
  EXPECT_EQ(first.NetAmount, 4800);
  EXPECT_EQ(first.ExemptAmount, 150);
  EXPECT_EQ(p.OtherPensions[1].PayerName, "Acme Annuities");
  EXPECT_EQ(SavedRecord(p), pensionsBytes);
}

TEST_F(IncomeSources, PropertyReadsItsFortyOneLinesAndSavesThemBack) {
  const std::string bytes = Fixture("property.tax");
  TProperty p;
  ASSERT_TRUE(LoadRecord(p, bytes));
  EXPECT_EQ(p.LetJointly, 1);
  EXPECT_EQ(p.Reserved1, 11);
  EXPECT_EQ(p.Reserved2, 12);
  EXPECT_EQ(p.WithinRentARoom, 1);
  EXPECT_EQ(p.Reserved3, 13);
  EXPECT_EQ(p.HolidayLetsIncome, 15200);
  EXPECT_EQ(p.HolidayLetsRentRates, 1100.1);
  EXPECT_EQ(p.HolidayLetsOtherExpenses, 1600.6);
  EXPECT_EQ(p.HolidayLetsLossAgainstOtherPropertyIncome, 2200.03);
  EXPECT_EQ(p.HolidayLetsExpensesTotal, 2300.04);
  EXPECT_EQ(p.Reserved4, 14);
  EXPECT_EQ(p.RentsAndOtherIncome, 9500);
  EXPECT_EQ(p.TaxDeducted, 950);
  EXPECT_EQ(p.ChargeablePremiums, 3100);
  EXPECT_EQ(p.RentRates, 410.1);
  EXPECT_EQ(p.OtherExpenses, 460.6);
  EXPECT_EQ(p.WearAndTear, 510.02);
  EXPECT_EQ(p.LossAgainstTotalIncome, 530.04);
  EXPECT_EQ(p.Reserved5, 5.55);
  EXPECT_EQ(p.PooledExpenses, 540.05);
  EXPECT_EQ(p.ExpensesTotal, 550.06);
  EXPECT_EQ(p.ReversePremiums, 2468.1);
  EXPECT_EQ(p.IncomeStopped, 1);
  // The fields not named above are covered only by this comparison, so a new property line needs
  // its own check as well.
  EXPECT_EQ(SavedRecord(p), bytes);

  // Nothing calls Clear here, so construction alone must give the zeros. The forty-one lines come
  // after the tag: 5 integers, 14 amounts, 1 integer, 20 amounts and 1 integer, and 5 + 14 + 1 +
  // 20 + 1 = 41. Integers are written as 0 and amounts as 0.00, so a field of the wrong kind shows
  // too.
  TProperty cleared;
  EXPECT_EQ(SavedRecord(cleared), CrLf({"[Property]"}) + Repeated("0", 5) + Repeated("0.00", 14) +
                                      Repeated("0", 1) + Repeated("0.00", 20) + Repeated("0", 1));
}

TEST_F(IncomeSources, OtherIncomeReadsItsListsTotalsAndLossesInFileOrder) {
  const std::string bytes = Fixture("other-income.tax");
  TOtherIncome o;
  ASSERT_TRUE(LoadRecord(o, bytes));
  ASSERT_EQ(o.Trusts.Count(), 2);
  const TTrust& trust = o.Trusts[0];
  EXPECT_EQ(trust.ItemNumber, 3);
  EXPECT_EQ(trust.Name, "Smith Family Trust");
  EXPECT_EQ(trust.IncomeReceivable, 1000);
  EXPECT_EQ(trust.TaxPaid, 220);
  // 1000 + 220 would be 1220, so 1280 can only come from the stored line and not from adding up
  // the two amounts before it.
  EXPECT_EQ(trust.TaxableAmount, 1280);
  EXPECT_EQ(trust.RateBand, 1);
  EXPECT_EQ(o.Trusts[1].RateBand, 2);
  ASSERT_EQ(o.Estates.Count(), 2);
  const TEstate& estate = o.Estates[0];
  EXPECT_EQ(estate.ItemNumber, 5);
  EXPECT_EQ(estate.Name, "Estate of A Brown");
  EXPECT_EQ(estate.Reserved, "Reserved ref");
  EXPECT_EQ(estate.IncomeReceivable, 750);
  EXPECT_EQ(estate.TaxPaid, 165);
  EXPECT_EQ(estate.TaxableAmount, 915);
  EXPECT_EQ(estate.RateBand, 2);
  EXPECT_EQ(estate.Repayable, 0);
  EXPECT_EQ(o.Estates[1].Repayable, 1);
  EXPECT_EQ(o.ForeignTaxNotClaimed, 45);
  EXPECT_EQ(o.TrustForeignTaxNotClaimed, 12.34);
  EXPECT_EQ(o.AdditionalInformation, (TStringList{"Trust income from abroad", "paid net"}));
  // The totals run 1001 to 1004 for trusts and 2001 to 2006 for estates, so a shift by one line
  // changes the value seen in each field after it.
  EXPECT_EQ(o.TrustBasicRateIncome, 1001);
  EXPECT_EQ(o.TrustRateIncome, 1002);
  EXPECT_EQ(o.TrustSavingsRateIncome, 1003);
  EXPECT_EQ(o.TrustDividendRateIncome, 1004);
  EXPECT_EQ(o.EstateBasicRateIncome, 2001);
  EXPECT_EQ(o.EstateSavingsRateIncome, 2002);
  EXPECT_EQ(o.EstateDividendRateIncome, 2003);
  EXPECT_EQ(o.EstateNonRepayableBasicRateIncome, 2004);
  EXPECT_EQ(o.EstateNonRepayableSavingsRateIncome, 2005);
  EXPECT_EQ(o.EstateNonRepayableDividendRateIncome, 2006);
  ASSERT_EQ(o.OtherItems.Count(), 2);
  const TOtherIncomeItem& item = o.OtherItems[0];
  EXPECT_EQ(item.ItemNumber, 6);
  EXPECT_EQ(item.Source, "Royalties");
  EXPECT_EQ(item.TaxDeducted, 12.5);
  EXPECT_EQ(item.AmountAfterTax, 87.5);
  EXPECT_EQ(item.AmountBeforeTax, 100);
  EXPECT_EQ(o.LossesBroughtForward, 700);
  EXPECT_EQ(o.LossesUsed, 250);
  EXPECT_EQ(o.LossesCarriedForward, 125);
  ASSERT_EQ(o.MaintenanceItems.Count(), 2);
  const TMaintenanceIncomeItem& order = o.MaintenanceItems[0];
  EXPECT_EQ(order.ItemNumber, 8);
  EXPECT_EQ(order.OrderDate, "01/06/1990");
  EXPECT_EQ(order.ReservedDate, "02/07/1991");
  EXPECT_EQ(order.Reserved, 33.33);
  EXPECT_EQ(order.BaseYearAmount, 1500);
  EXPECT_EQ(order.YearAmount, 1700);
  EXPECT_EQ(order.ClaimExemption, 1);
  EXPECT_EQ(SavedRecord(o), bytes);
}

TEST_F(IncomeSources, AnOtherIncomeItemKeepsItsThreeAmountsOnOneLine) {
  TOtherIncomeItem item;
  item.Source = "Royalties";
  item.TaxDeducted = 12.5;
  item.AmountAfterTax = 87.5;
  item.AmountBeforeTax = 100;
  // The amounts are written as tax, net, gross, with two decimals and a single space between them.
  // The number 0 is that of an item never given one.
  EXPECT_EQ(SavedRecord(item), CrLf({"[Other Income Item]", "0", "Royalties", "12.50 87.50 100.00"}));

  struct Case {
    const char* Line;
    double Tax, Net, Gross;
  };
  // The rows cover plain input, leading blanks with tabs and runs of spaces, an exponent (1E2 is
  // 100) followed by text that is ignored, and signed numbers where "-3." needs no digit after its
  // point.
  const Case read[] = {
      {"12.50 87.50 100.00", 12.5, 87.5, 100},
      {"  12.50\t  87.50   100.00", 12.5, 87.5, 100},
      {"12.5 87.5 1E2 and a note after them", 12.5, 87.5, 100},
      {"-3 0 -3.", -3, 0, -3},
  };
  for (const auto& c : read) {
    TOtherIncomeItem loaded;
    ASSERT_TRUE(LoadRecord(loaded, CrLf({"[Other Income Item]", "2", "Royalties", c.Line})))
        << c.Line;
    EXPECT_EQ(loaded.TaxDeducted, c.Tax) << c.Line;
    EXPECT_EQ(loaded.AmountAfterTax, c.Net) << c.Line;
    EXPECT_EQ(loaded.AmountBeforeTax, c.Gross) << c.Line;
    // The separator is not picked up from the file: it stays one space even for the row that uses
    // a tab.
    EXPECT_EQ(loaded.Separator, " ");
  }

  // A short line would otherwise take its last amount from the next record.
  for (const char* bad : {"12.50 87.50", "", "12.50 net 100.00", "12,50 87,50 100,00"}) {
    TOtherIncomeItem loaded;
    try {
      LoadRecord(loaded, CrLf({"[Other Income Item]", "2", "Royalties", bad, "[Other Income Item]"}));
      ADD_FAILURE() << bad;
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.LineNo, 4) << bad;
    }
  }
}

TEST_F(IncomeSources, ClearedRecordsKeepWhatTheirClearMustNotTouch) {
  // Set before the item is built, because its blank date takes the separator at that point: two
  // spaces, two spaces and four spaces with '-' between them.
  FormatSettings().DateSeparator = '-';
  TMaintenanceIncomeItem order;
  EXPECT_EQ(order.OrderDate, "  -  -    ");
  EXPECT_EQ(order.ReservedDate, "");

  TOtherIncomeItem item;
  // The separator describes the layout of the line and is not data, so Clear empties the source
  // but keeps this.
  item.Separator = ";";
  item.Source = "Royalties";
  item.Clear();
  EXPECT_EQ(item.Source, "");
  EXPECT_EQ(item.Separator, ";");

  // Clear resets the section's own values and its note lines but not its item lists. Code that
  // wants an empty section must therefore clear the lists separately.
  TOtherIncome o;
  o.Trusts.Current().Name = "Smith Family Trust";
  o.OtherItems.Current().Source = "Royalties";
  o.AdditionalInformation = {"A note"};
  o.EstateDividendRateIncome = 5;
  o.Clear();
  EXPECT_EQ(o.Trusts.Current().Name, "Smith Family Trust");
  EXPECT_EQ(o.OtherItems.Current().Source, "Royalties");
  EXPECT_TRUE(o.AdditionalInformation.Empty());
  EXPECT_EQ(o.EstateDividendRateIncome, 0);

  // The same rule holds for pensions: the amounts go to 0 and the list of payers stays.
  TPensions p;
  p.OtherPensions.Current().PayerName = "Acme Annuities";
  p.StateRetirementPension = 6500;
  p.Clear();
  EXPECT_EQ(p.OtherPensions.Current().PayerName, "Acme Annuities");
  EXPECT_EQ(p.StateRetirementPension, 0);
}

TEST_F(IncomeSources, AVersion6PropertyEndsAtReversePremiumsAndGainsTheNewestLine) {
  const std::string old = Fixture("property-version-6.tax");
  TProperty p;
  p.IncomeStopped = 1;  // what a new record would hold is 0; the load must not touch it
  p.Clear();
  ASSERT_TRUE(LoadRecord(p, old, 6.0));
  EXPECT_EQ(p.ReversePremiums, 2468.1);
  EXPECT_EQ(p.ExpensesTotal, 550.06);
  EXPECT_EQ(p.IncomeStopped, 0);
  // Saving uses the current layout, so the older bytes come back with one more line, the 0 of
  // IncomeStopped.
  EXPECT_EQ(SavedRecord(p), old + CrLf({"0"}));
}
