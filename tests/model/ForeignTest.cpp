/*
 * Checks how a foreign income section is saved and read back, and two of its methods,
 * HasForeignTrustIncome and Clear. A saved section is a run of lines in fixed order: each list
 * writes its count, then each item its tag and fields. The tests therefore compare whole saved
 * texts and also check single fields after loading. Most work on a section or item alone, while
 * the trust income test takes a whole document through save, load and save again.
 */
#include "DocumentText.h"

#include "model/Foreign.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, and so its own format settings scope.
class Foreign : public ::testing::Test {
protected:
  // The saved amounts are text such as 0.00, so the scope spans both the writing and the reading
  // in a test.
  TFormatSettingsScope Restore;
};

// A blank standard item's lines, with a count of 1 before them.
std::string BlankStandardList(const std::string& tag) {
  // After the tag come the item number, country, unremittable flag, four amounts, the claim (1
  // when new) and the relevant deductions. Lists whose items have other fields are spelled out in
  // the test instead.
  return CrLf({"1", tag, "0", "", "0", "0.00", "0.00", "0.00", "0.00", "1", "0.00"});
}

}  // namespace

// Fixes the order of lists and fields in the file. Moving a field means that this text and the
// reading code have to change together.
TEST_F(Foreign, ANewSectionWritesOneBlankItemPerListClaimingRelief) {
  TForeign f;
  // A lone \xFF line stands for an empty text: the property's address, and the two additional
  // information texts at the end. The two [Foreign Trust Income] lists carry the same tag, so only
  // their position tells them apart.
  EXPECT_EQ(SavedRecord(f),
            CrLf({"[Foreign]"}) + BlankStandardList("[Foreign Saving]") +
                CrLf({"1", "[Foreign Remittance Dividend]", "0", "", "0.00", "0.00", "0.00",
                      "0.00", "1", "0.00"}) +
                CrLf({"1", "[Foreign Property]", "0", "", "", "\xFF", "0", "0.00", "0.00", "0.00",
                      "0.00", "1", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                      "0.00", "0.00", "0.00", "0.00", "0.00", "0", "0.00"}) +
                CrLf({"[Foreign - Other Income]"}) + BlankStandardList("[Foreign Pension]") +
                BlankStandardList("[Foreign SSBenefit]") +
                CrLf({"1", "[Foreign Life Insurance]", "0", "", "0.00", "0.00", "0"}) +
                BlankStandardList("[Foreign Trust Co.]") + CrLf({"0.00", "0"}) +
                CrLf({"1", "[Foreign Tax Credit]", "0", "", "0", "0.00", "0.00", "1", "0.00"}) +
                CrLf({"1", "[Foreign Tax Credit Capital Gain]", "0", "0.00", "", "0.00", "",
                      "0.00", "1", "0.00"}) +
                BlankStandardList("[Foreign Trust Income]") +
                BlankStandardList("[Foreign Trust Income]") +
                BlankStandardList("[Foreign Dividend]") + CrLf({"\xFF", "\xFF"}));
}

