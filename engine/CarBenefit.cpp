#include "CarBenefit.h"

#include "TVaria.h"
#include "model/JobExpenses.h"
#include "model/Utils.h"

#include <algorithm>

namespace {

// A date that is not valid stands for the edge of the year; a valid one is
// held inside the year, so a car kept beyond it counts only the days within.
TDate DayIn(const std::string& text, TDate fallback, const TVaria& v) {
  if (!IsValidDate(text)) return fallback;
  return std::clamp(StrToDate(text), v.C4, std::max(v.C4, v.C5));
}

double ChargeRate(bool secondary, double mileage, const TVaria& v) {
  if (secondary) return mileage > v.F43 ? 0.25 : 0.35;
  if (mileage < v.F42) return 0.35;
  return mileage > v.F43 ? 0.15 : 0.25;
}

double FuelScaleCharge(TCarFuel fuel, int band, const TVaria& v) {
  static constexpr int None = 0;
  switch (fuel) {
  case TCarFuel::Petrol:
    return band == None ? 0 : band == 1 ? v.B42 : band == 2 ? v.B43 : v.B44;
  case TCarFuel::Diesel:
    return band == None ? 0 : band == 1 ? v.C42 : band == 2 ? v.C43 : v.C44;
  case TCarFuel::Other:
    return v.B44;
  case TCarFuel::None:
    break;
  }
  return 0;
}

}  // namespace

TCarFuel CarFuel(const TCompanyCar& car) {
  if (car.Petrol == 1) return TCarFuel::Petrol;
  if (car.Diesel == 1) return TCarFuel::Diesel;
  if (car.OtherFuel == 1) return TCarFuel::Other;
  return TCarFuel::None;
}

int CarEngineBand(const TCompanyCar& car) {
  if (car.Capacity1400OrLess == 1) return 1;
  if (car.Capacity1401To2000 == 1) return 2;
  if (car.CapacityOver2000 == 1) return 3;
  if (car.NoCylinderCapacity == 1) return 4;
  return 0;
}

// More days out of use than days available leave the car unavailable, never
// less; a car never available has no business mileage to annualise.
TCarBenefit WorkOutCarBenefit(const TCompanyCar& car, const TVaria& v) {
  TCarBenefit b;
  const TDate start = DayIn(car.DateFirstAvailable, v.C4, v);
  const TDate end = DayIn(car.DateLastAvailable, v.C5, v);
  const double days = double(end) - double(start) - double(car.DaysUnavailable) + 1;
  b.Available = std::clamp(days / 365, 0.0, 1.0);
  b.Mileage = b.Available > 0 ? car.BusinessMileage / b.Available : 0;
  b.Price = std::min(v.F41, car.ListPrice);
  b.Rate = ChargeRate(car.SecondaryCar == 1, b.Mileage, v);
  b.Value1 = b.Rate * b.Price;
  b.AgeReduction = car.FourOrMoreYearsOld == 1 ? v.F44 : 0;
  b.Value2 = b.Value1 - b.Value1 * b.AgeReduction;
  b.Value3 = b.Available * b.Value2;
  b.CarBenefit = std::max(0.0, b.Value3 - car.PrivateUsePayment);
  b.FuelCharge = FuelScaleCharge(CarFuel(car), CarEngineBand(car), v);
  b.FuelBenefit = b.Available * b.FuelCharge;
  return b;
}
