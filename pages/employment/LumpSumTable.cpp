/*
 * Builds the nine rows that tie lump sum controls to the fields of TLumpSums, with captions, hints
 * and headings fixed here and the control names supplied by the caller.
 */
#include "LumpSumTable.h"

namespace {

const char* const Received = "FULL AMOUNTS RECEIVED (include tax free amounts)";
const char* const Allowable = "TAX ALLOWABLE AMOUNTS INCLUDED ABOVE";

}  // namespace

// Names meet fields by position alone: n[3] must name the tax deducted control. A braced list of
// more than nine names does not compile, but a shorter one leaves null names. The pound sign is a
// separate literal so that its hex escape does not swallow the digits 30.
TLumpSumTable MakeLumpSumTable(const char* const (&n)[9]) {
  // clang-format off
  return {{
    {n[0], TKind::Money, "Received under terms of employment", "", Received, &TLumpSums::TermsOfEmployment},
    {n[1], TKind::Money, "From unapproved retirement scheme", "", Received, &TLumpSums::NonApprovedRetirementScheme},
    {n[2], TKind::Money, "Other payments (including redundancy)", "", Received, &TLumpSums::OtherLumpSumPayments},
    {n[3], TKind::Money, "Tax deducted (if not entered elsewhere)", "", Received, &TLumpSums::TaxDeducted},
    {n[4], TKind::Money, "Disability payments", "", Allowable, &TLumpSums::Disability},
    {n[5], TKind::Money, "Full foreign service exemption", "", Allowable, &TLumpSums::FullForeign},
    {n[6], TKind::Money, "Partial foreign service exemption", "", Allowable, &TLumpSums::PartialForeign},
    {n[7], TKind::Money, "Retirement/death lump sums", "", Allowable, &TLumpSums::RetirementDeath},
    {n[8], TKind::Money, "\xC2\xA3" "30,000 exemption claimed", "Enter \xC2\xA3" "30,000 less any exemption claimed in previous tax years relating to the end of this job", Allowable, &TLumpSums::ExemptionPortion},
  }};
  // clang-format on
}
