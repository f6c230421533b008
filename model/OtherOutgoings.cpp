/*
 * Resets and exports the payment items and the reliefs that hold them. TOutOther::Report drives
 * the export: the three plain lists go through ReportPayments, the trusts print themselves because
 * their rows also carry a date, and the single amounts come last.
 */
#include "OtherOutgoings.h"

#include "model/ColumnTitles.h"
#include "platform/core/Format.h"

namespace {

// A group of payments: its heading, the column titles and a row per item.
template <class List>
void ReportPayments(TReport& out, std::string_view heading, std::string_view nameTitle,
                    const List& payments) {
  out.Heading(heading, '-');
  out.Line();
  // "Amount paid" is exactly 11 characters, so the left-aligned title covers the same columns as
  // the right-aligned amounts. A name over 32 characters is not cut: one of 40 pushes its amount 8
  // columns right.
  ColumnTitles(out, "%-32s %-11s", nameTitle, "Amount paid");
  for (const auto& payment : payments)
    out.Line(Format("%-32s %11.2f", payment->Name, payment->Amount));
  out.Line();
}

}  // namespace

void TOutPayment::Clear() {
  // The derived constructor hands DefaultTag to the base before calling Clear, so this one body
  // restores the right tag for each kind.
  Tag = DefaultTag;
  SpareFlag = 0;
  Name.clear();
  Amount = 0;
}

void TOutVentureCapitalTrust::Clear() {
  // The qualified call is needed: a plain Clear() here would call itself without end.
  TOutPayment::Clear();
  IssueDate.clear();
}

void TOutVentureCapitalTrusts::Clear() {
  Tag = "[Venture Capital Trusts]";
  ClaimedRelief = 0;
}

void TOutVentureCapitalTrusts::Report(TReport& out) const {
  out.Heading("Venture capital trusts", '-');
  out.Line();
  out.Flag(ClaimedRelief, "Claimed relief");
  out.Line();
  // The date column is two wider in the rows than under its title.
  ColumnTitles(out, "%-32s %-11s %11s", "Name of trust", "Date of issue", "Amount paid");
  for (const auto& trust : Trusts)
    out.Line(Format("%-32s %-13s %11.2f", trust->Name, trust->IssueDate, trust->Amount));
  out.Line();
}

void TOutOther::Clear() {
  Tag = "[Other Outgoings]";
  PostCessationExpenses = DiscountedSecuritiesLosses = DeathBenefitSubscriptions = 0;
  EisSubscriptions = 0;
  CovenantPayments = GiftAidPayments = VctSubscriptions = VocationalTrainingPayments = 0;
  // These five amounts are stored from version 7 on. Io returns before them for an older file, so
  // they keep whatever was set here.
  GiftsOfInvestments = MaintenancePayments = QualifyingAnnuities = 0;
  BonusShareRedemptionRelief = CompulsoryDeathBenefitPayments = 0;
}

void TOutOther::Report(TReport& out) const {
  out.Heading("OTHER RELIEFS DETAILS", '-');
  out.Line();
  ReportPayments(out, "Charitable covenants or annuities", "Name of charity", Covenants);
  ReportPayments(out, "Gift aid donations", "Name of charity", GiftAidDonations);
  ReportPayments(out, "Vocational training", "Name of organisation", VocationalTraining);
  VentureCapitalTrusts.Report(out);
  out.Heading("Other reliefs", '-');
  out.Line();
  out.Money("Expenses paid after ceasing in business : ", PostCessationExpenses);
  out.Money("Losses on discounted securities         : ", DiscountedSecuritiesLosses);
  out.Money("Enterprise investment scheme            : ", EisSubscriptions);
  // The label is too long for the column, so its first half goes out as a line without an amount.
  out.Line("Payments to trade union or friendly");
  out.Money("society for death benefits              : ", DeathBenefitSubscriptions);
  out.Line();
}
