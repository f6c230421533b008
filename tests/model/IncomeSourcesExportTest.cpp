/*
 * Checks the plain-text reports of four income records: benefits, pensions, property and other
 * income. Each record is loaded from a fixture file or filled field by field, then turned into
 * text and compared with the full expected report, so an extra, missing or moved line fails. The
 * tests mark out what the reports leave out, which lines depend on a flag, and how the other
 * income report sorts its entries into groups. They also show that stored amounts are printed as
 * they are, even where they do not add up.
 */
#include "DocumentText.h"

#include "model/Globals.h"
#include "model/OtherIncome.h"
#include "model/Pensions.h"
#include "model/Property.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// Built anew for each test, with SetUp run before the test body.
class IncomeSourcesExport : public ::testing::Test {
protected:
  // Built before SetUp is called and destroyed after the test, so it encloses everything the test
  // formats.
  TFormatSettingsScope Restore;
  // Runs before any record is created. The other income test relies on blank dates, both in the
  // list's first order and through BlankDateShort.
  void SetUp() override { SetBlankDates(); }
};

}  // namespace

// One record comes from a file and the other is filled by hand, because the pension checks need
// payers with particular gaps in them.
TEST_F(IncomeSourcesExport, BenefitsAndPensionsShowNeitherReservedFieldsNorGrossAmounts) {
  TBenefits b;
  // A failed load has to stop the test here, or the comparison would only report a long and
  // misleading difference.
  ASSERT_TRUE(LoadRecord(b, Fixture("benefits.tax")));
  EXPECT_EQ(ReportText(b), CrLf({"BENEFITS DETAILS",
                                 "----------------",
                                 "",
                                 "Jobseekers' allowance     : 2450.00",
                                 "Widowed mothers' allowance: 3100.50",
                                 "Invalid care allowance    : 1800.25",
                                 "SSP and SMP paid by DSS   : 640.75",
                                 "",
                                 "Taxable incapacity benefit",
                                 "--------------------------",
                                 "Gross taxable amount      : 2900.00",
                                 "Tax deducted              : 580.00",
                                 ""}));

  // The two totals set below, 9000 gross and 1800 tax, appear nowhere in the expected text. Of the
  // three OtherPensions amounts only the deduction is printed, as the exemption line after the
  // table.
  TPensions p;
  p.StateRetirementPension = 6500.4;
  p.WidowsPension = 3200.1;
  p.IndustrialDeathBenefitPension = 1450.2;
  p.AVCRefund = 800;
  p.AVCRefundNotionalTax = 176;
  p.OtherPensionsGross = 9000;
  p.OtherPensionsTaxDeducted = 1800;
  p.OtherPensionsDeduction = 250;
  // As the other-pensions calculator leaves a payer: no net amount.
  TCurrentPension& acme = p.OtherPensions.Current();
  // The net column is not worked out from gross and tax: 1000 - 200 would be 800, but the row
  // shows the stored net of 0.00. Each payer is filled completely before the next Add(), so the
  // test does not depend on a reference outliving a change to the list.
  acme.PayerName = "Acme Annuities";
  acme.GrossAmount = 1000;
  acme.TaxDeducted = 200;
  TCurrentPension& northern = p.OtherPensions.Add();
  // The name has 29 characters in a column of 15. It is not cut, so the amounts of this row move
  // 14 places to the right while the other rows keep their columns.
  northern.PayerName = "Northern Water Pension Scheme";  // widens its row
  northern.NetAmount = 4800;
  northern.TaxDeducted = 1200;
  // Not printed: the table has columns for net amount and tax only.
  northern.ExemptAmount = 150;
  p.OtherPensions.Add();  // a payer without a name is shown too
  // Three payers give three rows in list order, the last with no name and zero amounts. The tax
  // column adds up to 1400 and not to the 1800 set above, and nothing in the report reconciles the
  // two.
  EXPECT_EQ(ReportText(p),
            CrLf({"PENSION INCOME DETAILS",
                  "----------------------",
                  "",
                  "State retirment pension          : 6500.40",
                  "Widow's pensions                 : 3200.10",
                  "Industrial death benefit pension : 1450.20",
                  "",
                  "Refunds of surplus additional voluntary contributions",
                  "-----------------------------------------------------",
                  "Amount received     : 800.00",
                  "Notional tax        : 176.00",
                  "",
                  "OTHER PENSIONS AND RETIREMENT ANNUITIES DETAILS",
                  "-----------------------------------------------",
                  "",
                  "Name of payer   Net amount Tax deducted",
                  "-------------   ---------- ------------",
                  "Acme Annuities        0.00       200.00",
                  "Northern Water Pension Scheme    4800.00      1200.00",
                  "                      0.00         0.00",
                  "",
                  "Exemption/deduction : 250.00",
                  ""}));
}

