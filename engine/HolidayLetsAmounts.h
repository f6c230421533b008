// The furnished holiday lettings amounts of the land and property record,
// income and expenses total first, in the order the return's questions add
// them up.
#pragma once

#include "model/Property.h"

inline constexpr double TProperty::*HolidayLetsAmounts[] = {
    &TProperty::HolidayLetsIncome,
    &TProperty::HolidayLetsExpensesTotal,
    &TProperty::HolidayLetsRentRates,
    &TProperty::HolidayLetsRepairs,
    &TProperty::HolidayLetsFinanceCharges,
    &TProperty::HolidayLetsLegalCosts,
    &TProperty::HolidayLetsServicesCosts,
    &TProperty::HolidayLetsOtherExpenses,
    &TProperty::HolidayLetsPrivateUse,
    &TProperty::HolidayLetsBalancingCharges,
    &TProperty::HolidayLetsCapitalAllowances,
    &TProperty::HolidayLetsLossAgainstTotalIncome,
    &TProperty::HolidayLetsLossCarriedBack,
    &TProperty::HolidayLetsLossAgainstOtherPropertyIncome,
};
