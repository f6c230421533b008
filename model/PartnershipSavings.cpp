/*
 * Resets and reports the savings pages: dividends, unit trusts, interest and other income.
 * TPSavings::Report prints the section title and then calls the four parts in the order in which
 * Io stores them. The parts print their items through shared table helpers, or as a line of column
 * titles followed by a formatted row per item. The Clear methods here set tags, amounts and dates
 * but leave the item lists alone, so they prepare a new record and do not empty a filled one.
 */
#include "PartnershipSavings.h"

#include "model/ColumnTitles.h"
#include "model/SavingsTables.h"
#include "platform/core/Format.h"

#include <string_view>

namespace {

// A heading whose rule is not as long as the heading; kept as the program
// has always printed it.
void ShortRuled(TReport& out, std::string_view title, std::size_t dashes) {
  // The caller gives the rule's length, so it does not follow the title: "PARTNERSHIP SAVINGS
  // DETAILS" has 27 characters and is called with 26 dashes.
  out.Line(title);
  out.Line(std::string(dashes, '-'));
}

// The interest where no tax was deducted: one table per list.
void GrossTable(TReport& out, std::string_view title, std::size_t dashes,
                const TPInterestGrossList& items) {
  ShortRuled(out, title, dashes);
  GrossInterestTable(out, items);
  out.Line();
}

}  // namespace

void TPOtherIncomeItem::Clear() {
  Tag = "[Partnership Other Income Item]";
  Name.clear();
  AmountAfterTax = TaxDeducted = AmountBeforeTax = 0;
}

void TPDividends::Clear() {
  Tag = "[Partnership Dividends]";
  NQDistAmount = ReservedAmount1 = LWOAmount = ReservedAmount2 = 0;
  UKShareTotalValue = UKStockTotalValue = ReservedAmount3 = UKStockTotalTax = 0;
}

void TPDividends::Report(TReport& out) const {
  // Each list is followed by its own total: company dividends by UKShareTotalValue, scrip
  // dividends by UKStockTotalValue. The totals are all doubles, so the compiler would not notice
  // two of them swapped. UKStockTotalTax is not passed on and stays out of the report.
  UKDividendsBlock(out, NQDistAmount, LWOAmount, CompanyDividends, UKShareTotalValue,
                   ScripDividends, UKStockTotalValue);
}

void TPUnitTrusts::Clear() {
  Tag = "[Partnership Unit Trusts]";
  UKDividendTotalValue = ReservedAmount = InterestIncomeTotalValue = InterestIncomeTotalTax = 0;
}

void TPUnitTrusts::Report(TReport& out) const {
  out.Heading("UNIT TRUSTS DETAILS", '-');
  out.Line();
  UnitDividendSection(out, UKDividendUnits);
  UnitInterestSection(out, InterestUnits);
}

void TPInterest::Clear() {
  Tag = "[Partnership Interest]";
  InterestPaidNetTotal = NatSavFirstOption = 0;
  // These are the record's own three totals; those inside OtherInvestmentIncome are not touched.
  OtherInvestmentIncomeNet = OtherInvestmentIncomeTaxDeducted = OtherInvestmentIncomeGross = 0;
  ReturnPeriodBegins.clear();
  ReturnPeriodEnds.clear();
  BankAndBuildingSocietyGrossTotal = NationalSavingsGrossTotal = OtherSavingsGrossTotal = 0;
}

void TPInterest::Report(TReport& out) const {
  out.Heading("PARTNERSHIP INTEREST DETAILS", '-');
  out.Line();
  out.Heading("Interest where tax has been deducted", '-');
  out.Line();
  NetInterestTable(out, InterestPaidNet);
  out.Line();
  out.Money("National Savings FIRST Option and Fixed Rate Savings Bonds: ", NatSavFirstOption);
  out.Line();

  out.Heading("Other investment income with tax deducted", '-');
  ColumnTitles(out, "%-32s %-14s  %-14s  %-14s", "Source", "      Net     ", "     Tax      ",
               "    Gross     ");
  for (const auto& item : OtherInvestmentIncome)
    out.Line(Format("%-32s %10.2f %10.2f %10.2f", item->Source, item->AmountReceived,
                    item->TaxDeducted, item->GrossAmount));
  out.Line();

  out.Heading("Interest where no tax has been deducted", '-');
  out.Line();
  // This period covers the three gross tables below, not the taxed interest above.
  out.Line("Return period begins " + ReturnPeriodBegins + " and ends " + ReturnPeriodEnds);
  out.Line();
  // The 39 dashes are fewer than this title's 45 characters, while the next two rules match their
  // titles at 36 and 31. The lengths are typed by hand, so rewording a title leaves its rule as it
  // was.
  GrossTable(out, "Bank and building society interest paid gross", 39,
             BankAndBuildingSocietyGross);
  GrossTable(out, "National Savings interest paid gross", 36, NationalSavingsGross);
  GrossTable(out, "Other savings income paid gross", 31, OtherSavingsGross);
}

void TPOtherIncome::Clear() {
  Tag = "[Partnership Savings Other Income]";
  OtherIncomeNetTotal = OtherIncomeTaxDeductedTotal = OtherIncomeGrossTotal = 0;
  OIReturnPeriodBegins.clear();
  OIReturnPeriodEnds.clear();
  OIProfit = OILoss = 0;
}

void TPOtherIncome::Report(TReport& out) const {
  ShortRuled(out, "PARTNERSHIP OTHER INCOME DETAILS", 31);
  out.Line();
  ColumnTitles(out, "%-32s  %-14s  %-14s  %-14s", "Name", "Amount  after  tax",
               "   Tax deducted   ", "Amount before tax ");
  for (const auto& item : Items)
    out.Line(Format("%-32s %10.2f %10.2f %10.2f", item->Name, item->AmountAfterTax,
                    item->TaxDeducted, item->AmountBeforeTax));
  out.Line();
  // From here on the figures are the untaxed other income: one period with a single profit and
  // loss, where the table above lists items received after tax.
  out.Line("Return period begins " + OIReturnPeriodBegins + " and ends " + OIReturnPeriodEnds);
  out.Money("Profit : ", OIProfit);
  out.Money("Loss   : ", OILoss);
  out.Line();
}

void TPSavings::Report(TReport& out) const {
  ShortRuled(out, "PARTNERSHIP SAVINGS DETAILS", 26);
  out.Line();
  Dividends.Report(out);
  UnitTrusts.Report(out);
  Interest.Report(out);
  OtherIncome.Report(out);
  out.Line();
}
