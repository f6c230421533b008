// The parts of the UK property exports that the return and the partnership
// return share.
#pragma once

#include "model/TReport.h"

// The total used when the income is small, then the six categories: rent and
// rates, repairs, finance charges, legal costs, services, other expenses.
void ReportPropertyExpenses(TReport& out, double total, const double (&categories)[6]);

// The adjustments of the furnished holiday lettings.
void ReportHolidayLetAdjustments(TReport& out, double privateUse, double balancingCharges,
                                 double capitalAllowances);

// The income lines of the other property income, pooled expenses last.
void ReportOtherPropertyIncome(TReport& out, double rents, double chargeablePremiums,
                               double reversePremiums, double taxDeducted, double pooledExpenses);
