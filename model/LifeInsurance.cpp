/*
 * Resets the life-insurance records to blank and prints them as fixed-width text tables. Each
 * record's constructor calls its Clear, which sets the tag and zeroes the numbers, so a new record
 * holds no undefined amounts. The report runs from the deficiency relief to the two gains tables,
 * which share one template, and then to the void ISAs, whose extra tax column needs a table of its
 * own.
 */
#include "LifeInsurance.h"

#include "platform/core/Format.h"

namespace {

// The two tables of gains that differ only in their heading and their list.
template <class List> void GainsTable(TReport& out, const char* heading, const List& gains) {
  out.Heading(heading, '-');
  out.Line();
  out.Line(Format("%-32s %-8s %-8s", "Policy", "Gain", "Duration"));
  out.Line(Format("%-32s %-8s %-8s", "------", "----", "--------"));
  // An empty list leaves the titles with no rows under them. A name over 32 characters is not cut
  // but pushes its figures to the right.
  for (const auto& gain : gains)
    out.Line(Format("%-32s %8.2f %8d", gain->PolicyName, gain->Gain, gain->Years));
  out.Line();
}

}  // namespace

void TLifeInsuranceGain::Clear() {
  Tag = "[Life Insurance Gain]";
  ItemNumber = Years = 0;
  PolicyName.clear();
  Gain = Reserved1 = 0;
}

void TLifeInsuranceGainNoTax::Clear() {
  Tag = "[Life Insurance Gain No Tax]";
  ItemNumber = Years = 0;
  PolicyName.clear();
  Gain = 0;
}

void TLifeInsuranceISA::Clear() {
  Tag = "[Life Insurance ISA]";
  ItemNumber = Years = 0;
  PolicyName.clear();
  Gain = TaxDeducted = 0;
}

void TLifeInsurance::Clear() {
  Tag = "[Life Insurance]";
  DeficiencyRelief = Reserved1 = Reserved2 = 0;
  Reserved3 = 0;
}

void TLifeInsurance::Report(TReport& out) const {
  out.Heading("LIFE INSURANCE DETAILS", '-');
  out.Line();
  out.Money("Amount of deficiency relief : ", DeficiencyRelief);
  out.Line();
  GainsTable(out, "LIFE INSURANCE GAINS WITH NOTIONAL TAX", TaxPaidGains);
  GainsTable(out, "LIFE INSURANCE GAINS WITHOUT NOTIONAL TAX", NoTaxGains);

  out.Heading("GAINS ON INSURANCE ISAs WHICH HAVE BECOME VOID", '-');
  out.Line();
  out.Line(Format("%-32s %-8s %-8s %-8s", "Policy", "Gain", "Tax deducted", "Duration"));
  out.Line(Format("%-32s %-8s %-8s %-8s", "------", "----", "------------", "--------"));
  for (const auto& isa : VoidISAs)
    out.Line(Format("%-32s %8.2f %8.2f %8d", isa->PolicyName, isa->Gain, isa->TaxDeducted,
                    isa->Years));
  out.Line();
}
