/*
 * Checks when a return gets a MinisterForm page and exactly what an almost empty one contains.
 * Both tests set a single field under MinistersOfReligion, build the return and look for the page.
 * A salary alone does not bring it in, while the name of a church does, and then every group and
 * box is written whether or not it has a value.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

namespace {

TEST(MinisterForms, AbsentWithoutAppointmentOrChurch) {
  TReturnFixture f;
  // A real amount, to show that income by itself does not open the page. Neither the church nor
  // the appointment is filled in here.
  f.Document.Income.Employment.MinistersOfReligion.Income.SalaryOrStipend = 9000;
  const auto body = f.Build();
  // The search starts at the body and goes down through the tree, so the page must be missing at
  // every level.
  EXPECT_EQ(body->FindByName("MinisterForm"), nullptr);
}

TEST(MinisterForms, ChurchNameAloneWritesTheWholePage) {
  TReturnFixture f;
  // The only field set, so every other box shows what the page writes for a value never entered.
  // The apostrophe also tests escaping: St Mary's is written as St Mary&apos;s.
  f.Document.Income.Employment.MinistersOfReligion.Income.NameOfChurch = "St Mary's";
  const auto body = f.Build();
  // The pages hang under the body's first child, so the search starts there and not at the body.
  const TXMLObject* form = PageOf(body->Children[0], "MinisterForm");
  // Ends the test here if the page is missing, because the lines below dereference the pointer.
  ASSERT_NE(form, nullptr);
  // The whole text is compared because tags such as UkTax, Income and TotalIncome occur in several
  // groups, and a lookup by name gives back just one element. A box added to the page, moved or
  // renamed needs the same change at the same place here. Amounts and totals that were never
  // entered are empty tags, not 0.00, and even groups with no values keep their inner UkTax and
  // Income pair.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<MinisterForm>",
      "\t\t\t<PersonalDetails>",
      "\t\t\t\t<NatureOfPostOrAppointment></NatureOfPostOrAppointment>",
      "\t\t\t\t<NameOfChurch>St Mary&apos;s</NameOfChurch>",
      "\t\t\t</PersonalDetails>",
      "\t\t\t<IncomeBenefitsAndExpensesPaymentsReceived>",
      "\t\t\t\t<IncomeReceived>",
      "\t\t\t\t\t<SalaryOrStipend>",
      "\t\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t\t<Income></Income>",
      "\t\t\t\t\t</SalaryOrStipend>",
      "\t\t\t\t\t<Fees></Fees>",
      "\t\t\t\t\t<Offerings></Offerings>",
      "\t\t\t\t\t<GiftsAndGrants>",
      "\t\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t\t<Income></Income>",
      "\t\t\t\t\t</GiftsAndGrants>",
      "\t\t\t\t\t<PersonalAndVicarageOrManseExpenses></PersonalAndVicarageOrManseExpenses>",
      "\t\t\t\t\t<LivingAccommodationVouchersAndCreditCards></LivingAccommodationVouchersAndCreditCards>",
      "\t\t\t\t\t<RoundSumExpensesAndRentAllowances>",
      "\t\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t\t<Income></Income>",
      "\t\t\t\t\t</RoundSumExpensesAndRentAllowances>",
      "\t\t\t\t\t<MileageAllowance></MileageAllowance>",
      "\t\t\t\t\t<OtherIncomeFromPostOrAppointmentAndBalancingCharges>",
      "\t\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t\t<Income></Income>",
      "\t\t\t\t\t</OtherIncomeFromPostOrAppointmentAndBalancingCharges>",
      "\t\t\t\t\t<TotalTaxPaidOnIncome></TotalTaxPaidOnIncome>",
      "\t\t\t\t\t<TotalIncome></TotalIncome>",
      "\t\t\t\t</IncomeReceived>",
      "\t\t\t\t<BenefitsAndExpensesPaymentsReceived>",
      "\t\t\t\t\t<CarProvidedForYou></CarProvidedForYou>",
      "\t\t\t\t\t<FuelForCar></FuelForCar>",
      "\t\t\t\t\t<VicarageOrManseServicesAndBenefits></VicarageOrManseServicesAndBenefits>",
      "\t\t\t\t\t<InterestFreeLowInterestLoans></InterestFreeLowInterestLoans>",
      "\t\t\t\t\t<OtherBenefits></OtherBenefits>",
      "\t\t\t\t\t<ExpensesPaymentsReceived></ExpensesPaymentsReceived>",
      "\t\t\t\t\t<TotalBenefitsAndExpenses></TotalBenefitsAndExpenses>",
      "\t\t\t\t</BenefitsAndExpensesPaymentsReceived>",
      "\t\t\t\t<TaxableIncomeBenefitsAndExpensesReceived></TaxableIncomeBenefitsAndExpensesReceived>",
      "\t\t\t</IncomeBenefitsAndExpensesPaymentsReceived>",
      "\t\t\t<ExpensesPaidOut>",
      "\t\t\t\t<Rent></Rent>",
      "\t\t\t\t<MaintenanceRepairsAndInsuranceOfVicarageOrManse></MaintenanceRepairsAndInsuranceOfVicarageOrManse>",
      "\t\t\t\t<TravellingCapitalAllowances></TravellingCapitalAllowances>",
      "\t\t\t\t<Books></Books>",
      "\t\t\t\t<StationeryPostageAndTelephone></StationeryPostageAndTelephone>",
      "\t\t\t\t<RobesAndExpensesOfDivineService></RobesAndExpensesOfDivineService>",
      "\t\t\t\t<Secretarial></Secretarial>",
      "\t\t\t\t<ServiceBenefitCap></ServiceBenefitCap>",
      "\t\t\t\t<OtherExpenses></OtherExpenses>",
      "\t\t\t\t<TotalExpensesPaidOut></TotalExpensesPaidOut>",
      "\t\t\t\t<TaxableIncomeLessExpenses></TaxableIncomeLessExpenses>",
      "\t\t\t</ExpensesPaidOut>",
      "\t\t\t<OtherIncomeAsMinister>",
      "\t\t\t\t<ChaplaincyIncome>",
      "\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t<Income></Income>",
      "\t\t\t\t</ChaplaincyIncome>",
      "\t\t\t\t<AnyOtherIncomeAsMinister>",
      "\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t<Income></Income>",
      "\t\t\t\t</AnyOtherIncomeAsMinister>",
      "\t\t\t\t<ClergyPension>",
      "\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t<Income></Income>",
      "\t\t\t\t</ClergyPension>",
      "\t\t\t\t<TotalTax></TotalTax>",
      "\t\t\t\t<TotalIncome></TotalIncome>",
      "\t\t\t\t<LumpSumsAndCompPaymentsOrBens>",
      "\t\t\t\t\t<FromBoxH></FromBoxH>",
      "\t\t\t\t\t<FromBoxQ></FromBoxQ>",
      "\t\t\t\t\t<FromBoxR></FromBoxR>",
      "\t\t\t\t\t<UkTax></UkTax>",
      "\t\t\t\t\t<Total></Total>",
      "\t\t\t\t</LumpSumsAndCompPaymentsOrBens>",
      "\t\t\t\t<ForeignEarningsAndForeignEarningsDeduction></ForeignEarningsAndForeignEarningsDeduction>",
      "\t\t\t\t<ForeignTaxForWhichTaxCreditReliefNotClaimed></ForeignTaxForWhichTaxCreditReliefNotClaimed>",
      "\t\t\t\t<TotalUkTaxPaid></TotalUkTaxPaid>",
      "\t\t\t\t<TotalTaxableIncome></TotalTaxableIncome>",
      "\t\t\t</OtherIncomeAsMinister>",
      "\t\t\t<StudentLoanRepaid></StudentLoanRepaid>",
      "\t\t\t<AdditionalInformationMinister></AdditionalInformationMinister>",
      "\t\t</MinisterForm>",
  }));
  // Done on the same page after the text comparison, which uses EXPECT, so this still runs when
  // the text differs.
  ReadBack(*form);
}

} // namespace
