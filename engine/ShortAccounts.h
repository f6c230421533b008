// Short accounts, alike for a self-employed business and a partnership trade:
// the turnover limit pro-rated by the days of the accounting period, and the
// short-accounts expenses total in the profit from the full accounts.
#pragma once

#include "platform/core/DateTime.h"

#include <string_view>

class TVaria;

namespace ShortAccounts {

// A period date missing or not valid counts as the first or last day of the
// tax year, and never stops the calculation.
TDate PeriodStart(std::string_view text, const TVaria& v);
TDate PeriodEnd(std::string_view text, const TVaria& v);
// Both ends counted.
int PeriodDays(TDate start, TDate end);
// Exactly 1 for a full year, so that the limit is not a penny off.
double PeriodRatio(int days, const TVaria& v);
// The one figure rounded: the pound is added before the fraction is dropped.
double ProRatedLimit(double ratio, const TVaria& v);
// Never more than twice the yearly limit.
double TurnoverLimit(double proRatedLimit, const TVaria& v);
// Below only when the limit is strictly greater.
bool BelowLimit(double limit, double turnoverForLimit);

// The profit from the full accounts, with an expenses total entered for short
// accounts taken off as well when it is above 0.
double LessExpensesEntered(double profit, double shortAccountsExpenses);

}  // namespace ShortAccounts
