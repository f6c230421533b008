/*
 * Blanks and prints the mortgage lenders and the other loans, and weeds annuity loans out of the
 * lenders when a file is loaded. The mortgage's Io does the weeding last, once its whole record
 * has been read.
 */
#include "MortgageAndLoans.h"

#include "model/ColumnTitles.h"
#include "platform/core/Format.h"

void TOutLender::Clear() {
  Tag = "[Lender]";
  Name.clear();
  AnnuityLoan = 0;
  InterestPaid = 0;
}

void TOutMortgage::Clear() {
  Tag = "[Mortgages]";
  MortgageChoice = 0;
  SpareAmount = AnnuityMortgageInterest = 0;
}

void TOutMortgage::DropAnnuityLenders() {
  // Goes from the end because removing an item moves the later ones down: with flags 1, 1, 0 an
  // upward loop would remove the first and step over the second.
  for (int i = Lenders.Count() - 1; i >= 0; --i)
    if (Lenders[i].AnnuityLoan > 0) Lenders.Extract(i);
  if (Lenders.Count() == 0) Lenders.Add();
  // The old index may lie past the shortened list; 0 is valid because at least one lender remains.
  Lenders.CurrentIndex = 0;
}

void TOutMortgage::Report(TReport& out) const {
  out.Heading("MORTGAGES DETAILS", '-');
  out.Line();
  ColumnTitles(out, "%-32s %-13s", "Lender", "Interest paid");
  for (const auto& lender : Lenders)
    out.Line(Format("%-32s %13.2f", lender->Name, lender->InterestPaid));
  out.Line();
  out.Money("Mortgage to buy an annuity (not covered by MIRAS): ", AnnuityMortgageInterest);
  out.Line();
}

void TOutLoan::Clear() {
  Tag = "[Loan]";
  Name.clear();
  Purpose.clear();
  InterestPaid = 0;
}

void TOutLoanList::Report(TReport& out) const {
  out.Heading("LOANS DETAILS", '-');
  out.Line();
  ColumnTitles(out, "%-32s %-32s %-13s", "Lender", "Purpose", "Interest paid");
  for (const auto& loan : *this)
    out.Line(Format("%-32s %-32s %13.2f", loan->Name, loan->Purpose, loan->InterestPaid));
  out.Line();
  out.Money("Total interest paid: ", TotalInterest);
  out.Line();
}
