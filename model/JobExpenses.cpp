/*
 * Resets and prints a job's expenses, company cars and fringe benefits. The constructors call
 * Clear, Io in the header then loads or saves the fields, and the Report methods write them out
 * without changing them. TFringeBenefits is the outer record: its report prints the other benefits
 * first, then the cars, then its own two car totals. Clearing it or TExpenses does not reach the
 * lists and records nested inside.
 */
#include "JobExpenses.h"

#include "platform/core/Format.h"

namespace {

// Each row ties a label to its claimed and received fields for the table in TExpenses::Report. The
// labels are padded to the same 23 characters. A new pair needs a row here as well as a place in
// Clear and Io.
const TAmountRow<TExpenses> ExpenseRows[] = {
    {"Use of own car for work", &TExpenses::OwnCarClaimed, &TExpenses::OwnCarReceived},
    {"Other travel expenses  ", &TExpenses::OtherTravelClaimed, &TExpenses::OtherTravelReceived},
    {"Hotel and meal expenses", &TExpenses::HotelClaimed, &TExpenses::HotelReceived},
    {"Phone expenses         ", &TExpenses::PhoneClaimed, &TExpenses::PhoneReceived},
    {"Other expenses         ", &TExpenses::OtherExpensesClaimed,
     &TExpenses::OtherExpensesReceived},
    {"Professional fees/subs ", &TExpenses::ProfessionalFeesClaimed,
     &TExpenses::ProfessionalFeesReceived},
};

// The band whose flag is 1; when the page has left more than one set, the
// last of them in this order.
std::string CylinderCapacity(const TCompanyCar& car) {
  // Stays empty when no band is set. Each test overwrites the one before: with Capacity1400OrLess
  // and CapacityOver2000 both 1, the result is "Over 2000cc".
  const char* text = "";
  if (car.NoCylinderCapacity == 1) text = "None";
  if (car.Capacity1400OrLess == 1) text = "1400cc or less";
  if (car.Capacity1401To2000 == 1) text = "1401cc to 2000cc";
  if (car.CapacityOver2000 == 1) text = "Over 2000cc";
  return text;
}

}  // namespace

void TSubExpense::Clear() {
  Tag = "[SubExpense]";
  ItemNumber = 0;
  Name.clear();
  // A cleared date is therefore ten characters long, and testing ItemDate with empty() does not
  // detect it.
  ItemDate = "  /  /    ";  // always with "/", whatever the separator in force
  Amount = 0;
}

void TExpenses::Clear() {
  Tag = "[Expenses]";
  ReservedAmount1 = ReservedAmount2 = ReservedAmount3 = ReservedAmount4 = 0;
  HomeToWorkIncluded = 0;
  ReservedAmount5 = ReservedAmount6 = 0;
  OwnCarClaimed = OwnCarReceived = OtherTravelClaimed = OtherTravelReceived = 0;
  HotelClaimed = HotelReceived = PhoneClaimed = PhoneReceived = 0;
  // Io reads the claimed and received amounts only from version 6 on, so a new record loaded from
  // an older file keeps these zeros.
  OtherExpensesClaimed = OtherExpensesReceived = 0;
  ProfessionalFeesClaimed = ProfessionalFeesReceived = 0;
  FixedDeductions = ExpenseAllowances = 0;
}

void TExpenses::Report(TReport& out) const {
  out.Heading("EXPENSES DETAILS", '-');
  out.Line();
  out.TableRows(*this, ExpenseRows);
  out.TableRow("Fixed deductions for expenses", FixedDeductions);
  // The label is padded to 65 characters and a space follows, so the amount starts at character
  // 67. An allowance of 150 prints as "150.00" and six spaces.
  out.Line(Format("%-65s %-12.2f", "Expense allowances", ExpenseAllowances));
  out.Flag(HomeToWorkIncluded,
           " Travel and subsistence expenses include travelling from home to work");
  out.Line();
}

