// The expenses part of the UK property exports, shared by the return and the
// partnership return.
#pragma once

#include "model/TReport.h"

// The total used when the income is small, then the six categories: rent and
// rates, repairs, finance charges, legal costs, services, other expenses.
void ReportPropertyExpenses(TReport& out, double total, const double (&categories)[6]);
