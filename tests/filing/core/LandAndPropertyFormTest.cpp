/*
 * Fills in property figures on a return, builds the return body and compares the resulting
 * LandAndPropertyForm with its complete expected text. Each test sets up its own TReturnFixture,
 * and the figures have to be assigned before Build, since the page is taken from the tree that
 * Build returns. A holiday lettings profit feeds the income of the other property block, while a
 * loss there stays out of it. Because the whole text is compared, a changed total, indent, element
 * order or blank value fails the test.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

namespace {

// A return whose property fields are left as the fixture sets them has no such page at all, rather
// than a page of empty elements.
TEST(LandAndPropertyForm, AbsentWithoutPropertyIncome) {
  TReturnFixture f;
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("LandAndPropertyForm"), nullptr);
}

// Traces a profit through both blocks. Holiday lettings: 5000 - 1200 = 3800 net, + 100 private use
// - 400 capital allowances = 3500 for the year. Other property: 3500 + 2000 rents = 5500 income,
// less 150 + 50.50 = 200.50 expenses, leaves 5299.50. No adjustment or earlier loss is entered
// there, so that figure repeats as net, adjusted and yearly profit.
TEST(LandAndPropertyForm, HolidayLettingsWithOneExpensesTotal) {
  TReturnFixture f;
  // A reference, so the assignments below change the fixture's own document; a copy would leave it
  // untouched.
  TProperty& p = f.Document.Income.Property;
  p.HolidayLetsIncome = 5000;
  // A single total is written under OtherExpenses and again as Total, and the five named
  // categories then hold one space each instead of being empty.
  p.HolidayLetsExpensesTotal = 1200;
  // Adding this 300 to the 1200 would give expenses of 1500 and a net profit of 3500, so the
  // expected 1200.00 and 3800.00 show that it is left out.
  p.HolidayLetsRentRates = 300; // the total wins over the categories
  // Private use is added back after the net profit, and as the one addition it also makes up
  // TotalAdditions.
  p.HolidayLetsPrivateUse = 100;
  // Capital allowances come off after the additions and have no place in the expenses Total, which
  // stays at 1200.00.
  p.HolidayLetsCapitalAllowances = 400;
  p.RentsAndOtherIncome = 2000;
  // Tax deducted is shown beside the rents but takes nothing off them: the total income is
  // 5500.00, not 5480.00.
  p.TaxDeducted = 20;
  // Belongs to the other property block and is separate from the holiday figure of 300, so it is
  // written even though that one is dropped.
  p.RentRates = 150;
  p.LegalCosts = 50.5;
  // Turns the closing jointly let answer to Y; the loss test leaves it unset and expects N.
  p.LetJointly = 1;
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "LandAndPropertyForm");
  // Stops the test on a missing page, since the next step dereferences form; an EXPECT would carry
  // on into a null pointer.
  ASSERT_NE(form, nullptr);
  // Amounts without a value still get their element, so the list has to name them all. The two
  // expense blocks name their rent element differently, RentRatesInsurancesAndGroundRentsEtc and
  // RentRatesInsuranceGroundRentsEtc, so they cannot share one list of names.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<LandAndPropertyForm>",
      "\t\t\t<ClaimingRentARoomRelief>N</ClaimingRentARoomRelief>",
      "\t\t\t<IsIncomeFromFurnishedHolidayLettings>Y</IsIncomeFromFurnishedHolidayLettings>",
      "\t\t\t<FurnishedHolidayLettings>",
      "\t\t\t\t<Income>5000.00</Income>",
      "\t\t\t\t<FurnishedHolidayLettingExpenses>",
      "\t\t\t\t\t<RentRatesInsurancesAndGroundRentsEtc> </RentRatesInsurancesAndGroundRentsEtc>",
      "\t\t\t\t\t<RepairsMaintenanceAndRenewals> </RepairsMaintenanceAndRenewals>",
      "\t\t\t\t\t<FinanceChargesIncludingInterest> </FinanceChargesIncludingInterest>",
      "\t\t\t\t\t<LegalAndProfessionalCosts> </LegalAndProfessionalCosts>",
      "\t\t\t\t\t<CostOfServicesProvidedIncludingWages> </CostOfServicesProvidedIncludingWages>",
      "\t\t\t\t\t<OtherExpenses>1200.00</OtherExpenses>",
      "\t\t\t\t\t<Total>1200.00</Total>",
      "\t\t\t\t</FurnishedHolidayLettingExpenses>",
      "\t\t\t\t<NetProfit>3800.00</NetProfit>",
      "\t\t\t\t<FurnishedHolidayLettingTaxAdjustments>",
      "\t\t\t\t\t<PrivateUseProportions>100.00</PrivateUseProportions>",
      "\t\t\t\t\t<BalancingCharges></BalancingCharges>",
      "\t\t\t\t\t<TotalAdditions>100.00</TotalAdditions>",
      "\t\t\t\t\t<CapitalAllowances>400.00</CapitalAllowances>",
      "\t\t\t\t</FurnishedHolidayLettingTaxAdjustments>",
      "\t\t\t\t<ProfitForYear>3500.00</ProfitForYear>",
      "\t\t\t\t<LossForYear></LossForYear>",
      "\t\t\t\t<LossOffsetAgainstTotalIncome></LossOffsetAgainstTotalIncome>",
      "\t\t\t\t<LossCarriedBack></LossCarriedBack>",
      "\t\t\t\t<LossOffsetAgainstOtherIncomeFromProperty></LossOffsetAgainstOtherIncomeFromProperty>",
      "\t\t\t</FurnishedHolidayLettings>",
      "\t\t\t<OtherProperty>",
      "\t\t\t\t<OtherPropertyIncome>",
      "\t\t\t\t\t<FurnishedHolidayLettingsProfits>3500.00</FurnishedHolidayLettingsProfits>",
      "\t\t\t\t\t<RentsAndOtherIncomeFromLandAndProperty>",
      "\t\t\t\t\t\t<Income>2000.00</Income>",
      "\t\t\t\t\t\t<TaxDeducted>20.00</TaxDeducted>",
      "\t\t\t\t\t</RentsAndOtherIncomeFromLandAndProperty>",
      "\t\t\t\t\t<ChargeablePremium></ChargeablePremium>",
      "\t\t\t\t\t<ReversePremium></ReversePremium>",
      "\t\t\t\t\t<TotalIncome>5500.00</TotalIncome>",
      "\t\t\t\t</OtherPropertyIncome>",
      "\t\t\t\t<OtherPropertyExpenses>",
      "\t\t\t\t\t<RentRatesInsuranceGroundRentsEtc>150.00</RentRatesInsuranceGroundRentsEtc>",
      "\t\t\t\t\t<RepairsMaintenanceAndRenewals></RepairsMaintenanceAndRenewals>",
      "\t\t\t\t\t<FinanceChargesIncludingInterest></FinanceChargesIncludingInterest>",
      "\t\t\t\t\t<LegalAndProfesssionalCosts>50.50</LegalAndProfesssionalCosts>",
      "\t\t\t\t\t<CostOfServicesProvidedIncludingWages></CostOfServicesProvidedIncludingWages>",
      "\t\t\t\t\t<OtherExpenses></OtherExpenses>",
      "\t\t\t\t\t<Total>200.50</Total>",
      "\t\t\t\t</OtherPropertyExpenses>",
      "\t\t\t\t<NetProfitLoss>5299.50</NetProfitLoss>",
      "\t\t\t\t<OtherPropertyTaxAdjustments>",
      "\t\t\t\t\t<PrivateUseProportions></PrivateUseProportions>",
      "\t\t\t\t\t<BalancingCharges></BalancingCharges>",
      "\t\t\t\t\t<TotalTaxAdditions></TotalTaxAdditions>",
      "\t\t\t\t\t<RentARoomExemptAmount></RentARoomExemptAmount>",
      "\t\t\t\t\t<CapitalAllowances></CapitalAllowances>",
      "\t\t\t\t\t<WearAndTear></WearAndTear>",
      "\t\t\t\t\t<FurnishedHolidayLettingsLosses></FurnishedHolidayLettingsLosses>",
      "\t\t\t\t\t<TotalTaxReductions></TotalTaxReductions>",
      "\t\t\t\t</OtherPropertyTaxAdjustments>",
      "\t\t\t\t<AdjustedProfit>5299.50</AdjustedProfit>",
      "\t\t\t\t<AdjustedLoss></AdjustedLoss>",
      "\t\t\t\t<LossBroughtForwardFromPreviousYear></LossBroughtForwardFromPreviousYear>",
      "\t\t\t\t<ProfitForYear>5299.50</ProfitForYear>",
      "\t\t\t\t<LossOffsetAgainstTotalIncome></LossOffsetAgainstTotalIncome>",
      "\t\t\t\t<LossToCarryForwardToFollowingYear></LossToCarryForwardToFollowingYear>",
      "\t\t\t\t<OneEstateElectionPooledExpenses></OneEstateElectionPooledExpenses>",
      "\t\t\t\t<IncludesDetailsOfPropertyLetJointly>Y</IncludesDetailsOfPropertyLetJointly>",
      "\t\t\t</OtherProperty>",
      "\t\t</LandAndPropertyForm>",
  }));
  // Hands over the whole first child, the node PageOf searched, not just the page compared above.
  ReadBack(body->Children[0]);
}

// Both blocks end in a loss. Holiday lettings: 1000 - 1500 = -500, so NetProfit keeps its sign
// while ProfitForYear is 0 and LossForYear 500.00. Other property: 100 - 600.25 = -500.25, shown
// as an AdjustedProfit of 0 and an AdjustedLoss of 500.25. The zero is written without decimals,
// unlike the other amounts.
TEST(LandAndPropertyForm, LossesAreWrittenPositiveBesideAZeroProfit) {
  TReturnFixture f;
  TProperty& p = f.Document.Income.Property;
  p.HolidayLetsIncome = 1000;
  // Given by category with no HolidayLetsExpensesTotal, so the 1500 appears under its own element
  // and the unused categories are empty, without the single space seen in the profit test.
  p.HolidayLetsRepairs = 1500;
  // Covers the whole holiday loss of 500. It goes to the holiday block's
  // LossOffsetAgainstTotalIncome; the element of the same name under OtherProperty stays empty.
  p.HolidayLetsLossAgainstTotalIncome = 500;
  // The holiday loss does not reduce this income: the total is 100.00, and
  // FurnishedHolidayLettingsProfits and FurnishedHolidayLettingsLosses both stay empty.
  p.RentsAndOtherIncome = 100;
  // No offset is entered for the loss this causes, so all 500.25 goes to
  // LossToCarryForwardToFollowingYear. ProfitForYear is empty in this block, not 0 as in the
  // holiday block. The odd 0.25 keeps this loss distinct from the holiday loss of 500.00.
  p.Repairs = 600.25;
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "LandAndPropertyForm");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<LandAndPropertyForm>",
      "\t\t\t<ClaimingRentARoomRelief>N</ClaimingRentARoomRelief>",
      "\t\t\t<IsIncomeFromFurnishedHolidayLettings>Y</IsIncomeFromFurnishedHolidayLettings>",
      "\t\t\t<FurnishedHolidayLettings>",
      "\t\t\t\t<Income>1000.00</Income>",
      "\t\t\t\t<FurnishedHolidayLettingExpenses>",
      "\t\t\t\t\t<RentRatesInsurancesAndGroundRentsEtc></RentRatesInsurancesAndGroundRentsEtc>",
      "\t\t\t\t\t<RepairsMaintenanceAndRenewals>1500.00</RepairsMaintenanceAndRenewals>",
      "\t\t\t\t\t<FinanceChargesIncludingInterest></FinanceChargesIncludingInterest>",
      "\t\t\t\t\t<LegalAndProfessionalCosts></LegalAndProfessionalCosts>",
      "\t\t\t\t\t<CostOfServicesProvidedIncludingWages></CostOfServicesProvidedIncludingWages>",
      "\t\t\t\t\t<OtherExpenses></OtherExpenses>",
      "\t\t\t\t\t<Total>1500.00</Total>",
      "\t\t\t\t</FurnishedHolidayLettingExpenses>",
      "\t\t\t\t<NetProfit>-500.00</NetProfit>",
      "\t\t\t\t<FurnishedHolidayLettingTaxAdjustments>",
      "\t\t\t\t\t<PrivateUseProportions></PrivateUseProportions>",
      "\t\t\t\t\t<BalancingCharges></BalancingCharges>",
      "\t\t\t\t\t<TotalAdditions></TotalAdditions>",
      "\t\t\t\t\t<CapitalAllowances></CapitalAllowances>",
      "\t\t\t\t</FurnishedHolidayLettingTaxAdjustments>",
      "\t\t\t\t<ProfitForYear>0</ProfitForYear>",
      "\t\t\t\t<LossForYear>500.00</LossForYear>",
      "\t\t\t\t<LossOffsetAgainstTotalIncome>500.00</LossOffsetAgainstTotalIncome>",
      "\t\t\t\t<LossCarriedBack></LossCarriedBack>",
      "\t\t\t\t<LossOffsetAgainstOtherIncomeFromProperty></LossOffsetAgainstOtherIncomeFromProperty>",
      "\t\t\t</FurnishedHolidayLettings>",
      "\t\t\t<OtherProperty>",
      "\t\t\t\t<OtherPropertyIncome>",
      "\t\t\t\t\t<FurnishedHolidayLettingsProfits></FurnishedHolidayLettingsProfits>",
      "\t\t\t\t\t<RentsAndOtherIncomeFromLandAndProperty>",
      "\t\t\t\t\t\t<Income>100.00</Income>",
      "\t\t\t\t\t\t<TaxDeducted></TaxDeducted>",
      "\t\t\t\t\t</RentsAndOtherIncomeFromLandAndProperty>",
      "\t\t\t\t\t<ChargeablePremium></ChargeablePremium>",
      "\t\t\t\t\t<ReversePremium></ReversePremium>",
      "\t\t\t\t\t<TotalIncome>100.00</TotalIncome>",
      "\t\t\t\t</OtherPropertyIncome>",
      "\t\t\t\t<OtherPropertyExpenses>",
      "\t\t\t\t\t<RentRatesInsuranceGroundRentsEtc></RentRatesInsuranceGroundRentsEtc>",
      "\t\t\t\t\t<RepairsMaintenanceAndRenewals>600.25</RepairsMaintenanceAndRenewals>",
      "\t\t\t\t\t<FinanceChargesIncludingInterest></FinanceChargesIncludingInterest>",
      "\t\t\t\t\t<LegalAndProfesssionalCosts></LegalAndProfesssionalCosts>",
      "\t\t\t\t\t<CostOfServicesProvidedIncludingWages></CostOfServicesProvidedIncludingWages>",
      "\t\t\t\t\t<OtherExpenses></OtherExpenses>",
      "\t\t\t\t\t<Total>600.25</Total>",
      "\t\t\t\t</OtherPropertyExpenses>",
      "\t\t\t\t<NetProfitLoss>-500.25</NetProfitLoss>",
      "\t\t\t\t<OtherPropertyTaxAdjustments>",
      "\t\t\t\t\t<PrivateUseProportions></PrivateUseProportions>",
      "\t\t\t\t\t<BalancingCharges></BalancingCharges>",
      "\t\t\t\t\t<TotalTaxAdditions></TotalTaxAdditions>",
      "\t\t\t\t\t<RentARoomExemptAmount></RentARoomExemptAmount>",
      "\t\t\t\t\t<CapitalAllowances></CapitalAllowances>",
      "\t\t\t\t\t<WearAndTear></WearAndTear>",
      "\t\t\t\t\t<FurnishedHolidayLettingsLosses></FurnishedHolidayLettingsLosses>",
      "\t\t\t\t\t<TotalTaxReductions></TotalTaxReductions>",
      "\t\t\t\t</OtherPropertyTaxAdjustments>",
      "\t\t\t\t<AdjustedProfit>0</AdjustedProfit>",
      "\t\t\t\t<AdjustedLoss>500.25</AdjustedLoss>",
      "\t\t\t\t<LossBroughtForwardFromPreviousYear></LossBroughtForwardFromPreviousYear>",
      "\t\t\t\t<ProfitForYear></ProfitForYear>",
      "\t\t\t\t<LossOffsetAgainstTotalIncome></LossOffsetAgainstTotalIncome>",
      "\t\t\t\t<LossToCarryForwardToFollowingYear>500.25</LossToCarryForwardToFollowingYear>",
      "\t\t\t\t<OneEstateElectionPooledExpenses></OneEstateElectionPooledExpenses>",
      "\t\t\t\t<IncludesDetailsOfPropertyLetJointly>N</IncludesDetailsOfPropertyLetJointly>",
      "\t\t\t</OtherProperty>",
      "\t\t</LandAndPropertyForm>",
  }));
  // The page with negative and zero amounts goes through the same check as the profit page.
  ReadBack(body->Children[0]);
}

} // namespace
