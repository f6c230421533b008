#include "CarReport.h"

#include "engine/CarBenefit.h"
#include "model/JobExpenses.h"
#include "platform/core/FixedText.h"
#include "platform/core/Numbers.h"

namespace {

// A whole number in the "###" picture: nothing at all for 0.
std::string Hashes(double value) {
  const std::int64_t whole = Round(value);
  return whole == 0 ? std::string() : std::to_string(whole);
}

std::string Percent(double fraction) {
  return Hashes(fraction * 100) + "%";
}

const char* const EngineNames[] = {"", "1400cc or less", "1401cc to 2000cc", "Over 2000cc",
                                   "No cylinder capacity"};

const char* FuelName(TCarFuel fuel) {
  switch (fuel) {
  case TCarFuel::Petrol:
    return "Petrol";
  case TCarFuel::Diesel:
    return "Diesel";
  case TCarFuel::Other:
    return "Other";
  case TCarFuel::None:
    break;
  }
  return "";
}

}  // namespace

std::vector<TReportPlaceholder> CarReportValues(const TCompanyCar& car,
                                                const TVaria& constants,
                                                const std::string& employer) {
  const TCarBenefit b = WorkOutCarBenefit(car, constants);
  const bool fuel = car.FuelForPrivateUse == 1;
  return {
      {"RegNo", car.Registration},
      {"Employer", employer},
      {"Available", Hashes(b.Available * 100)},
      {"Mileage", Hashes(b.Mileage)},
      {"Secondary", car.SecondaryCar == 1 ? "Yes" : "No"},
      {"Engine", fuel ? EngineNames[CarEngineBand(car)] : ""},
      {"FuelType", fuel ? FuelName(CarFuel(car)) : ""},
      {"CarPrice", FormatMoney(b.Price)},
      {"TaxCharge", Percent(b.Rate)},
      {"TaxValue1", FormatMoney(b.Value1)},
      {"AgeDiscount", Percent(b.AgeReduction)},
      {"TaxValue2", FormatMoney(b.Value2)},
      {"TaxValue3", FormatMoney(b.Value3)},
      {"PrivateUse", FormatMoney(car.PrivateUsePayment)},
      {"TaxValue4", FormatMoney(b.CarBenefit)},
      {"FuelTaxValue", FormatMoney(b.FuelCharge)},
      {"CarTaxValue", FormatMoney(b.FuelBenefit)},
  };
}

TStringList CarReport(const TStringList& templateLines, const TCompanyCar& car,
                      const TVaria& constants, const std::string& employer) {
  TStringList lines = templateLines;
  FillPlaceholders(lines, CarReportValues(car, constants, employer));
  return lines;
}
