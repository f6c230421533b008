// The schema's own misspellings must reach the message as it spells them.
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Every name is an element of the message as libxml2 reads it back.
void ExpectElements(const TXMLObject& sa100, std::initializer_list<const char*> names) {
  // The text is parsed again instead of searching the tree, so the names are checked as they leave
  // the program.
  const auto elements = ReadBack(sa100);
  for (const char* name : names) {
    // Names are compared whole and with case, so TypeOfDisposal would not pass for TypeofDisposal.
    const bool found = std::any_of(elements.begin(), elements.end(),
                                   [&](const TLibXmlElement& e) { return e.Name == name; });
    // A missing name is reported without stopping, so one run lists them all.
    EXPECT_TRUE(found) << name;
  }
}

TEST(SchemaSpelling, MisspelledElementNamesAreSentAsTheSchemaSpellsThem) {
  TReturnFixture f;
  TTaxDocument& d = f.Document;
  // These entries give the allowances, outgoings, property and foreign parts something to file. A
  // part left blank may be absent from the return, and the check would then fail though the
  // spelling is right.
  d.PersonalDetails.Male = 0;
  d.PersonalDetails.Female = 1;
  d.PersonalDetails.MaritalStatusEnd = 1;
  d.PersonalDetails.DateOfBirth = "01/01/1930";
  d.Allowances.Married.DividedEqually = 1;
  d.Outgoings.Other.VocationalTrainingPayments = 100;
  d.Income.Property.RentsAndOtherIncome = 1000;
  d.Income.Foreign.Savings[0].Country = "Spain";
  d.Income.Foreign.Savings[0].AmountBeforeTax = 100;
  const auto body = f.Build();
  ExpectElements(body->Children[0], {"ShardMCA", "PaymentsYouMadeForVocationalTrainining",
                                     "LegalAndProfesssionalCosts", "CountryTCRForForeignTaxPaidOnIn"});
}

TEST(SchemaSpelling, MisspelledNamesOfTheTradingGainsAndResidencePages) {
  TReturnFixture f;
  TTaxDocument& d = f.Document;
  // Item 0 of each list is already there in a new document and is filled in place.
  TBusiness& b = d.Income.SelfEmployment.Businesses[0];
  b.Details.Name = "Cafe";
  b.Details.Description = "Cafe";
  TIndPartner& p = d.Income.Partnerships[0];
  p.PartnershipName = "Smith & Co";
  p.OtherForeignAllocatedProfit = 100;
  TCGTAsset& a = d.CapitalGains.Assets[0];
  a.Description = "Field";
  a.AssetKind = 3;
  a.DisposalProceeds = 30000;
  a.GainOrLoss = 500;
  TNonResidence& r = d.PersonalDetails.NonResidence;
  r.ClaimingNotOrdinarilyResident = 1;
  r.IntendToStay = 1;
  const auto body = f.Build();
  // Some of these names break off early, such as the one ending in AndLos, and have to stay so.
  ExpectElements(body->Children[0],
                 {"BalancingChargesForOtheCapitalAllowances", "TaxableProfitAfterAdjustmentsAndLos",
                  "TypeofDisposal", "DateOfAquisition", "AssetHeldAt31382",
                  "StayInUKFor3yearsYes"});
}

} // namespace
