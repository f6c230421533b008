/*
 * Resets the benefit and pension records and writes them to the text export. The constructors call
 * Clear, so the amounts start at 0 instead of undefined and each record has its section tag before
 * Io first runs. The two reports print the stored figures as they stand; nothing here adds up or
 * derives an amount.
 */
#include "Pensions.h"

#include "platform/core/Format.h"

void TBenefits::Clear() {
  Tag = "[Benefits]";
  // The reserved fields are reset with the rest because Io stores them, although Report leaves
  // them out.
  Reserved1.clear();
  Reserved2 = JobseekersAllowance = Reserved3 = WidowedMothersAllowance = 0;
  InvalidCareAllowance = StatutorySickAndMaternityPay = 0;
  IncapacityBenefitGross = IncapacityBenefitTax = 0;
}

void TBenefits::Report(TReport& out) const {
  out.Heading("BENEFITS DETAILS", '-');
  out.Line();
  out.Money("Jobseekers' allowance     : ", JobseekersAllowance);
  out.Money("Widowed mothers' allowance: ", WidowedMothersAllowance);
  out.Money("Invalid care allowance    : ", InvalidCareAllowance);
  out.Money("SSP and SMP paid by DSS   : ", StatutorySickAndMaternityPay);
  out.Line();
  out.Heading("Taxable incapacity benefit", '-');
  out.Money("Gross taxable amount      : ", IncapacityBenefitGross);
  out.Money("Tax deducted              : ", IncapacityBenefitTax);
  out.Line();
}

void TCurrentPension::Clear() {
  Tag = "[Current Pension]";
  ItemNumber = Reserved2 = 0;
  PayerName.clear();
  Reserved1.clear();
  GrossAmount = TaxDeducted = NetAmount = ExemptAmount = 0;
}

void TPensions::Clear() {
  Tag = "[Pension]";
  StateRetirementPension = WidowsPension = IndustrialDeathBenefitPension = 0;
  AVCRefund = AVCRefundNotionalTax = 0;
  OtherPensionsGross = OtherPensionsTaxDeducted = OtherPensionsDeduction = 0;
}

void TPensions::Report(TReport& out) const {
  out.Heading("PENSION INCOME DETAILS", '-');
  out.Line();
  out.Money("State retirment pension          : ", StateRetirementPension);
  out.Money("Widow's pensions                 : ", WidowsPension);
  out.Money("Industrial death benefit pension : ", IndustrialDeathBenefitPension);
  out.Line();
  out.Heading("Refunds of surplus additional voluntary contributions", '-');
  out.Money("Amount received     : ", AVCRefund);
  out.Money("Notional tax        : ", AVCRefundNotionalTax);
  out.Line();
  out.Heading("OTHER PENSIONS AND RETIREMENT ANNUITIES DETAILS", '-');
  out.Line();
  // The payer rows use the same column widths, 15, 10 and 12, which keeps the figures under their
  // headings; change all three formats together.
  out.Line(Format("%-15s %-10s %-12s", "Name of payer", "Net amount", "Tax deducted"));
  out.Line(Format("%-15s %-10s %-12s", "-------------", "----------", "------------"));
  // Every payer, named or not.
  for (const auto& pension : OtherPensions)
    out.Line(Format("%-15s %10.2f %12.2f", pension->PayerName, pension->NetAmount,
                    pension->TaxDeducted));
  out.Line();
  // Of the three totals held for these pensions only the deduction is printed; the gross and tax
  // totals stay in the record.
  out.Money("Exemption/deduction : ", OtherPensionsDeduction);
  out.Line();
}