void TCompanyCar::Clear() {
  Tag = "[Company Car]";
  ItemNumber = 0;
  Registration.clear();
  ListPrice = PrivateUsePayment = 0;
  DateFirstAvailable.clear();
  DateLastAvailable.clear();
  DaysUnavailable = SecondaryCar = ChangedCar = FourOrMoreYearsOld = FuelForPrivateUse = 0;
  Petrol = Diesel = OtherFuel = 0;
  NoCylinderCapacity = Capacity1400OrLess = Capacity1401To2000 = CapacityOver2000 = 0;
  BusinessMileage = CarBenefitEntered = FuelBenefitEntered = 0;
}

void TCompanyCar::Report(TReport& out) const {
  out.Heading("CAR DETAILS", '-');
  out.Line("Registration        : " + Registration);
  out.Money("Car benefit entered : ", CarBenefitEntered);
  out.Money("Fuel benefit entered: ", FuelBenefitEntered);
  out.Money("List price          : ", ListPrice);
  out.Money("Private use         : ", PrivateUsePayment);
  out.Money("Business mileage    : ", BusinessMileage);
  out.Line("First available     : " + DateFirstAvailable);
  out.Line("Last available      : " + DateLastAvailable);
  out.Line("Days unavailable    : " + std::to_string(DaysUnavailable));
  // Only the value 1 means secondary; 0 and anything else print as primary.
  out.Line(SecondaryCar == 1 ? "This is a secondary car" : "This is a primary car");
  out.Flag(ChangedCar, "I changed car during the year");
  out.Flag(FourOrMoreYearsOld, "Car is more than four years old");
  // Fuel and capacity are printed only for a car with private fuel, so flags still set after
  // FuelForPrivateUse has gone back to 0 do not show.
  if (FuelForPrivateUse == 1) {
    out.Flag(Petrol, "I received petrol for private use");
    out.Flag(Diesel, "I received diesel for private use");
    out.Line("Cylinder capacity - " + CylinderCapacity(*this));
  }
  out.Line();
}

void TOtherFringeBenefits::Clear() {
  Tag = "[Other Fringe Benefit]";
  AssetsTransferred = Vouchers = LivingAccommodation = BeneficialLoans = 0;
  MobileTelephones = PrivateMedical = Vans = OtherBenefits = MileageAllowance = 0;
}

void TOtherFringeBenefits::Report(TReport& out) const {
  out.Heading("Other fringe benefits details", '-');
  // The label takes two lines, and the amount stands on the second.
  out.Line("Assets transferred to you/");
  out.Money("  payments made for you              : ", AssetsTransferred);
  out.Money("Vouchers / credit cards              : ", Vouchers);
  out.Money("Living accommodation                 : ", LivingAccommodation);
  out.Money("Interest free and low interest loans : ", BeneficialLoans);
  // Io sets this amount and MileageAllowance to 0 on loading, so after a load both print as zero
  // until something sets them again.
  out.Money("Mobile telephones                    : ", MobileTelephones);
  out.Money("Vans                                 : ", Vans);
  out.Money("Mileage allowance                    : ", MileageAllowance);
  out.Money("Private medical or dental insurance  : ", PrivateMedical);
  out.Money("Other benefits                       : ", OtherBenefits);
  out.Line();
}

void TFringeBenefits::Clear() {
  Tag = "[Fringe Benefits]";
  ReservedNumber1 = ReservedNumber2 = ReservedNumber3 = 0;
  CarBenefit = CarFuelBenefit = 0;
}

void TFringeBenefits::Report(TReport& out) const {
  out.Heading("FRINGE BENEFITS DETAILS", '-');
  out.Line();
  OtherBenefits.Report(out);
  out.NamedItems(CompanyCars, &TCompanyCar::Registration);
  // Both totals are stored figures, not sums of the cars listed above, so the two can differ.
  out.Money("Car benefit     : ", CarBenefit);
  out.Money("Car fuel benefit: ", CarFuelBenefit);
}
