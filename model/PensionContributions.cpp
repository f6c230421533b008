/*
 * Blanks and reports pension contributions and the personal pension contracts behind them. A table
 * describes three groups, and TOutPension::Report walks it, printing for each group a heading, its
 * contracts if it has a list, and four amounts under shared labels. Two amounts that belong to no
 * group come last.
 */
#include "PensionContributions.h"

#include "model/ColumnTitles.h"
#include "platform/core/Format.h"

namespace {

// One group of the export: its heading, the contracts listed under it (none
// for retirement annuities) and its four amounts.
struct TPensionGroup {
  const char* Heading;
  // Pointers to members, not to objects, so one constant table serves whichever TOutPension is
  // being reported.
  TOutPersonalPensionList TOutPension::*Contracts;
  // In the order of PensionGroupLabels, since the two are paired by index. For the self-employed
  // group, index 2 prints SECarriedBack after the "to be carried back" label.
  double TOutPension::*Amounts[4];
};

const TPensionGroup PensionGroups[] = {
    {"Retirement annuities",
     nullptr,
     {&TOutPension::RAPaymentsMade, &TOutPension::RAUsedInEarlierYear, &TOutPension::RACarriedBack,
      &TOutPension::RABroughtBack}},
    {"Self-employed contributions",
     &TOutPension::SEPensions,
     {&TOutPension::SEPaymentsMade, &TOutPension::SEUsedInEarlierYear, &TOutPension::SECarriedBack,
      &TOutPension::SEBroughtBack}},
    {"Employee contributions",
     &TOutPension::EmployeePensions,
     {&TOutPension::EmployeePaymentsMade, &TOutPension::EmployeeUsedInEarlierYear,
      &TOutPension::EmployeeCarriedBack, &TOutPension::EmployeeBroughtBack}},
};

// The same in every group, years and all, as the export has always had them.
const char* const PensionGroupLabels[4] = {
    "Payments made in 1997-1998              : ",
    "1997-1998 payments used in earlier year : ",
    "1997-1998 payments to be carried back   : ",
    "Payments brought back from 1998-1998    : ",
};

}  // namespace

void TOutPersonalPension::Clear() {
  Tag = "[Personal Pension]";
  Provider.clear();
  Reference.clear();
  Payments = 0;
}

void TOutPersonalPensionList::Report(TReport& out) const {
  out.Heading("PERSONAL PENSION DETAILS", '-');
  out.Line();
  ColumnTitles(out, "%-32s %-32s %-13s", "Provider", "Reference", "Payments");
  for (const auto& contract : *this)
    out.Line(
        Format("%-32s %-32s %13.2f", contract->Provider, contract->Reference, contract->Payments));
  out.Line();
}

// Resets the tag and the amounts; SEPensions and EmployeePensions keep their contracts.
void TOutPension::Clear() {
  Tag = "[Pension Contributions]";
  RAPaymentsMade = RAUsedInEarlierYear = RACarriedBack = RABroughtBack = 0;
  SEPaymentsMade = SEUsedInEarlierYear = SECarriedBack = SEBroughtBack = 0;
  EmployeePaymentsMade = EmployeeUsedInEarlierYear = EmployeeCarriedBack = EmployeeBroughtBack = 0;
  EmployerSchemeNotDeducted = FsavcNetPaid = 0;
}

void TOutPension::Report(TReport& out) const {
  out.Heading("PENSION CONTRIBUTIONS DETAILS", '-');
  out.Line();
  for (const auto& group : PensionGroups) {
    out.Heading(group.Heading, '-');
    // Retirement annuities have a null Contracts, and applying a null member pointer is undefined,
    // so the test must come first.
    if (group.Contracts) (this->*group.Contracts).Report(out);
    for (int i = 0; i < 4; ++i) out.Money(PensionGroupLabels[i], this->*group.Amounts[i]);
    out.Line();
  }
  // One label spread over two lines; the amount follows the second.
  out.Line("Amount of contributions to employer's");
  out.Money("schemes not deducted at source         : ", EmployerSchemeNotDeducted);
  out.Money("Net amount of FSAVCs paid in 1997-1998 : ", FsavcNetPaid);
  out.Line();
}
