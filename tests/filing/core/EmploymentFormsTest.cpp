/*
 * Checks which employment pages a built return carries and the exact text of one of them. Each
 * test fills the job list of the fixture's document, builds the return and gathers the
 * EmploymentForm elements directly under the first child of the result. One test shows that pay
 * without any employer's name gives no page. The other compares a full page line by line, checks a
 * few values of a second page and has libxml read the whole return.
 */
#include "LibXml.h"
#include "MessageLines.h"
#include "ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

// Looks at direct children only and keeps their order, so forms[0] is the first page written. The
// pointers lead into the tree passed in, so that tree must stay alive and unchanged while they are
// used.
std::vector<const TXMLObject*> EmploymentForms(const TXMLObject& sa100) {
  std::vector<const TXMLObject*> forms;
  for (int i = 0; i < sa100.Children.Count(); ++i)
    if (sa100.Children[i].Name == "EmploymentForm") forms.push_back(&sa100.Children[i]);
  return forms;
}

TEST(EmploymentForms, NoneWithoutAnEmployerName) {
  TReturnFixture f;
  // A new document already holds one job, so JobList[0] can be filled without an Add. The pay is
  // not zero, so the missing page can only come from the missing name.
  f.Document.Income.Employment.JobList[0].TaxablePay = 1000;
  const auto body = f.Build();
  EXPECT_TRUE(EmploymentForms(body->Children[0]).empty());
}

