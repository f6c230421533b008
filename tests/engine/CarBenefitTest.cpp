// The benefit of one company car on the shipped 2000-01 constants: the
// mileage bands, the price cap, the age reduction, time apportionment and
// the fuel scale charges.
#include "EngineFixture.h"

#include "engine/CarBenefit.h"

#include <gtest/gtest.h>

namespace {

// The constants are loaded on the first call and then shared by both tests; they are returned
// const, so no case can change them for the next.
const TVaria& Shipped() {
  static const TVaria constants{TIniFile{ShippedPath}};
  return constants;
}

// Leaves all other fields as a blank TCompanyCar has them, so such a car has no fuel charge until
// a case adds a fuel.
TCompanyCar Car(double price, double miles) {
  TCompanyCar car;
  car.ListPrice = price;
  car.BusinessMileage = miles;
  return car;
}

// Works on its own copy of the car. Bands 1 and 2 pick the smaller engines and any other number
// the largest, so the 3 used below means over 2000cc.
TCompanyCar Petrol(TCompanyCar car, int band) {
  car.FuelForPrivateUse = car.Petrol = 1;
  (band == 1 ? car.Capacity1400OrLess : band == 2 ? car.Capacity1401To2000 : car.CapacityOver2000) = 1;
  return car;
}

}  // namespace

TEST(CarBenefit, OneCar) {
  struct Case {
    const char* What;
    TCompanyCar Car;
    double Rate, Benefit, Fuel;
  };
  // Takes the car by value and returns the changed copy, so a row can set a flag or a date inside
  // the table itself.
  const auto with = [](TCompanyCar car, auto change) {
    change(car);
    return car;
  };
  // From 5 October to 5 April, both days counted, is 27 + 30 + 31 + 31 + 28 + 31 + 5 = 183 days.
  const double part = 183.0 / 365;  // available from 05/10/2000
  // The band is chosen on mileage scaled up to a full year: 9,000 miles in 183 days count as 9,000
  // x 365 / 183 = 17,951, not above 18,000, so 25% applies; in 182 days they count as 18,049 and
  // the rate drops to 15%. The benefit itself is scaled down by the same fraction.
  const Case cases[] = {
      {"a blank car", TCompanyCar{}, 0.35, 0, 0},
      // 15% of 20,000 is 3,000, less 500 paid for private use; petrol 1401cc to 2000cc.
      {"full year, primary, above F43, private use paid",
       with(Petrol(Car(20000, 20000), 2), [](TCompanyCar& c) { c.PrivateUsePayment = 500; }),
       0.15, 2500, 2170},
      {"price above F41 is charged on F41", Car(95000, 10000), 0.25, 20000, 0},
      {"primary at exactly F42", Car(10000, 2500), 0.25, 2500, 0},
      {"primary just below F42", Car(10000, 2499), 0.35, 3500, 0},
      {"primary at exactly F43", Car(10000, 18000), 0.25, 2500, 0},
      {"secondary at exactly F43",
       with(Car(10000, 18000), [](TCompanyCar& c) { c.SecondaryCar = 1; }), 0.35, 3500, 0},
      {"secondary above F43",
       with(Car(10000, 18001), [](TCompanyCar& c) { c.SecondaryCar = 1; }), 0.25, 2500, 0},
      {"four years old loses a third",
       with(Car(9000, 10000), [](TCompanyCar& c) { c.FourOrMoreYearsOld = 1; }), 0.25,
       2250 - 2250 * 0.333333333333, 0},
      {"half a year: 9,000 miles count as about 18,000 and both benefits halve",
       with(Petrol(Car(20000, 9000), 1), [](TCompanyCar& c) { c.DateFirstAvailable = "05/10/2000"; }),
       0.25, 5000 * part, 1700 * part},
      {"a little less than half a year: 9,000 miles count as over F43",
       with(Car(20000, 9000), [](TCompanyCar& c) { c.DateFirstAvailable = "06/10/2000"; }), 0.15,
       3000 * 182.0 / 365, 0},
      {"private use above value 3 leaves nothing",
       with(Car(10000, 10000), [](TCompanyCar& c) { c.PrivateUsePayment = 4000; }), 0.25, 0, 0},
      {"other fuel at 1400cc or less is charged at B44",
       with(Car(0, 0), [](TCompanyCar& c) { c.FuelForPrivateUse = c.OtherFuel = c.Capacity1400OrLess = 1; }),
       0.35, 0, 3200},
      {"diesel with no cylinder capacity is charged at C44",
       with(Car(0, 0), [](TCompanyCar& c) { c.FuelForPrivateUse = c.Diesel = c.NoCylinderCapacity = 1; }),
       0.35, 0, 3200},
      {"petrol with no engine band has no fuel charge",
       with(Car(0, 0), [](TCompanyCar& c) { c.FuelForPrivateUse = c.Petrol = 1; }), 0.35, 0, 0},
      {"more days unavailable than available: nothing, never negative",
       with(Petrol(Car(20000, 5000), 1), [](TCompanyCar& c) { c.DaysUnavailable = 400; }), 0.35, 0,
       0},
      {"a last date after C5 counts to C5 only",
       with(Petrol(Car(20000, 5000), 3),
            [](TCompanyCar& c) {
              // 1 October to 5 April is 187 days, both ends counted; running on to the last date
              // given would make it 366.
              c.DateFirstAvailable = "01/10/2000";
              c.DateLastAvailable = "01/10/2001";
            }),
       0.25, 5000 * 187.0 / 365, 3200 * 187.0 / 365},
      {"a first date before C4 counts from C4",
       with(Car(20000, 5000), [](TCompanyCar& c) { c.DateFirstAvailable = "01/01/1999"; }), 0.25,
       5000, 0},
      {"a blank date falls back to the year's edge",
       with(Car(20000, 5000), [](TCompanyCar& c) { c.DateLastAvailable = "  /  /    "; }), 0.25,
       5000, 0},
  };
  TFormatSettingsScope restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const TCarBenefit b = WorkOutCarBenefit(c.Car, Shipped());
    // The rate is picked from the constants and so must match exactly, while the benefits are
    // products with day fractions and thirds and need a tolerance.
    EXPECT_DOUBLE_EQ(b.Rate, c.Rate);
    EXPECT_NEAR(b.CarBenefit, c.Benefit, 1e-9);
    EXPECT_NEAR(b.FuelBenefit, c.Fuel, 1e-9);
    // Checked for every row because 400 days unavailable would otherwise give a negative fraction.
    EXPECT_GE(b.Available, 0);
    EXPECT_LE(b.Available, 1);
  }
}

TEST(CarBenefit, NoAvailabilityHasNoMileage) {
  TCompanyCar car = Car(20000, 5000);
  // Exactly the whole year, so the available fraction is 0 and there is nothing to scale the 5,000
  // miles up by; the mileage must come out as 0, not infinite.
  car.DaysUnavailable = 365;
  const TCarBenefit b = WorkOutCarBenefit(car, Shipped());
  EXPECT_EQ(b.Available, 0);
  EXPECT_EQ(b.Mileage, 0);
  EXPECT_EQ(b.CarBenefit, 0);
}
