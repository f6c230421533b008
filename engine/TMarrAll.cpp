/*
 * Splits the allowance figures worked out by TMarried between husband and wife, according to which
 * of three flags on the document equals 1. Each partial share gives 0 unless its own flag is set,
 * so HusbandsShare and WifesShare can simply add the alternatives. Nothing is kept here: a call
 * reads the document and Root afresh.
 */
#include "TMarrAll.h"

#include "engine/TFiscora.h"
#include "engine/TMarried.h"
#include "model/TTaxDocument.h"
#include "platform/core/Numbers.h"

namespace {

double YearFractionOf(TMarried& married, double monthsMarried) {
  if (!married.MarriedInTheYear()) return 1;
  return monthsMarried / 12;
}

}  // namespace

bool TMarrAll::AllToYou() {
  return Document().Allowances.Married.AllToYou == 1;
}

bool TMarrAll::AllToSpouse() {
  return Document().Allowances.Married.AllToSpouse == 1;
}

bool TMarrAll::DividedEqually() {
  return Document().Allowances.Married.DividedEqually == 1;
}

double TMarrAll::FullAllowance() {
  return Root.Married().MarriedCouplesAllowance();
}

double TMarrAll::MinimumAmountDue() {
  return Root.Married().MinimumAmountDue();
}

double TMarrAll::YearFraction() {
  return YearFractionOf(Root.Married(), Root.Married().MonthsMarried());
}

double TMarrAll::MinimumYearFraction() {
  return YearFractionOf(Root.Married(), Root.Married().MinimumMonthsMarried());
}

double TMarrAll::HusbandKeepsAll() {
  if (!AllToYou()) return 0;
  return FullAllowance();
}

double TMarrAll::WifeTakesMinimum() {
  if (!AllToYou()) return 0;
  return MinimumAmountDue();
}

double TMarrAll::HusbandAfterMinimumToWife() {
  if (!AllToSpouse()) return 0;
  // FullAllowance is already cut to the months married, so the C18 amount taken off is scaled to
  // match: 3,000 for 9 months with a C18 of 2,000 leaves 3,000 - 0.75 * 2,000 = 1,500.
  return double(Round(FullAllowance() - YearFraction() * Root.Varia().C18));
}

double TMarrAll::HusbandAfterHalfToWife() {
  if (!DividedEqually()) return 0;
  return double(Round(FullAllowance() - YearFraction() * (Root.Varia().C18 / 2)));
}

double TMarrAll::WifeHalfShare() {
  if (!DividedEqually()) return 0;
  return double(Round(MinimumYearFraction() * (Root.Varia().C18 / 2)));
}

double TMarrAll::HusbandsShare() {
  return HusbandKeepsAll() + HusbandAfterMinimumToWife() + HusbandAfterHalfToWife();
}

double TMarrAll::WifesShare() {
  // With only AllToSpouse set this is 0.
  return WifeTakesMinimum() + WifeHalfShare();
}
