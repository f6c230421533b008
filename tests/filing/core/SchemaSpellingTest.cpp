// The schema's own misspellings must reach the message as it spells them.
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SchemaSpelling, MisspelledElementNamesAreSentAsTheSchemaSpellsThem) {
  TReturnFixture f;
  TTaxDocument& d = f.Document;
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
  const auto elements = ReadBack(body->Children[0]);
  for (const char* name : {"ShardMCA", "PaymentsYouMadeForVocationalTrainining",
                           "LegalAndProfesssionalCosts", "CountryTCRForForeignTaxPaidOnIn"}) {
    const bool found = std::any_of(elements.begin(), elements.end(),
                                   [&](const TLibXmlElement& e) { return e.Name == name; });
    EXPECT_TRUE(found) << name;
  }
}

} // namespace
