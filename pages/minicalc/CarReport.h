// What the car calculators' breakdown shows of one car: the values of the
// report template's placeholders. Free of widgets.
#pragma once

#include "shell/MiniCalcReport.h"

#include <string>
#include <vector>

class TCompanyCar;
class TVaria;

// The employer is the employment's name, or the minister's church.
std::vector<TReportPlaceholder> CarReportValues(const TCompanyCar& car,
                                                const TVaria& constants,
                                                const std::string& employer);

// The template's lines with the car's values in them.
TStringList CarReport(const TStringList& templateLines, const TCompanyCar& car,
                      const TVaria& constants, const std::string& employer);
