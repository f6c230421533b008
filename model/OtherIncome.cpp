/*
 * Blanks the other-income records and prints them section by section: trusts, estates, maintenance
 * received, other items and losses. Trusts and estates are each kept in one mixed list, and the
 * report goes through that list once for each heading, picking the items whose codes match the
 * group. The group tables therefore settle both the order of the headings and which items appear.
 * The amounts are printed as stored; nothing is added up or checked here.
 */
#include "OtherIncome.h"

#include "model/Globals.h"
#include "platform/core/Format.h"

namespace {

struct TTrustGroup {
  const char* Heading;
  int RateBand;
};

// The order is that of the printed page, not of the codes. A trust whose code is outside 0 to 3
// matches no group and is left out of the report.
const TTrustGroup TrustGroups[] = {
    {"Income taxed at basic rate", 1},
    {"Income taxed at the rate applicable to trusts", 2},
    {"Income taxed at savings rate", 0},
    {"Income taxed at dividend rate", 3},
};

// The underlines are of fixed length, whatever the heading's.
struct TEstateGroup {
  const char* Heading;
  int UnderlineLength;
  int RateBand;
  int Repayable;
};

// Three rate bands, first with repayable tax and then without. Dividend rate is 2 here but 3 for
// trusts, so the codes of the two tables must not be mixed. An estate with RateBand 2 and
// Repayable 0 falls under the last heading; a Repayable other than 0 or 1 falls under none.
const TEstateGroup EstateGroups[] = {
    {"Income bearing basic rate tax", 29, 1, 1},
    {"Income bearing savings rate tax", 29, 0, 1},
    {"Income bearing dividend rate tax", 29, 2, 1},
    {"Income bearing non-repayable basic rate tax", 43, 1, 0},
    {"Income bearing non-repayable savings rate tax", 43, 0, 0},
    {"Income bearing non-repayable dividend rate tax", 43, 2, 0},
};

// Heading and titles are printed even when no trust matches, so each report shows all the groups.
void ReportTrusts(TReport& out, const TTrustList& trusts, const TTrustGroup& group) {
  out.Heading(group.Heading, '-');
  out.Line();
  out.Line(Format("%-32s %-17s %-14s %-14s", "Name/details of trust/settlement",
                  "Income receivable", "Tax paid      ", "Taxable amount"));
  out.Line(Format("%-32s %-17s %-14s %-14s", "--------------------------------",
                  "-----------------", "--------------", "--------------"));
  for (const auto& trust : trusts)
    if (trust->RateBand == group.RateBand)
      out.Line(Format("%-32s %17.2f %14.2f %14.2f", trust->Name, trust->IncomeReceivable,
                      trust->TaxPaid, trust->TaxableAmount));
  out.Line();
}

void ReportEstates(TReport& out, const TEstateList& estates, const TEstateGroup& group) {
  out.Line(group.Heading);
  out.Line(std::string(std::size_t(group.UnderlineLength), '-'));
  out.Line();
  out.Line(Format("%-32s %-15s %-15s %-15s", "Name of deceased                ",
                  "Income received", "Tax paid       ", "Taxable amount "));
  out.Line(Format("%-32s %-15s %-15s %-15s", "--------------------------------",
                  "---------------", "---------------", "---------------"));
  for (const auto& estate : estates)
    if (estate->RateBand == group.RateBand && estate->Repayable == group.Repayable)
      out.Line(Format("%-32s %15.2f %15.2f %15.2f", estate->Name, estate->IncomeReceivable,
                      estate->TaxPaid, estate->TaxableAmount));
  out.Line();
}

// An order with no date is an unused row.
bool HasOrderDate(const TMaintenanceIncomeItem& item) {
  // An empty text, BlankDateShort and BlankDate all count as no date. Testing for empty text alone
  // would let rows with a blank date into the report.
  return !item.OrderDate.empty() && item.OrderDate != BlankDateShort &&
         item.OrderDate != BlankDate;
}

}  // namespace

void TTrust::Clear() {
  Tag = "[Trust]";
  ItemNumber = RateBand = 0;
  Name.clear();
  IncomeReceivable = TaxPaid = TaxableAmount = 0;
}