TEST(EmploymentForms, OneFormPerJobTheSecondWithoutAName) {
  TReturnFixture f;
  // All writes through this reference come before the Add further down, so the test does not
  // depend on whether adding a job moves the ones already in the list.
  TJob& job = f.Document.Income.Employment.JobList[0];
  job.EmployerName = "Acme & Co";
  // The slash, backslash, dot, hyphen and space are all dropped in the page: 123/A\4.5-6 7 becomes
  // 123A4567.
  job.PAYEReference = "123/A\\4.5-6 7";
  // Day first on input, year first in the page: 01/06/2000 becomes 2000-06-01. Day and month
  // differ, so swapping them would show.
  job.DateStarted = "01/06/2000";
  job.Address.SetText("1 Road\r\nTown");
  job.Postcode = "AB1 2CD";
  job.Director = 1;
  job.TaxablePay = 20000;
  job.TaxDeducted = 3000.5;
  // Four claims end in two boxes: own car 100 and hotel 50 make 150.00 for travel, phone 10 and
  // other 5 make 15.00 for other expenses.
  job.Expenses.OwnCarClaimed = 100;
  job.Expenses.HotelClaimed = 50;
  job.Expenses.PhoneClaimed = 10;
  job.Expenses.OtherExpensesClaimed = 5;
  job.FringeBenefits.CarBenefit = 2500;
  job.AdditionalInformation.SetText("Left in June");
  // The second job has pay but no name. It still gets a page, because the first job has a name.
  f.Document.Income.Employment.JobList.Add().TaxablePay = 100;
  const auto body = f.Build();
  const auto forms = EmploymentForms(body->Children[0]);
  ASSERT_EQ(forms.size(), 2u);
  // Amounts never set are written as empty elements, not as 0.00, while the yes/no answers are
  // written as Y or N. The page keeps the indentation of its depth in the whole return, so its
  // first line starts with two tabs.
  EXPECT_EQ(forms[0]->AsText(), CrLfLines({
      "\t\t<EmploymentForm>",
      "\t\t\t<DetailsOfEmployer>",
      "\t\t\t\t<PAYEReference>123A4567</PAYEReference>",
      "\t\t\t\t<Name>Acme &amp; Co</Name>",
      "\t\t\t\t<DateEmploymentStarted>2000-06-01</DateEmploymentStarted>",
      "\t\t\t\t<DateEmploymentFinished></DateEmploymentFinished>",
      "\t\t\t\t<EmployersAddress>",
      "\t\t\t\t\t<Line1>1 Road</Line1>",
      "\t\t\t\t\t<Line2>Town</Line2>",
      "\t\t\t\t\t<Postcode>AB1 2CD</Postcode>",
      "\t\t\t\t</EmployersAddress>",
      "\t\t\t\t<Director>Y</Director>",
      "\t\t\t\t<CloseCompany>N</CloseCompany>",
      "\t\t\t</DetailsOfEmployer>",
      "\t\t\t<IncomeFromEmployment>",
      "\t\t\t\t<Money>",
      "\t\t\t\t\t<PaymentsFromP60>20000.00</PaymentsFromP60>",
      "\t\t\t\t\t<Tips></Tips>",
      "\t\t\t\t\t<OtherPayments></OtherPayments>",
      "\t\t\t\t\t<TaxDeducted>3000.50</TaxDeducted>",
      "\t\t\t\t</Money>",
      "\t\t\t\t<BenefitsAndExpenses>",
      "\t\t\t\t\t<AssetsTransferredPaymentsMade></AssetsTransferredPaymentsMade>",
      "\t\t\t\t\t<VouchersCreditCards></VouchersCreditCards>",
      "\t\t\t\t\t<LivingAccommodation></LivingAccommodation>",
      "\t\t\t\t\t<MileageAllowances></MileageAllowances>",
      "\t\t\t\t\t<CompanyCars>2500.00</CompanyCars>",
      "\t\t\t\t\t<FuelForCompanyCars></FuelForCompanyCars>",
      "\t\t\t\t\t<Vans></Vans>",
      "\t\t\t\t\t<InterestFreeAndLowInterestLoans></InterestFreeAndLowInterestLoans>",
      "\t\t\t\t\t<PrivateMedicalOrDentalInsurance></PrivateMedicalOrDentalInsurance>",
      "\t\t\t\t\t<OtherBenefits></OtherBenefits>",
      "\t\t\t\t\t<ExpensesPaymentsReceivedAndBalancingCharges></ExpensesPaymentsReceivedAndBalancingCharges>",
      "\t\t\t\t</BenefitsAndExpenses>",
      "\t\t\t\t<LumpSumsAndCompensationPaymentsOrBenefits>",
      "\t\t\t\t\t<Reliefs>",
      "\t\t\t\t\t\t<Exemption></Exemption>",
      "\t\t\t\t\t\t<ForeignServiceAndDisability></ForeignServiceAndDisability>",
      "\t\t\t\t\t\t<RetirementAndDeathLumpSums></RetirementAndDeathLumpSums>",
      "\t\t\t\t\t</Reliefs>",
      "\t\t\t\t\t<TaxableLumpSums>",
      "\t\t\t\t\t\t<FromBoxH></FromBoxH>",
      "\t\t\t\t\t\t<FromBoxQ></FromBoxQ>",
      "\t\t\t\t\t\t<FromBoxR></FromBoxR>",
      "\t\t\t\t\t\t<TaxDeducted></TaxDeducted>",
      "\t\t\t\t\t</TaxableLumpSums>",
      "\t\t\t\t</LumpSumsAndCompensationPaymentsOrBenefits>",
      "\t\t\t\t<ForeignEarningsNotTaxableInTheUK></ForeignEarningsNotTaxableInTheUK>",
      "\t\t\t\t<ExpensesIncurredInDoingYourJob>",
      "\t\t\t\t\t<TravelAndSubsistenceCosts>150.00</TravelAndSubsistenceCosts>",
      "\t\t\t\t\t<FixedDeductionsForExpenses></FixedDeductionsForExpenses>",
      "\t\t\t\t\t<ProfessionalFeesAndSubscriptions></ProfessionalFeesAndSubscriptions>",
      "\t\t\t\t\t<OtherExpensesAndCapitalAllowances>15.00</OtherExpensesAndCapitalAllowances>",
      "\t\t\t\t\t<IncludesTravelBetweenHomeAndWork>N</IncludesTravelBetweenHomeAndWork>",
      "\t\t\t\t</ExpensesIncurredInDoingYourJob>",
      "\t\t\t\t<ForeignEarningsDeduction></ForeignEarningsDeduction>",
      "\t\t\t\t<ForeignTaxForWhichTaxCreditReliefNotClaimed></ForeignTaxForWhichTaxCreditReliefNotClaimed>",
      "\t\t\t</IncomeFromEmployment>",
      "\t\t\t<StudentLoanRepaid></StudentLoanRepaid>",
      "\t\t\t<AdditionalInformationEmploymentIncome>",
      "\t\t\t\t<Line>Left in June</Line>",
      "\t\t\t</AdditionalInformationEmploymentIncome>",
      "\t\t</EmploymentForm>",
  }));
  EXPECT_EQ(ValueOf(*forms[1], "Name"), "");
  EXPECT_EQ(ValueOf(*forms[1], "PaymentsFromP60"), "100.00");
  EXPECT_EQ(ValueOf(*forms[1], "EmployersAddress"), "");
  // The employer's name holds an ampersand, so this reading would fail if the text were written
  // without escaping it.
  std::vector<TLibXmlElement> elements;
  std::string error;
  EXPECT_TRUE(ReadWithLibXml(body->Children[0].AsText(), elements, error)) << error;
}

}  // namespace
