/*
 * Prints the foreign section as fixed-width text tables, resets its records and tells whether
 * overseas trusts brought in income. TForeign::Report sets the order of the parts: it opens each
 * with a heading and passes the matching list to one of the table helpers, which are private to
 * this file. Two helpers are templates because the lists hold different item types that share
 * field names. Nothing here changes an item while printing.
 */
#include "Foreign.h"

#include "platform/core/Format.h"

namespace {

// Only 1 counts as yes; 0 and every other value print "No".
const char* YesNo(int answer) { return answer == 1 ? "Yes" : "No"; }

// The table of the six lists of standard items.
template <class List> void StandardTable(TReport& out, const List& items) {
  // The column widths, 15, 12 and five times 11, recur in the three heading lines, the rule and
  // the item rows, so a change to one needs the same change in the others. They are minimum
  // widths: a country of 20 characters is not cut but pushes the rest of its row 5 places right.
  out.Line(Format("%-15s %-12s %-11s %-11s %-11s %-11s %-11s", "Country", "Unremittable",
                  "Claiming", "Amount", "UK tax", "Foreign tax", "Chargeable"));
  out.Line(Format("%-15s %-12s %-11s %-11s %-11s %-11s %-11s", "", "", "relief", "before tax", "",
                  "", "amount"));
  out.Line(Format("%-15s %-12s %-11s %-11s %-11s %-11s %-11s", "---------------", "------------",
                  "--------", "----------", "-----------", "-----------", "----------"));
  // Amounts are right-aligned with two decimals, so 1234.5 fills its 11 places as four blanks and
  // "1234.50". An empty list leaves the headings standing alone.
  for (const auto& item : items)
    out.Line(Format("%-15s %-12s %-11s %11.2f %11.2f %11.2f %11.2f", item->Country,
                    YesNo(item->Unremittable), YesNo(item->ClaimRelief), item->AmountBeforeTax,
                    item->UKTax, item->ForeignTax, item->AmountChargeable));
  out.Line();
}

// A heading with its rule and a blank line, as every part of the block opens.
void Opening(TReport& out, const char* heading) {
  out.Heading(heading, '-');
  out.Line();
}

template <class List> double SumBeforeTax(const List& items) {
  // An empty list gives 0, and an item with no amount entered adds nothing.
  double sum = 0;
  for (const auto& item : items) sum += item->AmountBeforeTax;
  return sum;
}

void RemittanceTable(TReport& out, const TForeignRemittanceDividendList& items) {
  // These items have no Unremittable field, so they cannot go through StandardTable, which reads
  // it.
  out.Line(Format("%-15s %-11s %-11s %-11s %-11s %-11s", "Country", "Claiming", "Amount",
                  "UK tax", "Foreign tax", "Chargeable"));
  out.Line(Format("%-15s %-11s %-11s %-11s %-11s %-11s", "", "relief", "before tax", "", "",
                  "amount"));
  out.Line(Format("%-15s %-11s %-11s %-11s %-11s %-11s", "---------------", "--------",
                  "----------", "-----------", "-----------", "----------"));
  for (const auto& item : items)
    out.Line(Format("%-15s %-11s %11.2f %11.2f %11.2f %11.2f", item->Country,
                    YesNo(item->ClaimRelief), item->AmountBeforeTax, item->UKTax,
                    item->ForeignTax, item->AmountChargeable));
  out.Line();
}

void LifeInsuranceTable(TReport& out, const TForeignOtherIncomeLifeInsList& items) {
  out.Line(Format("%-15s %-14s %-14s %-10s", "Policy", "Amount of gain", "Notional tax  ",
                  "Num. years"));
  out.Line(Format("%-15s %-14s %-14s %-10s", "------", "--------------", "--------------",
                  "----------"));
  // The number of years is an int and needs %10d; the two amounts are doubles and take %14.2f.
  for (const auto& item : items)
    out.Line(Format("%-15s %14.2f %14.2f %10d", item->Policy, item->AmountOfGain,
                    item->NotionalTax, item->NumberOfYears));
  out.Line();
}

// A separate table because these items carry neither an amount before tax nor UK tax.
void TaxCreditTable(TReport& out, const TForeignTaxCreditList& items) {
  out.Line(Format("%-15s %-12s %-11s %-11s %-11s", "Country", "Unremittable", "Claiming",
                  "Foreign tax", "Chargeable"));
  out.Line(Format("%-15s %-12s %-11s %-11s %-11s", "", "", "relief", "", "amount"));
  out.Line(Format("%-15s %-12s %-11s %-11s %-11s", "---------------", "------------", "--------",
                  "-----------", "-----------"));
  for (const auto& item : items)
    out.Line(Format("%-15s %-12s %-11s %11.2f %11.2f", item->Country, YesNo(item->Unremittable),
                    YesNo(item->ClaimRelief), item->ForeignTax, item->AmountChargeable));
  out.Line();
}

// The foreign-rules columns come first, unlike the file.
void CapitalGainsTable(TReport& out, const TForeignTaxCreditCGList& items) {
  // Each column title is spread over three lines, and the empty strings hold the place of columns
  // whose title starts lower down. The last title is right-aligned, unlike the others, to sit over
  // the figures.
  out.Line(Format("%-14s %-13s %-14s %-13s %-11s %-10s %10s", "Amount of gain", "Period over",
                  "Amount of gain", "Period over", "", "", "Amount of"));
  out.Line(Format("%-14s %-13s %-14s %-13s %-11s %-10s %10s", "under foreign", "which foreign",
                  "under UK", "which UK gain", "", "Claiming", "tax credit"));
  out.Line(Format("%-14s %-13s %-14s %-13s %-11s %-10s %10s", "rules", "gain accrued", "rules",
                  "accrued", "Foreign tax", "relief", "relief"));
  out.Line(Format("%-14s %-13s %-14s %-13s %-11s %-10s %10s", "--------------", "-------------",
                  "--------------", "-------------", "-----------", "--------", "------"));
  // The periods are free text and left-aligned, while the gains beside them are numbers and
  // right-aligned. The argument order must follow the headings: foreign rules first, then UK
  // rules.
  for (const auto& item : items)
    out.Line(Format("%14.2f %-13s %14.2f %-13s %11.2f %-10s %10.2f", item->ForeignRulesGain,
                    item->ForeignRulesPeriod, item->UKRulesGain, item->UKRulesPeriod,
                    item->ForeignTax, YesNo(item->ClaimRelief), item->TaxCreditRelief));
  out.Line();
}

}  // namespace