// The fixture's amounts differ wherever they stand side by side, so a line
// read into the wrong field shows.
TEST_F(Foreign, AVersion6SectionIsReadInItsLayout) {
  TForeign f;
  // An ASSERT, because the checks below index into lists that a failed load would leave in an
  // unknown state.
  ASSERT_TRUE(LoadRecord(f, Fixture("foreign-version-6.tax"), 6.0));

  // The loaded item is at index 0, so it has replaced the blank item of the new section and not
  // joined it.
  const TForeignSaving& saving = f.Savings[0];
  EXPECT_EQ(saving.ItemNumber, 1);
  EXPECT_EQ(saving.Country, "France");
  EXPECT_EQ(saving.AmountBeforeTax, 1000);
  EXPECT_EQ(saving.ForeignTax, 150);
  EXPECT_EQ(saving.ClaimRelief, 1);
  EXPECT_EQ(saving.RelevantDeductions, 10);
  EXPECT_EQ(f.RemittanceDividends[0].Country, "Spain");
  EXPECT_EQ(f.RemittanceDividends[0].ForeignTax, 75);
  EXPECT_EQ(f.RemittanceDividends[0].ClaimRelief, 0);

  const TForeignProperty& p = f.Properties[0];
  EXPECT_EQ(p.Name, "Villa");
  EXPECT_EQ(p.Country, "Portugal");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(p.Address, (TStringList{"Rua 1", "Faro"}));
  EXPECT_EQ(p.Unremittable, 1);
  EXPECT_EQ(p.TotalRents, 6000);
  EXPECT_EQ(p.ForeignTax, 900);
  EXPECT_EQ(p.ClaimRelief, 1);
  EXPECT_EQ(p.ChargeablePremium, 0);
  EXPECT_EQ(p.RentRates, 100);
  EXPECT_EQ(p.OtherExpenses, 600);
  EXPECT_EQ(p.PrivateUse, 10);
  EXPECT_EQ(p.RelevantDeductions, 30);
  EXPECT_EQ(p.LossesBroughtForward, 60);
  EXPECT_EQ(p.SeveralProperties, 1);
  EXPECT_EQ(p.CurrentYearLosses, 70);

  const TForeignOtherIncome& o = f.OtherIncome;
  EXPECT_EQ(o.Pensions[0].Country, "Germany");
  EXPECT_EQ(o.SocialSecurityBenefits[0].ClaimRelief, 0);
  EXPECT_EQ(o.LifeInsurance[0].Policy, "Offshore Policy");
  EXPECT_EQ(o.LifeInsurance[0].NotionalTax, 600);
  EXPECT_EQ(o.LifeInsurance[0].NumberOfYears, 3);
  EXPECT_EQ(o.TrustsAndCompanies[0].Tag, "[Foreign Trust Co.]");
  EXPECT_EQ(o.TrustsAndCompanies[0].AmountBeforeTax, 700);
  EXPECT_EQ(o.OffshoreIncome, 250);
  EXPECT_EQ(o.OmittedIncome, 1);

  EXPECT_EQ(f.TaxCredits[0].Country, "USA");
  EXPECT_EQ(f.TaxCredits[0].ForeignTax, 120);
  EXPECT_EQ(f.TaxCredits[0].AmountChargeable, 800);
  const TForeignTaxCreditCG& gain = f.CapitalGainsTaxCredits[0];
  EXPECT_EQ(gain.UKRulesGain, 5000);
  EXPECT_EQ(gain.UKRulesPeriod, "2 years");
  EXPECT_EQ(gain.ForeignRulesGain, 6000);
  EXPECT_EQ(gain.ForeignRulesPeriod, "3 years");
  EXPECT_EQ(gain.TaxCreditRelief, 700);

  // Different countries in the two lists with the same tag would reveal them being read in the
  // wrong order.
  EXPECT_EQ(f.TrustDividends[0].Country, "Guernsey");
  EXPECT_EQ(f.TrustOtherIncome[0].Country, "Isle of Man");
  EXPECT_EQ(f.TrustOtherIncome[0].Unremittable, 1);
  EXPECT_EQ(f.Dividends[0].Country, "Japan");
  EXPECT_EQ(f.AdditionalInformation, (TStringList{"Foreign note"}));
  EXPECT_EQ(f.PropertyAdditionalInformation, (TStringList{"Property note"}));

  // Also covers the fields not checked one by one above.
  EXPECT_EQ(SavedRecord(f), Fixture("foreign-version-6.tax"));  // the newest layout is the same
}

