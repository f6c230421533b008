/*
 * Checks the foreign income pages of a filed return: which elements appear, in what order and with
 * what text. A test writes figures into the fixture's document through Foreign, calls Build once
 * they are all in, finds the ForeignForm element in the tree, and compares the exact text of a
 * part or single values. The lists used here hold one item from the start, so index 0 is filled
 * directly and Add makes the second. Amounts are filed with two decimals and unset ones as empty
 * elements; the expected text is exact down to tabs and single blanks.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

namespace {

// Returns a reference into the fixture's document, not a copy, so what a test sets through it is
// there when Build runs.
TForeign& Foreign(TReturnFixture& f) {
  return f.Document.Income.Foreign;
}

// Fills one property with the figures that both letting tests share. The profit is 6000 less
// expenses of 500 + 250.5 = 750.50, which gives 5249.50. That number recurs in the expected rows
// and totals of both tests, so a figure changed here has to be followed through in each.
void LetVilla(TForeignProperty& p) {
  p.Name = "Villa";
  p.Country = "France";
  // The form has four address lines: the first four go to Line1 to Line4, and the fifth, France,
  // is in none of them. The country in the rows comes from the Country field, and the Postcode
  // element is expected to hold a single blank.
  p.Address.SetText("1 Rue Haute\r\nLe Bourg\r\nVar\r\nProvence\r\nFrance");
  p.TotalRents = 6000;
  p.ForeignTax = 300;
  p.RentRates = 500;
  p.Repairs = 250.5;
}

// Notes alone are not income: a document whose only foreign entry is additional information gets
// no ForeignForm at all.
TEST(ForeignForm, AbsentWithoutForeignIncome) {
  TReturnFixture f;
  Foreign(f).AdditionalInformation.SetText("Nothing abroad");
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("ForeignForm"), nullptr);
}

// Savings rows for every item, the other income rows only for items with a
// country; the notes filed without any foreign life insurance gain.
TEST(ForeignForm, OneProperty) {
  TReturnFixture f;
  TForeign& foreign = Foreign(f);
  LetVilla(foreign.Properties[0]);
  // A savings item is filed even without a country: its row shows 100.00 beside an empty Country,
  // and the relief claim is N although foreign tax of 10 is set. The dividends are left untouched
  // and still file one blank row.
  foreign.Savings[0].AmountBeforeTax = 100;
  foreign.Savings[0].ForeignTax = 10;
  // Left out of the rows but not out of the sum: TotalAmountChargeableOnPensionsEtc is 900 for
  // this pension + 50 for Germany + 5249.50 for the villa = 6199.50.
  foreign.OtherIncome.Pensions[0].AmountBeforeTax = 900; // no country: no row
  // With a country the item gets its row and claims relief with Y, though no foreign tax was
  // entered for it.
  foreign.OtherIncome.SocialSecurityBenefits[0].Country = "Germany";
  foreign.OtherIncome.SocialSecurityBenefits[0].AmountBeforeTax = 50;
  // Both notes end up as Line elements of the same AdditionalInformationForeign, the general one
  // before the property one. The ampersand has to come out as an XML entity, or the message would
  // not be well-formed.
  foreign.AdditionalInformation.SetText("Rents & taxes");
  foreign.PropertyAdditionalInformation.SetText("Let all year");
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "ForeignForm");
  ASSERT_NE(form, nullptr);
  // Compares the whole form, so an element added, moved or renamed anywhere in it breaks this
  // test. The text starts two tabs in because AsText indents by the element's place in the tree.
  // UKTax in the land row, PageNumber and Postcode hold one blank where other unset elements are
  // empty, and that difference is part of the expectation. TotalTaxCreditReliefIncome is 14.95
  // although its only row is blank, so that total is not a sum of the rows above it. One property
  // alone is filed without a MultipleLetting element.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<ForeignForm>",
      "\t\t\t<ForeignIncomeSavings>",
      "\t\t\t\t<InterestEtc>",
      "\t\t\t\t\t<InterestEtcRow>",
      "\t\t\t\t\t\t<Country></Country>",
      "\t\t\t\t\t\t<IncomeUnremittableBoxATickBox>N</IncomeUnremittableBoxATickBox>",
      "\t\t\t\t\t\t<AmountBeforeTax>100.00</AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax></UKTax>",
      "\t\t\t\t\t\t<ForeignTax>10.00</ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable>100.00</AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</InterestEtcRow>",
      "\t\t\t\t</InterestEtc>",
      "\t\t\t\t<TotalUKTaxOnInterestEtc></TotalUKTaxOnInterestEtc>",
      "\t\t\t\t<TotalAmountChargeableOnInterestEtc>100.00</TotalAmountChargeableOnInterestEtc>",
      "\t\t\t\t<Dividends>",
      "\t\t\t\t\t<DividendsRow>",
      "\t\t\t\t\t\t<Country></Country>",
      "\t\t\t\t\t\t<IncomeUnremittableBoxATickBox>N</IncomeUnremittableBoxATickBox>",
      "\t\t\t\t\t\t<AmountBeforeTax></AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax></UKTax>",
      "\t\t\t\t\t\t<ForeignTax></ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable></AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</DividendsRow>",
      "\t\t\t\t</Dividends>",
      "\t\t\t\t<TotalUKTaxOnDividends></TotalUKTaxOnDividends>",
      "\t\t\t\t<TotalAmountChargeableOnDividends></TotalAmountChargeableOnDividends>",
      "\t\t\t</ForeignIncomeSavings>",
      "\t\t\t<ForeignIncomeOther>",
      "\t\t\t\t<ForeignIncDivPenBenLandTrust>",
      "\t\t\t\t\t<ForeignIncBenefitsRow>",
      "\t\t\t\t\t\t<Country>Germany</Country>",
      "\t\t\t\t\t\t<IncomeUnremittable>N</IncomeUnremittable>",
      "\t\t\t\t\t\t<AmountBeforeTax>50.00</AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax></UKTax>",
      "\t\t\t\t\t\t<ForeignTax></ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable>50.00</AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>Y</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</ForeignIncBenefitsRow>",
      "\t\t\t\t\t<ForeignIncLandPropertyRow>",
      "\t\t\t\t\t\t<Country>France</Country>",
      "\t\t\t\t\t\t<IncomeUnremittable>N</IncomeUnremittable>",
      "\t\t\t\t\t\t<AmountBeforeTax>5249.50</AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax> </UKTax>",
      "\t\t\t\t\t\t<ForeignTax>300.00</ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable>5249.50</AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>Y</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</ForeignIncLandPropertyRow>",
      "\t\t\t\t</ForeignIncDivPenBenLandTrust>",
      "\t\t\t\t<TotalUKTaxOnPensionsEtc></TotalUKTaxOnPensionsEtc>",
      "\t\t\t\t<TotalAmountChargeableOnPensionsEtc>6199.50</TotalAmountChargeableOnPensionsEtc>",
      "\t\t\t\t<ForeignIncTrustDividend>",
      "\t\t\t\t\t<ForeignIncTrustDividendRow>",
      "\t\t\t\t\t\t<Country></Country>",
      "\t\t\t\t\t\t<AmountBeforeTax></AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax></UKTax>",
      "\t\t\t\t\t\t<ForeignTax></ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable></AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</ForeignIncTrustDividendRow>",
      "\t\t\t\t</ForeignIncTrustDividend>",
      "\t\t\t\t<TotalDividendIncomeOverseas></TotalDividendIncomeOverseas>",
      "\t\t\t\t<TotalAmountChargeableOnDividendsOverseas></TotalAmountChargeableOnDividendsOverseas>",
      "\t\t\t\t<IncomeFromOffshoreFundsEtc></IncomeFromOffshoreFundsEtc>",
      "\t\t\t\t<OmittingIncomeTickBox>N</OmittingIncomeTickBox>",
      "\t\t\t\t<NumberOfYears></NumberOfYears>",
      "\t\t\t\t<NotionalIncomeTax></NotionalIncomeTax>",
      "\t\t\t\t<Gains></Gains>",
      "\t\t\t</ForeignIncomeOther>",
      "\t\t\t<TaxCreditReliefIncome>",
      "\t\t\t\t<TaxCreditReliefIncomeRow>",
      "\t\t\t\t\t<PageNumber> </PageNumber>",
      "\t\t\t\t\t<CountryTCRForForeignTaxPaidOnIn></CountryTCRForForeignTaxPaidOnIn>",
      "\t\t\t\t\t<ForeignTax></ForeignTax>",
      "\t\t\t\t\t<AmountChargeable></AmountChargeable>",
      "\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t</TaxCreditReliefIncomeRow>",
      "\t\t\t\t<TotalTaxCreditReliefIncome>14.95</TotalTaxCreditReliefIncome>",
      "\t\t\t</TaxCreditReliefIncome>",
      "\t\t\t<TaxCreditReliefCapitalGain>",
      "\t\t\t\t<TaxCreditReliefCapitalGainRow>",
      "\t\t\t\t\t<AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages></AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages>",
      "\t\t\t\t\t<PeriodUKGainAccruedDays></PeriodUKGainAccruedDays>",
      "\t\t\t\t\t<AmountOfGainUnderForeignTaxRules></AmountOfGainUnderForeignTaxRules>",
      "\t\t\t\t\t<PeriodOfForeignGain></PeriodOfForeignGain>",
      "\t\t\t\t\t<ForeignTaxPaid></ForeignTaxPaid>",
      "\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t</TaxCreditReliefCapitalGainRow>",
      "\t\t\t\t<TotalTaxCreditReliefOnYourGains></TotalTaxCreditReliefOnYourGains>",
      "\t\t\t</TaxCreditReliefCapitalGain>",
      "\t\t\t<IncomeFromLandAndPropertyAbroad>",
      "\t\t\t\t<IncomeFromLandAndPropertyAbroadRow>",
      "\t\t\t\t\t<AddressOfProperty>",
      "\t\t\t\t\t\t<Line1>1 Rue Haute</Line1>",
      "\t\t\t\t\t\t<Line2>Le Bourg</Line2>",
      "\t\t\t\t\t\t<Line3>Var</Line3>",
      "\t\t\t\t\t\t<Line4>Provence</Line4>",
      "\t\t\t\t\t\t<Postcode> </Postcode>",
      "\t\t\t\t\t</AddressOfProperty>",
      "\t\t\t\t\t<TotalRentsAndReceipts>6000.00</TotalRentsAndReceipts>",
      "\t\t\t\t\t<MoreThanOneProperty>N</MoreThanOneProperty>",
      "\t\t\t\t\t<RentRatesEtc>500.00</RentRatesEtc>",
      "\t\t\t\t\t<RepairsAndRenewals>250.50</RepairsAndRenewals>",
      "\t\t\t\t\t<FinanceCharges></FinanceCharges>",
      "\t\t\t\t\t<LegalAndProfessionalCosts></LegalAndProfessionalCosts>",
      "\t\t\t\t\t<CostOfServices></CostOfServices>",
      "\t\t\t\t\t<OtherExpenses></OtherExpenses>",
      "\t\t\t\t\t<TotalExpenditure>750.50</TotalExpenditure>",
      "\t\t\t\t\t<NetProfitLoss>5249.50</NetProfitLoss>",
      "\t\t\t\t\t<PrivateUseAdjustments></PrivateUseAdjustments>",
      "\t\t\t\t\t<BalancingCharges></BalancingCharges>",
      "\t\t\t\t\t<ForPropertyTotalAdditions></ForPropertyTotalAdditions>",
      "\t\t\t\t\t<CapitalAllowances></CapitalAllowances>",
      "\t\t\t\t\t<WearAndTear></WearAndTear>",
      "\t\t\t\t\t<TotalDeductions></TotalDeductions>",
      "\t\t\t\t\t<AdjustedProfit>5249.50</AdjustedProfit>",
      "\t\t\t\t\t<AdjustedLoss></AdjustedLoss>",
      "\t\t\t\t</IncomeFromLandAndPropertyAbroadRow>",
      "\t\t\t\t<TaxableProfitOrAllowableLoss>5249.50</TaxableProfitOrAllowableLoss>",
      "\t\t\t\t<LossBroughtForward></LossBroughtForward>",
      "\t\t\t\t<TotalTaxableProfits>5249.50</TotalTaxableProfits>",
      "\t\t\t\t<LossToCarryForward></LossToCarryForward>",
      "\t\t\t\t<ForeignTaxIfOnlyOneProperty>300.00</ForeignTaxIfOnlyOneProperty>",
      "\t\t\t\t<AdditionalInformationForeign>",
      "\t\t\t\t\t<Line>Rents &amp; taxes</Line>",
      "\t\t\t\t\t<Line>Let all year</Line>",
      "\t\t\t\t</AdditionalInformationForeign>",
      "\t\t\t</IncomeFromLandAndPropertyAbroad>",
      "\t\t</ForeignForm>",
  }));
  ReadBack(body->Children[0]);
}

// Covers what changes when a list holds two items: the single-property elements give way to a
// MultipleLetting block with a row for each property, and the life insurance gains are listed one
// to a line under a heading.
TEST(ForeignForm, TwoPropertiesAndTwoLifeInsuranceGains) {
  TReturnFixture f;
  TForeign& foreign = Foreign(f);
  LetVilla(foreign.Properties[0]);
  TForeignProperty& flat = foreign.Properties.Add();
  flat.Name = "Flat";
  flat.Country = "Spain";
  flat.TotalRents = 1000;
  // Expenses above the rents: 1000 - 1500 is a loss of 500. The land row shows no amount for it,
  // MultipleLetting shows 0.00, and the total stays at the villa's 5249.50 instead of falling to
  // 4749.50.
  flat.OtherExpenses = 1500;
  flat.Unremittable = 1;
  // Needed for the N expected in this row, since a property with a country claims relief unless
  // told otherwise: the villa does not set this field and is filed with Y.
  flat.ClaimRelief = 0;
  flat.SeveralProperties = 1;
  TForeignOtherIncomeLifeInsList& gains = foreign.OtherIncome.LifeInsurance;
  // The first gain has all three figures and the second no notional tax, so the gains add up to
  // 1000 + 500 = 1500.00, while the tax is the first one's 220.00 alone.
  gains[0].NumberOfYears = 3;
  gains[0].AmountOfGain = 1000;
  gains[0].NotionalTax = 220;
  TForeignOtherIncomeLifeIns& second = gains.Add();
  second.NumberOfYears = 1;
  second.AmountOfGain = 500;
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "ForeignForm");
  ASSERT_NE(form, nullptr);
  const TXMLObject* rows = form->FindByName("ForeignIncDivPenBenLandTrust");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->AsText(), CrLfLines({
      "\t\t\t\t<ForeignIncDivPenBenLandTrust>",
      "\t\t\t\t\t<ForeignIncLandPropertyRow>",
      "\t\t\t\t\t\t<Country>France</Country>",
      "\t\t\t\t\t\t<IncomeUnremittable>N</IncomeUnremittable>",
      "\t\t\t\t\t\t<AmountBeforeTax>5249.50</AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax> </UKTax>",
      "\t\t\t\t\t\t<ForeignTax>300.00</ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable>5249.50</AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>Y</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</ForeignIncLandPropertyRow>",
      "\t\t\t\t\t<ForeignIncLandPropertyRow>",
      "\t\t\t\t\t\t<Country>Spain</Country>",
      "\t\t\t\t\t\t<IncomeUnremittable>Y</IncomeUnremittable>",
      "\t\t\t\t\t\t<AmountBeforeTax></AmountBeforeTax>",
      "\t\t\t\t\t\t<UKTax> </UKTax>",
      "\t\t\t\t\t\t<ForeignTax></ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable></AmountChargeable>",
      "\t\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t\t</ForeignIncLandPropertyRow>",
      "\t\t\t\t</ForeignIncDivPenBenLandTrust>",
  }));
  // Two policies: their sums here, their years in the additional information.
  EXPECT_EQ(ValueOf(*form, "NumberOfYears"), " ");
  EXPECT_EQ(ValueOf(*form, "NotionalIncomeTax"), "220.00");
  EXPECT_EQ(ValueOf(*form, "Gains"), "1500.00");
  // This element and the next belong to the one-property layout, where the villa alone files
  // 5249.50 and 300.00 in them. With two properties they must be absent, not just empty.
  EXPECT_EQ(form->FindByName("TaxableProfitOrAllowableLoss"), nullptr);
  EXPECT_EQ(form->FindByName("ForeignTaxIfOnlyOneProperty"), nullptr);
  const TXMLObject* letting = form->FindByName("MultipleLetting");
  ASSERT_NE(letting, nullptr);
  // The rows come in list order, followed by the totals inside the same element. Spain's row has
  // 0.00 as its profit but an empty AmountChargeable, so the two ways of writing nothing are not
  // interchangeable. The totals are 5249.50 + 0 and, for the tax, 300 + nothing.
  EXPECT_EQ(letting->AsText(), CrLfLines({
      "\t\t\t\t<MultipleLetting>",
      "\t\t\t\t\t<MultipleLettingRow>",
      "\t\t\t\t\t\t<Country>France</Country>",
      "\t\t\t\t\t\t<TaxableProfitOrLoss>5249.50</TaxableProfitOrLoss>",
      "\t\t\t\t\t\t<ForeignTax>300.00</ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable>5249.50</AmountChargeable>",
      "\t\t\t\t\t</MultipleLettingRow>",
      "\t\t\t\t\t<MultipleLettingRow>",
      "\t\t\t\t\t\t<Country>Spain</Country>",
      "\t\t\t\t\t\t<TaxableProfitOrLoss>0.00</TaxableProfitOrLoss>",
      "\t\t\t\t\t\t<ForeignTax></ForeignTax>",
      "\t\t\t\t\t\t<AmountChargeable></AmountChargeable>",
      "\t\t\t\t\t</MultipleLettingRow>",
      "\t\t\t\t\t<TotalTaxableProfitLetProperty>5249.50</TotalTaxableProfitLetProperty>",
      "\t\t\t\t\t<ForeignRentalIncomeLossBroughtForward></ForeignRentalIncomeLossBroughtForward>",
      "\t\t\t\t\t<ForeignRentalIncomeTotalTaxableProfitOrLoss>5249.50</ForeignRentalIncomeTotalTaxableProfitOrLoss>",
      "\t\t\t\t\t<ForeignRentalIncomeTotalForeignTax>300.00</ForeignRentalIncomeTotalForeignTax>",
      "\t\t\t\t\t<ForeignRentalIncomeTotalAmountChargeable>5249.50</ForeignRentalIncomeTotalAmountChargeable>",
      "\t\t\t\t\t<ForeignRentalIncomeTotalLossToCarryForward></ForeignRentalIncomeTotalLossToCarryForward>",
      "\t\t\t\t</MultipleLetting>",
  }));
  // After the heading, each line holds a policy's years, tax and gain with a blank between them.
  // The second policy has no tax, so its two blanks stand side by side; joining them would lose
  // the empty middle field.
  EXPECT_EQ(ChildValues(*form, "AdditionalInformationForeign"),
            (std::vector<std::string>{"Gains on foreign life insurance policies",
                                      "3 220.00 1000.00", "1  500.00"}));
  ReadBack(body->Children[0]);
}

// The claim in these rows is derived, not entered: an income row claims relief when it names a
// country, a capital gains row when it has a gain under the UK rules. Foreign tax alone is not
// enough for either.
TEST(ForeignForm, TaxCreditReliefRowsClaimOnlyWithACountryOrAGain) {
  TReturnFixture f;
  TForeign& foreign = Foreign(f);
  foreign.Savings[0].Country = "Italy";
  foreign.Savings[0].AmountBeforeTax = 1000;
  foreign.TaxCredits[0].Country = "Italy & Malta";
  foreign.TaxCredits[0].ForeignTax = 40;
  foreign.TaxCredits[0].AmountChargeable = 400;
  // Tax of 5 without a country: the row is still filed with its 5.00, but with N for the claim.
  foreign.TaxCredits.Add().ForeignTax = 5;
  // A gain of 0 counts as none: its element is empty and the claim is N, although 70 of foreign
  // tax and a period are given.
  foreign.CapitalGainsTaxCredits[0].UKRulesGain = 0;
  foreign.CapitalGainsTaxCredits[0].ForeignTax = 70;
  foreign.CapitalGainsTaxCredits[0].ForeignRulesPeriod = "2 years";
  TForeignTaxCreditCG& gain = foreign.CapitalGainsTaxCredits.Add();
  gain.UKRulesGain = 1000;
  gain.UKRulesPeriod = "400 days";
  gain.ForeignRulesGain = 900;
  gain.ForeignTax = 90;
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "ForeignForm");
  ASSERT_NE(form, nullptr);
  const TXMLObject* income = form->FindByName("TaxCreditReliefIncome");
  ASSERT_NE(income, nullptr);
  // Both rows are kept in list order. The total is empty although the rows hold 40 + 5 of foreign
  // tax, so it does not come from adding them up.
  EXPECT_EQ(income->AsText(), CrLfLines({
      "\t\t\t<TaxCreditReliefIncome>",
      "\t\t\t\t<TaxCreditReliefIncomeRow>",
      "\t\t\t\t\t<PageNumber> </PageNumber>",
      "\t\t\t\t\t<CountryTCRForForeignTaxPaidOnIn>Italy &amp; Malta</CountryTCRForForeignTaxPaidOnIn>",
      "\t\t\t\t\t<ForeignTax>40.00</ForeignTax>",
      "\t\t\t\t\t<AmountChargeable>400.00</AmountChargeable>",
      "\t\t\t\t\t<ClaimForTaxCreditRelief>Y</ClaimForTaxCreditRelief>",
      "\t\t\t\t</TaxCreditReliefIncomeRow>",
      "\t\t\t\t<TaxCreditReliefIncomeRow>",
      "\t\t\t\t\t<PageNumber> </PageNumber>",
      "\t\t\t\t\t<CountryTCRForForeignTaxPaidOnIn></CountryTCRForForeignTaxPaidOnIn>",
      "\t\t\t\t\t<ForeignTax>5.00</ForeignTax>",
      "\t\t\t\t\t<AmountChargeable></AmountChargeable>",
      "\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t</TaxCreditReliefIncomeRow>",
      "\t\t\t\t<TotalTaxCreditReliefIncome></TotalTaxCreditReliefIncome>",
      "\t\t\t</TaxCreditReliefIncome>",
  }));
  const TXMLObject* gains = form->FindByName("TaxCreditReliefCapitalGain");
  ASSERT_NE(gains, nullptr);
  EXPECT_EQ(gains->AsText(), CrLfLines({
      "\t\t\t<TaxCreditReliefCapitalGain>",
      "\t\t\t\t<TaxCreditReliefCapitalGainRow>",
      "\t\t\t\t\t<AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages></AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages>",
      "\t\t\t\t\t<PeriodUKGainAccruedDays></PeriodUKGainAccruedDays>",
      "\t\t\t\t\t<AmountOfGainUnderForeignTaxRules></AmountOfGainUnderForeignTaxRules>",
      "\t\t\t\t\t<PeriodOfForeignGain>2 years</PeriodOfForeignGain>",
      "\t\t\t\t\t<ForeignTaxPaid>70.00</ForeignTaxPaid>",
      "\t\t\t\t\t<ClaimForTaxCreditRelief>N</ClaimForTaxCreditRelief>",
      "\t\t\t\t</TaxCreditReliefCapitalGainRow>",
      "\t\t\t\t<TaxCreditReliefCapitalGainRow>",
      "\t\t\t\t\t<AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages>1000.00</AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages>",
      "\t\t\t\t\t<PeriodUKGainAccruedDays>400 days</PeriodUKGainAccruedDays>",
      "\t\t\t\t\t<AmountOfGainUnderForeignTaxRules>900.00</AmountOfGainUnderForeignTaxRules>",
      "\t\t\t\t\t<PeriodOfForeignGain></PeriodOfForeignGain>",
      "\t\t\t\t\t<ForeignTaxPaid>90.00</ForeignTaxPaid>",
      "\t\t\t\t\t<ClaimForTaxCreditRelief>Y</ClaimForTaxCreditRelief>",
      "\t\t\t\t</TaxCreditReliefCapitalGainRow>",
      "\t\t\t\t<TotalTaxCreditReliefOnYourGains></TotalTaxCreditReliefOnYourGains>",
      "\t\t\t</TaxCreditReliefCapitalGain>",
  }));
  ReadBack(body->Children[0]);
}

} // namespace
