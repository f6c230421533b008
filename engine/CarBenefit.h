// The 2000-01 taxable benefit of one company car and of its fuel: a charge on
// the car's price that falls with business mileage, a reduction for older
// cars, time apportionment for part-year availability, less what the
// employee paid for private use; and a fuel scale charge by fuel and engine
// size. The car calculators show it step by step.
#pragma once

class TCompanyCar;
class TVaria;

enum class TCarFuel { None, Petrol, Diesel, Other };

struct TCarBenefit {
  double Available = 0;  // F: the fraction of the year the car was available, 0 to 1
  double Mileage = 0;    // M: business miles for a whole year; 0 when F is 0
  double Price = 0;      // P: the price charged, never above F41
  double Rate = 0;       // R: the charge rate
  double Value1 = 0;     // R x P
  double AgeReduction = 0;  // A: F44 for a car four or more years old
  double Value2 = 0;        // value 1 less its age reduction
  double Value3 = 0;        // F x value 2
  double CarBenefit = 0;    // value 3 less the private-use payment, never below 0
  double FuelCharge = 0;    // S: the fuel scale charge for a whole year
  double FuelBenefit = 0;   // F x S
};

TCarBenefit WorkOutCarBenefit(const TCompanyCar& car, const TVaria& constants);

// The fuel the car is charged on, the first of petrol, diesel and other that
// is set.
TCarFuel CarFuel(const TCompanyCar& car);
// The engine band, 1 to 4 (4 is no cylinder capacity), the first set; 0 for none.
int CarEngineBand(const TCompanyCar& car);