// Furnished lets and other property repeat the same headings, but each block has its own label
// widths: "Private use" is padded to 18 characters in the first and to 25 in the second, where the
// rent-a-room label is longer.
TEST_F(IncomeSourcesExport, PropertyShowsItsTwoBlocksWithTheirOwnLabelWidths) {
  TProperty p;
  ASSERT_TRUE(LoadRecord(p, Fixture("property.tax")));
  // \243 is the pound sign as a single byte. An octal escape takes at most three digits, so the 15
  // after it stays text, while a hex escape would go on to swallow those digits. The total for
  // small incomes is a field of its own: it shows 2300.04 although the six expenses below it add
  // up to 8102.10.
  EXPECT_EQ(ReportText(p),
            CrLf({"PROPERTY DETAILS",
                  "----------------",
                  "",
                  "All property income stopped in 2000-01 and I don't expect to receive any in 2001-02",
                  "",
                  "Furnished holiday lets details",
                  "------------------------------",
                  "",
                  "Some properties let jointly",
                  "Total income from furnished holiday lets : 15200.00",
                  "",
                  "Expenses",
                  "--------",
                  "Expenses total if income < \24315,000       : 2300.04",
                  "",
                  "Rent/rates      : 1100.10",
                  "Repairs         : 1200.20",
                  "Finance charges : 1300.30",
                  "Legal costs     : 1400.40",
                  "Services costs  : 1500.50",
                  "Other expenses  : 1600.60",
                  "",
                  "Adjustments",
                  "-----------",
                  "Private use       : 1700.70",
                  "Balancing charges : 1800.80",
                  "Capital allowances: 1900.90",
                  "",
                  "Losses",
                  "------",
                  "Offset against total income: 2000.01",
                  "Carried back               : 2100.02",
                  "Offset against other income: 2200.03",
                  "",
                  "Other property income",
                  "---------------------",
                  "",
                  "Total income within Rent-a-room scheme",
                  "Rents and other income : 9500.00",
                  "Chargeable premiums    : 3100.00",
                  "Reverse premiums       : 2468.10",
                  "Tax deducted           : 950.00",
                  "Pooled expenses        : 540.05",
                  "",
                  "Expenses",
                  "--------",
                  "Expenses total if income < \24315,000       : 550.06",
                  "",
                  "Rent/rates      : 410.10",
                  "Repairs         : 420.20",
                  "Finance charges : 430.30",
                  "Legal costs     : 440.40",
                  "Services costs  : 450.50",
                  "Other expenses  : 460.60",
                  "",
                  "Adjustments",
                  "-----------",
                  "Private use              : 470.70",
                  "Balancing charges        : 480.80",
                  "Rent-a-room exempt amount: 490.90",
                  "Capital allowances       : 500.01",
                  "Wear and tear            : 510.02",
                  "",
                  "Losses",
                  "------",
                  "Brought forward from previous year : 520.03",
                  "Offset against total income        : 530.04",
                  ""}));

  // A new property has no flags set, so the sentence about income having stopped is gone. The
  // blank lines around it remain, which is why two empty strings follow the underline. The line
  // about joint letting is missing in the same way, but leaves no gap.
  const std::string cleared = ReportText(TProperty());
  EXPECT_TRUE(cleared.starts_with(CrLf({"PROPERTY DETAILS", "----------------", "", "",
                                        "Furnished holiday lets details",
                                        "------------------------------", "",
                                        "Total income from furnished holiday lets : 0.00"})));
  // The same check for the second block, where the rent-a-room line would otherwise stand before
  // the rents.
  EXPECT_NE(cleared.find(CrLf({"---------------------", "", "Rents and other income : 0.00"})),
            std::string::npos);
}

