/*
 * Checks the NonresidenceForm page: that it is missing without a claim, its full text for a
 * non-resident taxpayer, and how questions with three possible answers are written. Each test sets
 * flags and values in PersonalDetails.NonResidence, builds the return and reads the page back from
 * the tree. NamedValues turns a group into a list of name and value pairs, so one comparison
 * covers names, values, order and the absence of anything else.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names of the children of the element so named, with their values.
std::vector<std::string> NamedValues(const TXMLObject& root, const char* name) {
  std::vector<std::string> values;
  const TXMLObject* e = root.FindByName(name);
  // A missing element gives an empty list and not a crash, since e is tested before its children
  // are counted. An entry looks like OrdinaryResidentLastYearYes=Y.
  for (int i = 0; e && i < e->Children.Count(); ++i)
    values.push_back(e->Children[i].Name + "=" + e->Children[i].Value);
  return values;
}

TEST(NonresidenceForm, AbsentWithoutAClaim) {
  TReturnFixture f;
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("NonresidenceForm"), nullptr);
}

TEST(NonresidenceForm, NonResidentWholePage) {
  TReturnFixture f;
  TNonResidence& r = f.Document.PersonalDetails.NonResidence;
  // This claim makes ResidentInUK N and NotResidentInUK Y. The ordinary residence and domicile
  // claims are not made, so those lines keep the resident's answers.
  r.ClaimingNonResidence = 1;
  r.ClaimUKAllowances = 1;
  // Day counts are written as whole numbers, 40 and 300, while the relief of 120 below is an
  // amount and becomes 120.00.
  r.DaysInUKInTaxYear = 40;
  r.DaysInUKSince95 = 300;
  r.CountryOfNationality = "France";
  r.CountryOfResidence = "Belgium";
  r.SplitYearTreatment = 1;
  // The day comes first on input: 01/06/2000 is 1 June and is written as 2000-06-01. No departure
  // date is given, and its tag is still written, empty.
  r.ArrivalDate = "01/06/2000";
  r.DualResident = 1;
  r.OtherCountryOfResidence = "Belgium";
  r.DualResidentReliefUnderDTA = 120;
  r.AdditionalInformation.Add("Left & came back");
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "NonresidenceForm");
  ASSERT_NE(form, nullptr);
  // Plain yes or no questions take two elements with opposite values. UKResidentLastYear was not
  // set, so its Yes element is N and its No element is Y.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<NonresidenceForm>",
      "\t\t\t<ResidenceStatus>",
      "\t\t\t\t<ResidentInUK>N</ResidentInUK>",
      "\t\t\t\t<NotResidentInUK>Y</NotResidentInUK>",
      "\t\t\t\t<OrdinarilyResidentInUK>Y</OrdinarilyResidentInUK>",
      "\t\t\t\t<NotOrdinarilyResidentInUK>N</NotOrdinarilyResidentInUK>",
      "\t\t\t\t<NotDomiciledInTheUK>N</NotDomiciledInTheUK>",
      "\t\t\t\t<ClaimingSplitYearTreatment>Y</ClaimingSplitYearTreatment>",
      "\t\t\t\t<ClaimingPersonalAllowances>Y</ClaimingPersonalAllowances>",
      "\t\t\t\t<ResidentInAnotherCountry>Y</ResidentInAnotherCountry>",
      "\t\t\t</ResidenceStatus>",
      "\t\t\t<NonResidentInTheUKForWholeTaxYear>",
      "\t\t\t\t<AreYouWithinTheFollowingCategoriesYes>Y</AreYouWithinTheFollowingCategoriesYes>",
      "\t\t\t\t<AreYouWithinTheFollowingCategoriesNo>N</AreYouWithinTheFollowingCategoriesNo>",
      "\t\t\t\t<NumberOfDaysInUKThisYear>40</NumberOfDaysInUKThisYear>",
      "\t\t\t\t<UKResidentLastYearYes>N</UKResidentLastYearYes>",
      "\t\t\t\t<UKResidentLastYearNo>Y</UKResidentLastYearNo>",
      "\t\t\t\t<NumberOfDaysInUKInLast4Years>300</NumberOfDaysInUKInLast4Years>",
      "\t\t\t\t<CountryOfNationality>France</CountryOfNationality>",
      "\t\t\t\t<CountryOfResidence>Belgium</CountryOfResidence>",
      "\t\t\t</NonResidentInTheUKForWholeTaxYear>",
      "\t\t\t<SplitYearTreatment>",
      "\t\t\t\t<DateOfArrivalInUK>2000-06-01</DateOfArrivalInUK>",
      "\t\t\t\t<DateOfDepartureFromUK></DateOfDepartureFromUK>",
      "\t\t\t</SplitYearTreatment>",
      "\t\t\t<DoubleTaxationAgreement>",
      "\t\t\t\t<OtherCountryResidence>Belgium</OtherCountryResidence>",
      "\t\t\t\t<OtherCountryResidentLastYearYes>N</OtherCountryResidentLastYearYes>",
      "\t\t\t\t<OtherCountryResidentLastYearNo>Y</OtherCountryResidentLastYearNo>",
      "\t\t\t</DoubleTaxationAgreement>",
      "\t\t\t<AmountOfRelief>120.00</AmountOfRelief>",
      "\t\t\t<AdditionalInformationNonresidence>",
      "\t\t\t\t<Line>Left &amp; came back</Line>",
      "\t\t\t</AdditionalInformationNonresidence>",
      "\t\t</NonresidenceForm>",
  }));
  ReadBack(*form);
}

TEST(NonresidenceForm, ThreeWayAnswersWriteOneElement) {
  struct TCase {
    int Answer;
    const char* Stay;
    const char* Live;
    const char* Change;
  };
  // The answer's number chooses the ending of the tag: 0 for No, 1 for Yes, 2 for NA. One tag
  // differs in case, StayInUKFor3yearsYes with a small y, and the comparison is exact.
  const TCase cases[] = {
      {0, "StayInUKFor3YearsNo", "StayOutOfUKPermanentlyNo", "ChangeInCircumstancesNo"},
      {1, "StayInUKFor3yearsYes", "StayOutOfUKPermanentlyYes", "ChangeInCircumstancesYes"},
      {2, "StayInUKFor3YearsNA", "StayOutOfUKPermanentlyNA", "ChangeInCircumstancesNA"},
  };
  for (const TCase& c : cases) {
    TReturnFixture f;
    TNonResidence& r = f.Document.PersonalDetails.NonResidence;
    // Each of the two claims opens its own group: this one the ordinary residence questions,
    // ClaimingNonDomicile the domicile ones.
    r.ClaimingNotOrdinarilyResident = 1;
    r.IntendToStay = c.Answer;
    r.IntendToLiveOutside = c.Answer;
    r.ClaimingNonDomicile = 1;
    r.RelevantChange = c.Answer;
    const auto body = f.Build();
    // Only the chosen answer is written, with Y; the other two have no element at all. For answer
    // 2 the list ends with StayInUKFor3YearsNA=Y and StayOutOfUKPermanentlyNA=Y.
    EXPECT_EQ(NamedValues(*body, "NotOrdinarilyResidentInTheUKForWholeTaxYear"),
              (std::vector<std::string>{"OrdinaryResidentLastYearYes=Y",
                                        "OrdinaryResidentLastYearNo=N",
                                        std::string(c.Stay) + "=Y", std::string(c.Live) + "=Y"}))
        << c.Answer;
    EXPECT_EQ(NamedValues(*body, "NotDomiciled"),
              (std::vector<std::string>{"SubmittedFullFactsAboutDomicileYes=N",
                                        "SubmittedFullFactsAboutDomicileNo=Y",
                                        std::string(c.Change) + "=Y"}))
        << c.Answer;
  }
}

} // namespace
