/*
 * Builds a whole return from a small document and checks the MainReturnForm page in it: which
 * groups appear, in what order, and how names, dates and amounts are turned into text. Each test
 * takes a fresh TReturnFixture, sets a few fields of f.Document, calls Build and then looks
 * elements up by name. Fields have to be set before Build to reach the page. What Form and
 * FindByName give points into the built tree, so body must stay alive while it is used. Some tests
 * also send the page through Parsed, which fails them if libxml2 finds it malformed.
 */
#include "LibXml.h"
#include "MessageLines.h"
#include "ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

// The lookup result is dereferenced without a null check, so the body must contain the page. The
// reference belongs to body and is no longer valid once that is destroyed.
const TXMLObject& Form(const TXMLObject& body) { return *body.FindByName("MainReturnForm"); }

// Parses the page's text with libxml2 and gives its elements.
std::vector<TLibXmlElement> Parsed(const TXMLObject& form) {
  std::vector<TLibXmlElement> elements;
  std::string error;
  // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used in
  // a function that returns one. After a parse error the caller still gets whatever elements were
  // filled in.
  EXPECT_TRUE(ReadWithLibXml(form.AsText(), elements, error)) << error;
  return elements;
}

TEST(MainReturnForm, NewDocumentHasTheAlwaysWrittenGroupsOnly) {
  TReturnFixture f;
  const auto body = f.Build();
  // The text is compared whole, so element order, indentation and the form of empty elements all
  // count. A subtree keeps the indentation of its place in the tree, hence the two tabs before the
  // page's own tag. Unset values do not look alike: TotalTaxDue is 0.00, StudentLoanRepaymentDue
  // is an empty pair of tags, and DoNotWantAnyUnpaidTax is Y among ticks that are N.
  EXPECT_EQ(Form(*body).AsText(), CrLfLines({
      "\t\t<MainReturnForm>",
      "\t\t\t<Employment>N</Employment>",
      "\t\t\t<ShareSchemes>N</ShareSchemes>",
      "\t\t\t<SelfEmployment>N</SelfEmployment>",
      "\t\t\t<Partnership>N</Partnership>",
      "\t\t\t<LandProperty>N</LandProperty>",
      "\t\t\t<TaxableIncomeFromOverseasPensionsEtc>N</TaxableIncomeFromOverseasPensionsEtc>",
      "\t\t\t<TransferOfAssets>N</TransferOfAssets>",
      "\t\t\t<TaxCreditReliefClaim>N</TaxCreditReliefClaim>",
      "\t\t\t<TrustsEtc>N</TrustsEtc>",
      "\t\t\t<CapitalGainsDisposalOfOnlyMainResidence>N</CapitalGainsDisposalOfOnlyMainResidence>",
      "\t\t\t<CapitalGainsDisposalOfAssetsOverLimit>N</CapitalGainsDisposalOfAssetsOverLimit>",
      "\t\t\t<CapitalGainsChargeableGainsExemption>N</CapitalGainsChargeableGainsExemption>",
      "\t\t\t<ClaimResidentNotOrdinarilyResidentEtc>N</ClaimResidentNotOrdinarilyResidentEtc>",
      "\t\t\t<Step2>N</Step2>",
      "\t\t\t<DoYouWantIRToCalculateYourTax>",
      "\t\t\t\t<TickBox>N</TickBox>",
      "\t\t\t\t<UnpaidTaxForEarlierYearsIncludedInPAYECode></UnpaidTaxForEarlierYearsIncludedInPAYECode>",
      "\t\t\t\t<TaxDueIncludedInPAYECodeForLaterYear></TaxDueIncludedInPAYECodeForLaterYear>",
      "\t\t\t\t<StudentLoanRepaymentDue></StudentLoanRepaymentDue>",
      "\t\t\t\t<TotalTaxDue>0.00</TotalTaxDue>",
      "\t\t\t\t<UnpaidTaxForEarlierYears></UnpaidTaxForEarlierYears>",
      "\t\t\t\t<OverpaidTaxForEarlierYears>N</OverpaidTaxForEarlierYears>",
      "\t\t\t\t<YourFirstPaymentOnAccountForNextYear>0.00</YourFirstPaymentOnAccountForNextYear>",
      "\t\t\t\t<TickIfYouAreMakingAClaimToReduceYourPaymentsOnAccount>N</TickIfYouAreMakingAClaimToReduceYourPaymentsOnAccount>",
      "\t\t\t\t<TickIfReclaimingTaxNow>N</TickIfReclaimingTaxNow>",
      "\t\t\t</DoYouWantIRToCalculateYourTax>",
      "\t\t\t<OtherPersonalDetails>",
      "\t\t\t\t<YourTelephoneNumber></YourTelephoneNumber>",
      "\t\t\t\t<YourAgentsTelephoneNo></YourAgentsTelephoneNo>",
      "\t\t\t\t<AgentsName></AgentsName>",
      "\t\t\t\t<AgentsAddress></AgentsAddress>",
      "\t\t\t\t<FirstForeName></FirstForeName>",
      "\t\t\t\t<SecondForeName></SecondForeName>",
      "\t\t\t\t<DateOfBirth></DateOfBirth>",
      "\t\t\t\t<NINO></NINO>",
      "\t\t\t</OtherPersonalDetails>",
      "\t\t\t<FurtherInformation>",
      "\t\t\t\t<ExpectToReceiveANewPension>N</ExpectToReceiveANewPension>",
      "\t\t\t\t<DoNotWantAnyUnpaidTax>Y</DoNotWantAnyUnpaidTax>",
      "\t\t\t\t<TaxReturnContainsProvisionalFigures>N</TaxReturnContainsProvisionalFigures>",
      "\t\t\t\t<ReliefClaimedNowForCertainLosses>N</ReliefClaimedNowForCertainLosses>",
      "\t\t\t\t<PostCessationReceiptsEtc>N</PostCessationReceiptsEtc>",
      "\t\t\t\t<AdditionalInformationMainReturnOtherInfo></AdditionalInformationMainReturnOtherInfo>",
      "\t\t\t\t<Capacity></Capacity>",
      "\t\t\t</FurtherInformation>",
      "\t\t</MainReturnForm>",
  }));
  // Called for the check inside it; the returned elements are not needed here.
  Parsed(Form(*body));
}