TEST_F(Foreign, TheTwoKindsOfTrustIncomeComeBackInTheirOwnLists) {
  TTaxDocument doc;
  TForeign& f = doc.Income.Foreign;
  // One item here against two in the other list, so a swap would show in the counts as well as in
  // the countries.
  f.TrustDividends.Current().Country = "Guernsey";
  f.TrustDividends.Current().AmountBeforeTax = 40;
  f.TrustOtherIncome.Current().Country = "Jersey";
  f.TrustOtherIncome.Add().Country = "Sark";
  // The empty middle line must survive, so an empty line cannot be what ends an address.
  f.Properties.Current().Address = {"Rua 1", "", "Faro"};
  const std::string saved = Saved(doc);

  TTaxDocument reloaded;
  ASSERT_EQ(LoadBytes(reloaded, saved), "");
  const TForeign& back = reloaded.Income.Foreign;
  // Checked with ASSERT so that the indexing after it stays within the list.
  ASSERT_EQ(back.TrustDividends.Count(), 1);
  EXPECT_EQ(back.TrustDividends[0].Country, "Guernsey");
  EXPECT_EQ(back.TrustDividends[0].AmountBeforeTax, 40);
  ASSERT_EQ(back.TrustOtherIncome.Count(), 2);
  EXPECT_EQ(back.TrustOtherIncome[0].Tag, "[Foreign Trust Income]");
  EXPECT_EQ(back.TrustOtherIncome[1].Country, "Sark");
  EXPECT_EQ(back.Properties[0].Address, (TStringList{"Rua 1", "", "Faro"}));
  EXPECT_EQ(Saved(reloaded), saved);
}

TEST_F(Foreign, CountryNamesAreShort) {
  TForeignSaving saving;
  // An item loaded alone has no count line before its tag. The rest of the overlong country must
  // be dropped, not left for the next field: the 0 and 5.00 at the end still land in their own
  // fields.
  ASSERT_TRUE(LoadRecord(saving, CrLf({"[Foreign Saving]", "0", std::string(300, 'c'), "0", "1.00",
                                       "2.00", "3.00", "4.00", "0", "5.00"})));
  EXPECT_EQ(saving.Country, std::string(255, 'c'));
  EXPECT_EQ(saving.ClaimRelief, 0);
  EXPECT_EQ(saving.RelevantDeductions, 5);
}

TEST_F(Foreign, HasForeignTrustIncomeWhenTheTrustAmountsAddUpAboveZero) {
  struct Case {
    const char* Name;
    double Dividend;
    double OtherIncome;
    double SecondOtherIncome;
    double Offshore;
    bool Expected;
  };
  // The sum must be strictly above zero. In the cancelling case 100.10 - 50.05 - 50.05 is exactly
  // 0, and leaving out the second item would give 50.05 and a wrong true. A loss counts too: 10 -
  // 20 is below zero.
  const Case cases[] = {
      {"blank lists", 0, 0, 0, 0, false},
      {"one trust dividend", 0.01, 0, 0, 0, true},
      {"other income alone", 0, 0, 5, 0, true},
      {"offshore income alone", 0, 0, 0, 0.01, true},
      {"cancelling amounts", 100.10, -50.05, -50.05, 0, false},
      {"offshore loss outweighs", 10, 0, 0, -20, false},
  };
  for (const auto& c : cases) {
    TForeign f;
    f.TrustDividends.Current().AmountBeforeTax = c.Dividend;
    f.TrustOtherIncome.Current().AmountBeforeTax = c.OtherIncome;
    f.TrustOtherIncome.Add().AmountBeforeTax = c.SecondOtherIncome;
    f.OtherIncome.OffshoreIncome = c.Offshore;
    f.Dividends.Current().AmountBeforeTax = 1000;  // ordinary dividends do not count
    // Set in every case, so the blank one would turn true if this list were counted.
    f.OtherIncome.TrustsAndCompanies.Current().AmountBeforeTax = 1000;
    EXPECT_EQ(f.HasForeignTrustIncome(), c.Expected) << c.Name;
  }
}

TEST_F(Foreign, ClearEmptiesOnlyTheTwoAdditionalInformationTexts) {
  TForeign f;
  ASSERT_TRUE(LoadRecord(f, Fixture("foreign-version-6.tax"), 6.0));
  f.Tag = "[Read]";
  // Resets the tag and the two texts but keeps the lists and amounts, so it does not turn a loaded
  // section into a new one.
  f.Clear();
  EXPECT_EQ(f.Tag, "[Foreign]");
  EXPECT_TRUE(f.AdditionalInformation.Empty());
  EXPECT_TRUE(f.PropertyAdditionalInformation.Empty());
  EXPECT_EQ(f.Savings[0].Country, "France");
  EXPECT_EQ(f.Properties[0].Address, (TStringList{"Rua 1", "Faro"}));
  EXPECT_EQ(f.OtherIncome.OffshoreIncome, 250);
}