// The constructor calls this, and the two numbers have no other initial value.
void TForeignOtherIncome::Clear() {
  Tag = "[Foreign - Other Income]";
  OffshoreIncome = 0;
  OmittedIncome = 0;
}

// By the time the constructor calls this, the lists are built and OtherIncome has already cleared
// itself.
void TForeign::Clear() {
  Tag = "[Foreign]";
  AdditionalInformation.Clear();
  PropertyAdditionalInformation.Clear();
}

// Tests the total of three sources, not each one: trust dividends of 0, other trust income of 250
// and offshore income of 0 make 250, so the answer is true. With nothing entered the total is 0
// and the answer false.
bool TForeign::HasForeignTrustIncome() const {
  return SumBeforeTax(TrustDividends) + SumBeforeTax(TrustOtherIncome) +
             OtherIncome.OffshoreIncome >
         0;
}

// This order is for the reader alone. Io keeps its own order for the file, so moving a part here
// does not affect stored data.
void TForeign::Report(TReport& out) const {
  Opening(out, "FOREIGN INCOME DETAILS");
  Opening(out, "FOREIGN SAVINGS DETAILS");
  StandardTable(out, Savings);
  Opening(out, "FOREIGN REMITTANCE DIVIDENDS DETAILS");
  RemittanceTable(out, RemittanceDividends);

  Opening(out, "FOREIGN PROPERTY DETAILS");
  // Properties have too many fields for a table row, so each prints as a block of its own and ends
  // with a blank line that separates it from the next.
  for (const auto& property : Properties) property->Report(out);
  out.AdditionalInformation(PropertyAdditionalInformation);
  out.Line();

  // A group heading with no table of its own; the pensions, benefits, life insurance and offshore
  // income below belong to it.
  Opening(out, "OTHER INCOME FROM ABROAD");
  Opening(out, "PENSIONS");
  StandardTable(out, OtherIncome.Pensions);
  Opening(out, "SOCIAL SECURITY BENEFITS");
  StandardTable(out, OtherIncome.SocialSecurityBenefits);
  Opening(out, "LIFE INSURANCE");
  LifeInsuranceTable(out, OtherIncome.LifeInsurance);
  // One label spread over two lines, with the amount following the second.
  out.Line("Disposals of offshore funds, income from non-resident trusts,");
  out.Money("income received by trusts or companies abroad etc.           : ",
            OtherIncome.OffshoreIncome);
  out.Line();

  // Another group heading, covering the two tax credit tables that follow.
  Opening(out, "ENTERED ELSEWHERE DETAILS");
  Opening(out, "TAX CREDIT RELIEF FOR OTHER FOREIGN INCOME ALREADY ENTERED ELSEWHERE");
  TaxCreditTable(out, TaxCredits);
  Opening(out, "TAX CREDIT RELIEF FOR FOREIGN CAPITAL GAINS");
  CapitalGainsTable(out, CapitalGainsTaxCredits);

  Opening(out, "FOREIGN DIVIDENDS DETAILS");
  StandardTable(out, Dividends);
  Opening(out, "FOREIGN TRUST DIVIDEND INCOME DETAILS");
  StandardTable(out, TrustDividends);
  Opening(out, "FOREIGN TRUST OTHER INCOME DETAILS");
  StandardTable(out, TrustOtherIncome);
  // The text for the whole section; the text about properties was printed with them above.
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}