TEST(MainReturnForm, ExtraReliefAddsAnEscapedFixedLine) {
  TReturnFixture f;
  // The amount ends the fixed line with two decimals, so 20 becomes 20.00. The xx sequences are
  // ordinary characters to XML, which is why libxml2 gives back the same text below.
  f.Document.OtherInformation.OtherMatters.ExtraRelief = 20;
  const auto body = f.Build();
  const TXMLObject* info = Form(*body).FindByName("AdditionalInformationMainReturnOtherInfo");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->AsText(), CrLfLines({
      "\t\t\t\t<AdditionalInformationMainReturnOtherInfo>",
      "\t\t\t\t\t<Line>Extra reliefs being claimed xx40re 23.5xx41 xx61 20.00</Line>",
      "\t\t\t\t</AdditionalInformationMainReturnOtherInfo>",
  }));
  const auto elements = Parsed(Form(*body));
  const auto line = std::find_if(elements.begin(), elements.end(),
                                 [](const TLibXmlElement& e) { return e.Name == "Line"; });
  // Has to stop the test, since the next line dereferences the iterator and end() must not be
  // dereferenced.
  ASSERT_NE(line, elements.end());
  EXPECT_EQ(line->Text, "Extra reliefs being claimed xx40re 23.5xx41 xx61 20.00");
}

TEST(MainReturnForm, FreeTextComesBeforeTheReclaimLine) {
  TReturnFixture f;
  f.Document.OtherInformation.OtherMatters.AdditionalInfo.SetText("Tom & Jerry");
  f.Document.OtherInformation.OtherMatters.TaxReliefClaimedNow = 12.5;
  const auto body = f.Build();
  const TXMLObject* info = Form(*body).FindByName("AdditionalInformationMainReturnOtherInfo");
  ASSERT_NE(info, nullptr);
  // Stops the test before the children are indexed if the count is different. Each line of
  // information is a child of its own.
  ASSERT_EQ(info->Children.Count(), 2);
  // This child's Value already holds the ampersand as an entity, so the expected string is the
  // escaped one.
  EXPECT_EQ(info->Children[0].Value, "Tom &amp; Jerry");
  EXPECT_EQ(info->Children[1].Value, "2001 to 2002 Tax reclaiming now is 12.50");
  // A claimed amount also turns this tick to Y; it is N in a new document.
  EXPECT_EQ(ValueOf(Form(*body), "TickIfReclaimingTaxNow"), "Y");
}

// Like every group of the page but the few stated, it opens with a TickBox.
TEST(MainReturnForm, TheTaxRefundedGroupOpensWithItsTickBox) {
  TReturnFixture f;
  // One amount is enough to bring in the group, which a new document does not have. It is written
  // with two decimals, so 125.5 becomes 125.50.
  f.Document.OtherInformation.AlreadyPaid.TaxRefunded = 125.5;
  const auto body = f.Build();
  const TXMLObject* refunded = Form(*body).FindByName("TaxRefunded");
  ASSERT_NE(refunded, nullptr);
  EXPECT_EQ(refunded->AsText(), CrLfLines({
      "\t\t\t<TaxRefunded>",
      "\t\t\t\t<TickBox>Y</TickBox>",
      "\t\t\t\t<AmountOfRefund>125.50</AmountOfRefund>",
      "\t\t\t</TaxRefunded>",
  }));
  Parsed(Form(*body));
}

