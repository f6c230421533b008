/*
 * Blanks the foreign income records and writes the foreign section of the partnership report. The
 * constructors run the Clear methods, so tags and numbers are set before Io reads into a record.
 * TPForeign::Report prints four income tables through two helpers, one for sources with UK tax and
 * one for those without, and both start with the same heading routine. Premiums and offshore funds
 * follow as single lines, and the foreign property heading closes the section.
 */
#include "PartnershipForeign.h"

#include "platform/core/Format.h"

namespace {

// The title, its rule and the three heading lines of an income table.
void TableHeading(TReport& out, const char* title, const char* thirdColumn,
                  const char* fourthColumn) {
  out.Heading(title, '-');
  out.Line();
  // The columns are 15, 11, 11 and 11 wide with a space between, 51 in all. WithUKTax and NoUKTax
  // repeat these widths in their rows, so a change must be made in all three places.
  out.Line(Format("%-15s %-11s %-11s %-11s", "Country", "Amount", thirdColumn, fourthColumn));
  out.Line(Format("%-15s %-11s %-11s %-11s", "", "before tax", "", ""));
  out.Line(Format("%-15s %-11s %-11s %-11s", "---------------", "----------", "-----------",
                  "-----------"));
}

// Every item, blank ones included.
void WithUKTax(TReport& out, const char* title, const TPForeignIncomeTaxList& items) {
  TableHeading(out, title, "UK tax", "Foreign tax");
  for (const auto& item : items)
    out.Line(Format("%-15s %11.2f %11.2f %11.2f", item->Country, item->AmountBeforeTax,
                    item->UKTax, item->ForeignTax));
  out.Line();
}

// With no UK tax to show, foreign tax moves up to the third column and the fourth holds the
// Unremittable answer, left-aligned because it is text and not an amount.
void NoUKTax(TReport& out, const char* title, const TPForeignIncomeNoTaxList& items) {
  TableHeading(out, title, "Foreign tax", "Unremittable");
  for (const auto& item : items)
    out.Line(Format("%-15s %11.2f %11.2f %-11s", item->Country, item->AmountBeforeTax,
                    item->ForeignTax, BoolText(item->Unremittable)));
  out.Line();
}

}  // namespace

void TPForeignIncomeTax::Clear() {
  Tag = "[Foreign Income Tax]";
  ItemNumber = 0;
  Country.clear();
  AmountBeforeTax = UKTax = ForeignTax = 0;
}

void TPForeignIncomeNoTax::Clear() {
  Tag = "[Foreign Income No UK Tax]";
  ItemNumber = 0;
  Country.clear();
  Unremittable = 0;
  AmountBeforeTax = ForeignTax = 0;
}

void TPForeignProperty::Clear() {
  Tag = "[Partnership Foreign Property]";
  ItemNumber = 0;
  for (std::string* text : {&Name, &ForPropCountry, &Postcode, &ReturnPeriodBegins,
                            &ReturnPeriodEnds})
    text->clear();
  ForPropAddress.Clear();
  ForPropUnremittable = IncludesIncomeFromMultipleProperties = 0;
  ForPropTotalRents = 0;
  // Goes through the same table as Io, so an amount added there is both stored and reset.
  // ForPropTotalRents has its own line above because the multiple-properties answer is stored
  // between it and these amounts, which keeps it out of the table.
  for (double TPForeignProperty::*amount : ForeignPropertyAmounts) this->*amount = 0;
}

void TPForeign::Clear() {
  Tag = "[Foreign]";
  ReturnPeriodBegins.clear();
  ReturnPeriodEnds.clear();
  CPCountry.clear();
  CPAmountBeforeTax = CPForeignTax = DisposalOfOffshoreFunds = 0;
}

void TPForeign::Report(TReport& out) const {
  out.Heading("PARTNERSHIP FOREIGN INCOME DETAILS", '-');
  out.Line();
  // The tables and the additional information between them come in the order in which Io stores
  // them.
  WithUKTax(out, "FOREIGN INCOME UK TAX INTEREST AND OTHER SAVINGS INCOME", SavingsWithUKTax);
  WithUKTax(out, "FOREIGN INCOME UK TAX DIVIDENDS", DividendsWithUKTax);
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
  NoUKTax(out, "FOREIGN INCOME NO UK TAX INTEREST AND OTHER SAVINGS INCOME", SavingsNoUKTax);
  NoUKTax(out, "FOREIGN INCOME NO UK TAX DIVIDENDS", DividendsNoUKTax);

  // Printed even when no dates were entered: two empty strings leave just the label and the dash.
  out.Line("Return period = " + ReturnPeriodBegins + " - " + ReturnPeriodEnds);
  out.Line("Chargeable premiums:");
  out.Line("Country : " + CPCountry);
  out.Money("Amount before tax : ", CPAmountBeforeTax);
  out.Money("Foreign tax       : ", CPForeignTax);
  out.Line();
  out.Money("Disposal of offshore funds : ", DisposalOfOffshoreFunds);
  out.Line();
  // The properties and their additional information are not exported.
  out.Heading("FOREIGN PROPERTY", '-');
}