// Entries go in out of order, so the expected text shows whether they are grouped by their band
// and not merely listed.
TEST_F(IncomeSourcesExport, OtherIncomeGroupsTrustsAndEstatesAndSkipsUndatedOrders) {
  TOtherIncome o;
  // The list's first, blank trust is a savings-rate item.
  const struct {
    // The amounts are printed as stored. For the Smith trust 1000 + 220 would be 1220, but the
    // taxable amount given here and expected below is 1280.
    const char* Name;
    double Income, Tax, Taxable;
    // For trusts 0 is the savings rate, 1 the basic rate, 2 the rate applicable to trusts and 3
    // the dividend rate. The report prints the groups in the order 1, 2, 0, 3.
    int Band;
  } trusts[] = {
      {"Dividend Trust", 50, 5.56, 55.56, 3},
      {"Savings Trust", 80, 20, 100, 0},
      {"Jones Settlement", 400, 136, 536, 2},
      {"Smith Family Trust", 1000, 220, 1280, 1},
  };
  // Add() leaves the blank trust in place, so the savings group has two rows: the blank one first,
  // then Savings Trust. Within a group the list order is kept.
  for (const auto& t : trusts) {
    TTrust& trust = o.Trusts.Add();
    trust.Name = t.Name;
    trust.IncomeReceivable = t.Income;
    trust.TaxPaid = t.Tax;
    trust.TaxableAmount = t.Taxable;
    trust.RateBand = t.Band;
  }
  // The first, blank estate is a non-repayable savings-rate item.
  TEstate& estate = o.Estates.Add();
  estate.Name = "Estate of A Brown";
  estate.IncomeReceivable = 750;
  estate.TaxPaid = 165;
  estate.TaxableAmount = 915;
  // Estates number their bands differently from trusts: 2 is the dividend rate here, but the rate
  // applicable to trusts above. Together with Repayable 0 it puts this estate in the last of the
  // six groups.
  estate.RateBand = 2;
  estate.Repayable = 0;
  // Printed after the estates. The line with the same wording after the trusts stays at 0.00, so
  // it does not show this amount.
  o.ForeignTaxNotClaimed = 45;
  o.AdditionalInformation = {"Trust income from abroad", "paid net"};
  // The first order has the blank date of a new item.
  const struct {
    // An order is shown only if it has a real date. Both the blank date and the empty string are
    // skipped, although those orders have amounts and a claim, and so is the list's first order.
    // That leaves two rows, in list order.
    std::string Date;
    double Base, Year;
    // 1 prints as yes and 2 as no.
    int Claim;
  } orders[] = {
      {"01/06/1990", 1500, 1700, 1},
      {BlankDateShort, 1, 1, 1},
      {"", 2, 2, 1},
      {"05/05/1995", 10.5, 20, 2},
  };
  // The orders are added behind the blank one, whose row does not show because it has no date. A
  // blank trust or estate, in contrast, does get a row.
  for (const auto& m : orders) {
    TMaintenanceIncomeItem& order = o.MaintenanceItems.Add();
    order.OrderDate = m.Date;
    order.BaseYearAmount = m.Base;
    order.YearAmount = m.Year;
    order.ClaimExemption = m.Claim;
  }
  // Current() fills the blank item itself, so this table has no empty row before Royalties.
  TOtherIncomeItem& royalties = o.OtherItems.Current();
  royalties.Source = "Royalties";
  // The fields are set in another order than the columns, which run net, tax, gross: 87.50, 12.50
  // and 100.00.
  royalties.TaxDeducted = 12.5;
  royalties.AmountAfterTax = 87.5;
  royalties.AmountBeforeTax = 100;
  TOtherIncomeItem& commission = o.OtherItems.Add();
  commission.Source = "Casual commission";
  // No tax is set, so net and gross are equal and the tax column shows 0.00.
  commission.AmountAfterTax = commission.AmountBeforeTax = 300;
  // The three loss lines print stored values without checking them against each other: 700 less
  // 250 leaves 450, yet the last line reads 125.00.
  o.LossesBroughtForward = 700;
  o.LossesUsed = 250;
  o.LossesCarriedForward = 125;
  o.TrustBasicRateIncome = 999;  // the totals are not exported

  // Estate groups without entries still print their heading and column titles, so all six appear
  // for only two estates. The additional information comes between the estates and the maintenance
  // orders, not at the end. The claim column is padded to 15 characters, so its rows end in spaces
  // that the comparison needs.
  EXPECT_EQ(ReportText(o),
            CrLf({
                  "OTHER INCOME DETAILS",
                  "--------------------",
                  "",
                  "Trusts details",
                  "--------------",
                  "",
                  "Income taxed at basic rate",
                  "--------------------------",
                  "",
                  "Name/details of trust/settlement Income receivable Tax paid       Taxable amount",
                  "-------------------------------- ----------------- -------------- --------------",
                  "Smith Family Trust                         1000.00         220.00        1280.00",
                  "",
                  "Income taxed at the rate applicable to trusts",
                  "---------------------------------------------",
                  "",
                  "Name/details of trust/settlement Income receivable Tax paid       Taxable amount",
                  "-------------------------------- ----------------- -------------- --------------",
                  "Jones Settlement                            400.00         136.00         536.00",
                  "",
                  "Income taxed at savings rate",
                  "----------------------------",
                  "",
                  "Name/details of trust/settlement Income receivable Tax paid       Taxable amount",
                  "-------------------------------- ----------------- -------------- --------------",
                  "                                              0.00           0.00           0.00",
                  "Savings Trust                                80.00          20.00         100.00",
                  "",
                  "Income taxed at dividend rate",
                  "-----------------------------",
                  "",
                  "Name/details of trust/settlement Income receivable Tax paid       Taxable amount",
                  "-------------------------------- ----------------- -------------- --------------",
                  "Dividend Trust                               50.00           5.56          55.56",
                  "",
                  "Foreign tax for which tax credit relief not claimed : 0.00",
                  "",
                  "Estates details",
                  "---------------",
                  "",
                  "Income bearing basic rate tax",
                  "-----------------------------",
                  "",
                  "Name of deceased                 Income received Tax paid        Taxable amount ",
                  "-------------------------------- --------------- --------------- ---------------",
                  "",
                  "Income bearing savings rate tax",
                  "-----------------------------",
                  "",
                  "Name of deceased                 Income received Tax paid        Taxable amount ",
                  "-------------------------------- --------------- --------------- ---------------",
                  "",
                  "Income bearing dividend rate tax",
                  "-----------------------------",
                  "",
                  "Name of deceased                 Income received Tax paid        Taxable amount ",
                  "-------------------------------- --------------- --------------- ---------------",
                  "",
                  "Income bearing non-repayable basic rate tax",
                  "-------------------------------------------",
                  "",
                  "Name of deceased                 Income received Tax paid        Taxable amount ",
                  "-------------------------------- --------------- --------------- ---------------",
                  "",
                  "Income bearing non-repayable savings rate tax",
                  "-------------------------------------------",
                  "",
                  "Name of deceased                 Income received Tax paid        Taxable amount ",
                  "-------------------------------- --------------- --------------- ---------------",
                  "                                            0.00            0.00            0.00",
                  "",
                  "Income bearing non-repayable dividend rate tax",
                  "-------------------------------------------",
                  "",
                  "Name of deceased                 Income received Tax paid        Taxable amount ",
                  "-------------------------------- --------------- --------------- ---------------",
                  "Estate of A Brown                         750.00          165.00          915.00",
                  "",
                  "Foreign tax for which tax credit relief not claimed : 45.00",
                  "",
                  "Additional information",
                  "----------------------",
                  "Trust income from abroad",
                  "paid net",
                  "",
                  "Maintenance details",
                  "------------------",
                  "",
                  "Original order Amount 88-89 Amount 97-98 Claim exemption",
                  "-------------- ------------ ------------ ---------------",
                  "01/06/1990          1500.00      1700.00 yes            ",
                  "05/05/1995            10.50        20.00 no             ",
                  "",
                  "Other income details",
                  "--------------------",
                  "",
                  "Source                           Net amount   Tax deducted Gross amount",
                  "--------------                   ------------ ------------ ------------",
                  "Royalties                               87.50        12.50       100.00",
                  "Casual commission                      300.00         0.00       300.00",
                  "",
                  "",
                  "Losses brought forward        : 700.00",
                  "Losses used in 1997-1998      : 250.00",
                  "Losses sustained in 1997-1998 : 125.00",
                  ""}));
}