TEST(MainReturnForm, MarriedManWithAWifeBornAfterC21) {
  TReturnFixture f;
  TPersonalDetails& p = f.Document.PersonalDetails;
  p.Male = 1;
  p.MaritalStatusEnd = 1;
  p.DateOfBirth = "01/01/1930";
  p.SpouseDateOfBirth = "01/01/1940";
  f.Document.Allowances.Married.SpouseName = "Jo Lee";
  f.Document.Allowances.Married.DividedEqually = 1;
  const auto body = f.Build();
  const TXMLObject* group = Form(*body).FindByName("DoYouWantToClaimAnyOfTheFollowingAllowances");
  ASSERT_NE(group, nullptr);
  const TXMLObject* mca = group->FindByName("MarriedCouplesAllowance");
  ASSERT_NE(mca, nullptr);
  // The count of one shows that the allowance carries the man's own date and nothing about his
  // wife. Dates go in as 01/01/1930 and come out year first, as 1930-01-01.
  ASSERT_EQ(mca->Children.Count(), 1);
  EXPECT_EQ(mca->Children[0].Name, "DateOfBirth");
  EXPECT_EQ(mca->Children[0].Value, "1930-01-01");
  // The man's element stands beside the allowance, not inside it.
  const TXMLObject* man = group->FindByName("MarriedCouplesAllowanceMan");
  ASSERT_NE(man, nullptr);
  // FindByName also finds elements deeper down, so finding the name under group does not prove it
  // is a direct child. The Parent check does.
  EXPECT_EQ(man->Parent, group);
  EXPECT_EQ(ValueOf(*man, "WifesFullName"), "Jo Lee");
  // DividedEqually gives Y for sharing, and the allocation to the wife stays N.
  EXPECT_EQ(ValueOf(*man, "SharedMCA"), "Y");
  EXPECT_EQ(ValueOf(*man, "MCAAllocatedToWife"), "N");
  EXPECT_EQ(ValueOf(*group, "SpouseToHaveYourUnusedAllowances"), "N");
}

TEST(MainReturnForm, AnInvalidSpouseDatePassesTheC21TestAndIsWrittenEmpty) {
  TReturnFixture f;
  TPersonalDetails& p = f.Document.PersonalDetails;
  // Male and Female are separate fields, so both are set to make the taxpayer a woman.
  p.Male = 0;
  p.Female = 1;
  p.MaritalStatusEnd = 1;
  p.DateOfBirth = "01/01/1930";
  p.SpouseDateOfBirth = "";
  f.Document.Allowances.Married.AllToYou = 1;
  const auto body = f.Build();
  const TXMLObject* mca = Form(*body).FindByName("MarriedCouplesAllowance");
  ASSERT_NE(mca, nullptr);
  EXPECT_EQ(ValueOf(*mca, "SpousesDateOfBirth"), "");
  const TXMLObject* woman = Form(*body).FindByName("MarriedCouplesAllowanceWoman");
  ASSERT_NE(woman, nullptr);
  // The tag is ShardMCA in the woman's element and SharedMCA in the man's. The lookup needs the
  // name as the page writes it.
  EXPECT_EQ(ValueOf(*woman, "ShardMCA"), "N");
  // AllToYou means the taxpayer, who is the wife here, so the allocation to the wife is Y.
  EXPECT_EQ(ValueOf(*woman, "MCAAllocatedToWife"), "Y");
}

TEST(MainReturnForm, OnlyTheFirstGainItemsYearsOpenTheGainGroups) {
  TReturnFixture f;
  // The refund alone opens ReceiptOfGainsOrRefunds. No gain is entered, so neither gain group may
  // appear inside it.
  f.Document.Income.Pensions.AVCRefund = 100;
  const auto body = f.Build();
  const TXMLObject* group = Form(*body).FindByName("ReceiptOfGainsOrRefunds");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->FindByName("GainsOnUKLifeInsurancePoliciesEtcNoTaxTreatedAsPaid"), nullptr);
  EXPECT_EQ(group->FindByName("GainsOnUKLifeInsurancePoliciesEtcTaxTreatedAsPaid"), nullptr);
  EXPECT_EQ(ValueOf(*group, "AmountReceived"), "100.00");
}

TEST(MainReturnForm, OtherPersonalDetailsJoinTheAgentsAddress) {
  TReturnFixture f;
  TPersonalDetails& p = f.Document.PersonalDetails;
  // Seven lines. The first becomes AgentsName, the next five are joined with nothing between them
  // to give 1 RoadTown345, and the seventh, 6, is left out.
  p.AgentAddress.SetText("Agent Ltd\r\n1 Road\r\nTown\r\n3\r\n4\r\n5\r\n6");
  p.AgentPhone = "0100\\200/3-4";
  p.FirstNames = "Ann Mary";
  const auto body = f.Build();
  const TXMLObject* g = Form(*body).FindByName("OtherPersonalDetails");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(ValueOf(*g, "AgentsName"), "Agent Ltd");
  EXPECT_EQ(ValueOf(*g, "AgentsAddress"), "1 RoadTown345");
  // The backslash, slash and hyphen are dropped and the digits close up: 0100, 200, 3 and 4 give
  // 010020034.
  EXPECT_EQ(ValueOf(*g, "YourAgentsTelephoneNo"), "010020034");
  EXPECT_EQ(ValueOf(*g, "SecondForeName"), "Mary");
}

}  // namespace
