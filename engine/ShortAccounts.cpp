/*
 * Measures an accounting period against the tax year and scales the turnover limit to it: dates
 * give days, days a ratio, and the ratio a limit.
 */
#include "ShortAccounts.h"

#include "engine/DivideByConstant.h"
#include "engine/TVaria.h"
#include "model/Utils.h"
#include "platform/core/Numbers.h"

namespace ShortAccounts {

namespace {

TDate DateOr(std::string_view text, TDate fallback) {
  if (!IsValidDate(text)) return fallback;
  return StrToDate(text);
}

}  // namespace

TDate PeriodStart(std::string_view text, const TVaria& v) {
  return DateOr(text, v.C4);
}

TDate PeriodEnd(std::string_view text, const TVaria& v) {
  return DateOr(text, v.C5);
}

// Both end days count, so a period starting and ending on one date is 1 day.
int PeriodDays(TDate start, TDate end) {
  return end - start + 1;
}

double PeriodRatio(int days, const TVaria& v) {
  if (days == v.E4) return 1;
  return DivideByConstant(days, v.E4);
}

// Adding 1 before truncating lifts whole amounts too: ratio 0.5 with C37 at 1000 gives 501.
double ProRatedLimit(double ratio, const TVaria& v) {
  return double(Trunc(ratio * v.C37 + 1));
}

double TurnoverLimit(double proRatedLimit, const TVaria& v) {
  return MinDouble(proRatedLimit, 2 * v.C37);
}

// Turnover equal to the limit is not below it.
bool BelowLimit(double limit, double turnoverForLimit) {
  return limit > turnoverForLimit;
}

double LessExpensesEntered(double profit, double shortAccountsExpenses) {
  if (shortAccountsExpenses > 0) return profit - shortAccountsExpenses;
  return profit;
}

}  // namespace ShortAccounts