void TEstate::Clear() {
  Tag = "[Estate]";
  // Zero is a real code here, not "unset": a cleared estate still in the list prints as a blank
  // row under non-repayable savings rate. A cleared trust likewise prints under savings rate.
  ItemNumber = RateBand = Repayable = 0;
  Name.clear();
  Reserved.clear();
  IncomeReceivable = TaxPaid = TaxableAmount = 0;
}

void TOtherIncomeItem::Clear() {
  Tag = "[Other Income Item]";
  ItemNumber = 0;
  Source.clear();
  TaxDeducted = AmountAfterTax = AmountBeforeTax = 0;
}

void TMaintenanceIncomeItem::Clear() {
  Tag = "[Maintenance Income Item]";
  ItemNumber = ClaimExemption = 0;
  // The order date gets the blank date text, while the reserved one becomes empty.
  OrderDate = BlankDateText();
  ReservedDate.clear();
  Reserved = BaseYearAmount = YearAmount = 0;
}

void TOtherIncome::Clear() {
  Tag = "[Other Income]";
  AdditionalInformation.Clear();
  ForeignTaxNotClaimed = TrustForeignTaxNotClaimed = 0;
  LossesBroughtForward = LossesUsed = LossesCarriedForward = 0;
  // The calculators' totals go to zero while the items stay, so a caller who wants a blank record
  // must empty the lists as well.
  TrustBasicRateIncome = TrustRateIncome = TrustSavingsRateIncome = TrustDividendRateIncome = 0;
  EstateBasicRateIncome = EstateSavingsRateIncome = EstateDividendRateIncome = 0;
  EstateNonRepayableBasicRateIncome = EstateNonRepayableSavingsRateIncome = 0;
  EstateNonRepayableDividendRateIncome = 0;
}

void TOtherIncome::Report(TReport& out) const {
  constexpr const char* foreignTaxLabel = "Foreign tax for which tax credit relief not claimed : ";
  out.Heading("OTHER INCOME DETAILS", '-');
  out.Line();

  out.Heading("Trusts details", '-');
  out.Line();
  for (const auto& group : TrustGroups) ReportTrusts(out, Trusts, group);
  // The same label is printed again after the estates with the other field; only its place tells
  // the two apart.
  out.Money(foreignTaxLabel, TrustForeignTaxNotClaimed);
  out.Line();

  out.Heading("Estates details", '-');
  out.Line();
  for (const auto& group : EstateGroups) ReportEstates(out, Estates, group);
  out.Money(foreignTaxLabel, ForeignTaxNotClaimed);
  out.Line();
  out.AdditionalInformation(AdditionalInformation);
  out.Line();

  out.Line("Maintenance details");
  out.Line("------------------");
  out.Line();
  out.Line(Format("%-14s %-12s %-12s %-15s", "Original order", "Amount 88-89", "Amount 97-98",
                  "Claim exemption"));
  out.Line(Format("%-14s %-12s %-12s %-15s", "--------------", "------------", "------------",
                  "---------------"));
  for (const auto& item : MaintenanceItems)
    if (HasOrderDate(*item))
      out.Line(Format("%-14s %12.2f %12.2f %-15s", item->OrderDate, item->BaseYearAmount,
                      item->YearAmount, item->ClaimExemption == 1 ? "yes" : "no"));
  out.Line();

  out.Heading("Other income details", '-');
  out.Line();
  out.Line(Format("%-32s %-12s %-12s %-12s", "Source        ", "Net amount  ", "Tax deducted",
                  "Gross amount"));
  out.Line(Format("%-32s %-12s %-12s %-12s", "--------------", "------------", "------------",
                  "------------"));
  // Blank items are printed too, unlike the maintenance rows above. The columns run net, tax,
  // gross, whereas Io stores tax, net, gross, so the arguments must follow the titles and not the
  // file.
  for (const auto& item : OtherItems)
    out.Line(Format("%-32s %12.2f %12.2f %12.2f", item->Source, item->AmountAfterTax,
                    item->TaxDeducted, item->AmountBeforeTax));
  out.Line();
  out.Line();

  out.Money("Losses brought forward        : ", LossesBroughtForward);
  out.Money("Losses used in 1997-1998      : ", LossesUsed);
  out.Money("Losses sustained in 1997-1998 : ", LossesCarriedForward);
  out.Line();
}
