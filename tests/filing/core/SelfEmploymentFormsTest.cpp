/*
 * Checks the self-employment pages of a built return. AddBusiness fills the document, the
 * fixture's Build resets the engine, finds the largest trade and adds the SA100 tree, and the
 * tests read the pages out of that tree. Two tests compare exact text, one for short and one for
 * full accounts; the others check when a page is written, which trade carries Class 4 and what the
 * user is told. Fixtures are not shared between tests, so no engine state or message passes from
 * one to the next.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A business whose short accounts make the given profit.
TBusiness& AddBusiness(TTaxDocument& d, const std::string& name, double profit) {
  TBusinessList& list = d.Income.SelfEmployment.Businesses;
  // A new document already has one blank business, which is filled first; adding at once would
  // leave a nameless item in front. The name of item 0 decides, so a call with an empty name would
  // let the next call overwrite that business.
  TBusiness& b = list[0].Details.Name.empty() ? list[0] : list.Add();
  b.Details.Name = name;
  b.Details.Description = "Joinery";
  // The turnover equals the profit only while no expenses are set. Tests that add expenses
  // afterwards are in effect passing the turnover.
  b.Income.Turnover = profit;
  return b;
}

// The two Class 4 figures of each business's page, in list order.
std::vector<std::vector<std::string>> Class4Figures(const TXMLObject& sa100) {
  // ValueOf turns a missing element into its absent marker, so it cannot pass for an empty figure
  // or for the single space some pages carry.
  std::vector<std::vector<std::string>> figures;
  for (const TXMLObject* page : PagesNamed(sa100, "SelfEmploymentForm"))
    figures.push_back({ValueOf(*page, "AdjToProfitChargeableToClass4NIC"),
                       ValueOf(*page, "Class4NationalInsuranceContributionsDue")});
  return figures;
}

TEST(SelfEmploymentForms, AbsentWithoutBusinesses) {
  TReturnFixture f;
  // The list still holds its blank first business, so the page must depend on what was entered and
  // not on the length of the list.
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("SelfEmploymentForm"), nullptr);
}

TEST(SelfEmploymentForms, ShortAccountsPage) {
  TReturnFixture f;
  TBusiness& b = AddBusiness(f.Document, "Ann's Joinery", 14000);
  // Two address lines give Line1 and Line2 and then the postcode, without empty elements for lines
  // not entered.
  b.Details.Address.Add("1 High St");
  b.Details.Address.Add("Leeds");
  b.Details.Postcode = "LS1 1AA";
  // Entered as day, month, year and filed as year, month, day: 06/04/2000 becomes 2000-04-06.
  // Dates left unset, such as the commencement, give empty elements.
  b.Details.AccountPeriodStart = "06/04/2000";
  b.Details.AccountPeriodEnd = "05/04/2001";
  b.Details.BasisPeriodStart = "06/04/2000";
  b.Details.BasisPeriodEnd = "05/04/2001";
  // The page files these 4000 together with the 500 of capital allowances below as 4500.00, so a
  // turnover of 14000 leaves a profit of 9500.00.
  b.Income.ShortAccountsExpenses = 4000;
  // Gives Y for figures including VAT and N for excluding it; left unset, as in the full accounts
  // test, the two answers swap.
  b.Income.IncludesVAT = 1;
  b.Allowance.CapAllOther = 500;
  // Both deductions are filed as one figure: 300 + 20 = 320.00.
  b.TaxableProfit.SubcontractorDeductions = 300;
  b.TaxableProfit.OtherTaxDeducted = 20;
  // Assets of 1000 + 50 = 1050 less loans of 400 give net assets of 650. The capital account is
  // worked out apart from them, 600 - 100 = 500, and its net profit stays empty instead of taking
  // the 9500 from above.
  b.Balance.Plant = 1000;
  b.Balance.CashInHand = 50;
  b.Balance.Loans = 400;
  b.Balance.BalanceAtStart = 600;
  b.Balance.Drawings = 100;
  b.Balance.AdditionalInformation.Add("Van bought in May");
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "SelfEmploymentForm");
  // PageOf records a failure but still returns null, so the test has to stop here before form is
  // used.
  ASSERT_NE(form, nullptr);
  // Comparing the whole page pins the order of the elements, the tabs for its depth below Body and
  // SA100, and the line ends. Amounts have two decimals, and those with nothing to show are empty,
  // but AllowableLoss is filed as 0.00. The apostrophe in the name must come out escaped.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<SelfEmploymentForm>",
      "\t\t\t<BusinessDetails>",
      "\t\t\t\t<NameOfBusiness>Ann&apos;s Joinery</NameOfBusiness>",
      "\t\t\t\t<DescriptionOfBusiness>Joinery</DescriptionOfBusiness>",
      "\t\t\t\t<AddressOfBusiness>",
      "\t\t\t\t\t<Line1>1 High St</Line1>",
      "\t\t\t\t\t<Line2>Leeds</Line2>",
      "\t\t\t\t\t<Postcode>LS1 1AA</Postcode>",
      "\t\t\t\t</AddressOfBusiness>",
      "\t\t\t\t<AccountingPeriodStart>2000-04-06</AccountingPeriodStart>",
      "\t\t\t\t<AccountingPeriodEnd>2001-04-05</AccountingPeriodEnd>",
      "\t\t\t\t<DetailsChanged>N</DetailsChanged>",
      "\t\t\t\t<DateOfCommencement></DateOfCommencement>",
      "\t\t\t\t<DateOfCessation></DateOfCessation>",
      "\t\t\t\t<SpecialArrangements>N</SpecialArrangements>",
      "\t\t\t\t<EnteredDetailsElsewhere>N</EnteredDetailsElsewhere>",
      "\t\t\t\t<DoNotCover>N</DoNotCover>",
      "\t\t\t\t<DateHasChanged>N</DateHasChanged>",
      "\t\t\t\t<FurtherChange>N</FurtherChange>",
      "\t\t\t</BusinessDetails>",
      "\t\t\t<CapitalAllowancesSummary>",
      "\t\t\t\t<MotorCars></MotorCars>",
      "\t\t\t\t<BalancingChargesForMotorCars></BalancingChargesForMotorCars>",
      "\t\t\t\t<OtherBusinessPlantAndMachinery></OtherBusinessPlantAndMachinery>",
      "\t\t\t\t<BalancingChargesForOtherBusinessPlantAndMachinery></BalancingChargesForOtherBusinessPlantAndMachinery>",
      "\t\t\t\t<AgriculturalOrIndustrialBuildingsAllowance></AgriculturalOrIndustrialBuildingsAllowance>",
      "\t\t\t\t<BalancingChargesForAgriculturalOrBuildingsAllowance></BalancingChargesForAgriculturalOrBuildingsAllowance>",
      "\t\t\t\t<OtherCapitalAllowancesClaimedThisYear>500.00</OtherCapitalAllowancesClaimedThisYear>",
      "\t\t\t\t<BalancingChargesForOtheCapitalAllowances></BalancingChargesForOtheCapitalAllowances>",
      "\t\t\t\t<TotalAllowances>500.00</TotalAllowances>",
      "\t\t\t\t<TotalBalancingCharges></TotalBalancingCharges>",
      "\t\t\t</CapitalAllowancesSummary>",
      "\t\t\t<TurnoverBelowLimit>",
      "\t\t\t\t<TurnoverIfBelowLimit>14000.00</TurnoverIfBelowLimit>",
      "\t\t\t\t<ExpensesAllowableForTax>4500.00</ExpensesAllowableForTax>",
      "\t\t\t\t<NetProfitOrLossForTurnoverBelowLimit>9500.00</NetProfitOrLossForTurnoverBelowLimit>",
      "\t\t\t</TurnoverBelowLimit>",
      "\t\t\t<IncomeAndExpenses>",
      "\t\t\t\t<DoFiguresIncludeVat>Y</DoFiguresIncludeVat>",
      "\t\t\t\t<DoFiguresExcludeVat>N</DoFiguresExcludeVat>",
      "\t\t\t</IncomeAndExpenses>",
      "\t\t\t<AdjustmentsToArriveAtTaxableProfitOrLoss>",
      "\t\t\t\t<BasisPeriodBegins>2000-04-06</BasisPeriodBegins>",
      "\t\t\t\t<BasisPeriodEnds>2001-04-05</BasisPeriodEnds>",
      "\t\t\t\t<ProfitFromOtherBoxes>9500.00</ProfitFromOtherBoxes>",
      "\t\t\t\t<Adjustment></Adjustment>",
      "\t\t\t\t<OverlapProfitBroughtForward></OverlapProfitBroughtForward>",
      "\t\t\t\t<ReliefUsedThisYear></ReliefUsedThisYear>",
      "\t\t\t\t<OverlapProfitCarriedForward></OverlapProfitCarriedForward>",
      "\t\t\t\t<AdjustmentForFarmersAveraging></AdjustmentForFarmersAveraging>",
      "\t\t\t\t<ChangeOfBasis></ChangeOfBasis>",
      "\t\t\t\t<NetProfitForYear>9500.00</NetProfitForYear>",
      "\t\t\t\t<AllowableLoss>0.00</AllowableLoss>",
      "\t\t\t\t<LossOffsetAgainstOtherIncome></LossOffsetAgainstOtherIncome>",
      "\t\t\t\t<LossToCarryBack></LossToCarryBack>",
      "\t\t\t\t<LossToCarryForward></LossToCarryForward>",
      "\t\t\t\t<LossesBroughtForwardFromLastYear></LossesBroughtForwardFromLastYear>",
      "\t\t\t\t<LossesUsedThisYear></LossesUsedThisYear>",
      "\t\t\t\t<TaxableProfitAfterLossesBroughtForward>9500.00</TaxableProfitAfterLossesBroughtForward>",
      "\t\t\t\t<AnyOtherBusinessIncome></AnyOtherBusinessIncome>",
      "\t\t\t\t<TotalTaxableProfitsFromThisBusiness>9500.00</TotalTaxableProfitsFromThisBusiness>",
      "\t\t\t\t<FigureProvisional>N</FigureProvisional>",
      "\t\t\t</AdjustmentsToArriveAtTaxableProfitOrLoss>",
      "\t\t\t<Class4NationalInsuranceContributions>",
      "\t\t\t\t<TickThisBoxIfExceptionOrDefermentApplies>N</TickThisBoxIfExceptionOrDefermentApplies>",
      "\t\t\t\t<AdjToProfitChargeableToClass4NIC></AdjToProfitChargeableToClass4NIC>",
      "\t\t\t\t<Class4NationalInsuranceContributionsDue>358.05</Class4NationalInsuranceContributionsDue>",
      "\t\t\t</Class4NationalInsuranceContributions>",
      "\t\t\t<SubcontractorsInTheConstructionIndustry>",
      "\t\t\t\t<DeductionsMadeByContractorsOnAccountOfTax>320.00</DeductionsMadeByContractorsOnAccountOfTax>",
      "\t\t\t</SubcontractorsInTheConstructionIndustry>",
      "\t\t\t<SummaryOfBalanceSheet>",
      "\t\t\t\t<Assets>",
      "\t\t\t\t\t<PlantMachineryAndMotorVehicles>1000.00</PlantMachineryAndMotorVehicles>",
      "\t\t\t\t\t<OtherFixedAssets></OtherFixedAssets>",
      "\t\t\t\t\t<StockAndWorkInProgress></StockAndWorkInProgress>",
      "\t\t\t\t\t<DebtorsPrepaymentsAndOtherCurrentAssets></DebtorsPrepaymentsAndOtherCurrentAssets>",
      "\t\t\t\t\t<BankBuildingSocietyBalances></BankBuildingSocietyBalances>",
      "\t\t\t\t\t<CashInHand>50.00</CashInHand>",
      "\t\t\t\t\t<TotalAssets>1050.00</TotalAssets>",
      "\t\t\t\t</Assets>",
      "\t\t\t\t<Liabilities>",
      "\t\t\t\t\t<TradeCreditorsAndAccruals></TradeCreditorsAndAccruals>",
      "\t\t\t\t\t<LoansAndOverdrawnBankAccounts>400.00</LoansAndOverdrawnBankAccounts>",
      "\t\t\t\t\t<OtherLiabilities></OtherLiabilities>",
      "\t\t\t\t\t<TotalLiabilities>400.00</TotalLiabilities>",
      "\t\t\t\t</Liabilities>",
      "\t\t\t\t<NetBusinessAssets>650.00</NetBusinessAssets>",
      "\t\t\t\t<CapitalAccount>",
      "\t\t\t\t\t<BalanceAtStartOfPeriod>600.00</BalanceAtStartOfPeriod>",
      "\t\t\t\t\t<NetProfitLoss></NetProfitLoss>",
      "\t\t\t\t\t<CapitalIntroduced></CapitalIntroduced>",
      "\t\t\t\t\t<Drawings>100.00</Drawings>",
      "\t\t\t\t\t<CapitalAccountBalanceAtEndOfPeriod>500.00</CapitalAccountBalanceAtEndOfPeriod>",
      "\t\t\t\t</CapitalAccount>",
      "\t\t\t</SummaryOfBalanceSheet>",
      "\t\t\t<AdditionalInformationSelfEmployment>",
      "\t\t\t\t<Line>Van bought in May</Line>",
      "\t\t\t</AdditionalInformationSelfEmployment>",
      "\t\t</SelfEmploymentForm>",
  }));
  // The returned elements are not needed: ReadBack itself fails the test when the text is not
  // well-formed.
  ReadBack(*form);
  // A business with a description must be built without any message to the user.
  EXPECT_TRUE(f.Prompts.Messages.empty());
}

TEST(SelfEmploymentForms, FullAccountsIncomeAndExpenses) {
  TReturnFixture f;
  // Sales of 90000 less 30000 cost of sales give a gross profit of 60000. Adding 500 of other
  // income and taking off 12000 + 800 of expenses gives the net profit of 47700.
  TBusiness& b = AddBusiness(f.Document, "Shop", 90000);
  b.Income.CostOfSalesTotal = 30000;
  // A disallowable part is filed beside its cost and does not reduce it. The parts are added back
  // afterwards: 100 + 200 = 300 turns the net profit of 47700 into 48000 for tax purposes.
  b.Income.CostOfSalesDisallowable = 100;
  b.Income.EmployeeCostsTotal = 12000;
  b.Income.OtherExpensesTotal = 800;
  b.Income.OtherExpensesDisallowable = 200;
  b.Income.OtherIncomeProfits = 500;
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "SelfEmploymentForm");
  ASSERT_NE(form, nullptr);
  // The full accounts take the place of the short section and are not written in addition to it.
  EXPECT_EQ(form->FindByName("TurnoverBelowLimit"), nullptr);
  const TXMLObject* accounts = form->FindByName("IncomeAndExpenses");
  ASSERT_NE(accounts, nullptr);
  // The disallowable parts come first as a block, then the costs themselves. TotalExpenses is
  // 12800 because the 30000 cost of sales has already been taken off in the gross profit and must
  // not count twice.
  EXPECT_EQ(accounts->AsText(), CrLfLines({
      "\t\t\t<IncomeAndExpenses>",
      "\t\t\t\t<DoFiguresIncludeVat>N</DoFiguresIncludeVat>",
      "\t\t\t\t<DoFiguresExcludeVat>Y</DoFiguresExcludeVat>",
      "\t\t\t\t<SalesBusinessIncome>90000.00</SalesBusinessIncome>",
      "\t\t\t\t<DisallowableCostOfSales>100.00</DisallowableCostOfSales>",
      "\t\t\t\t<DisallowableConstructionIndustrySubContractorCosts></DisallowableConstructionIndustrySubContractorCosts>",
      "\t\t\t\t<DisallowableOtherDirectCosts></DisallowableOtherDirectCosts>",
      "\t\t\t\t<DisallowableEmployeeCosts></DisallowableEmployeeCosts>",
      "\t\t\t\t<DisallowablePremisesCosts></DisallowablePremisesCosts>",
      "\t\t\t\t<DisallowableRepairs></DisallowableRepairs>",
      "\t\t\t\t<DisallowableGeneralAdministrativeExpenses></DisallowableGeneralAdministrativeExpenses>",
      "\t\t\t\t<DisallowableMotorExpenses></DisallowableMotorExpenses>",
      "\t\t\t\t<DisallowableTravelAndSubsistence></DisallowableTravelAndSubsistence>",
      "\t\t\t\t<DisallowableAdvertisingEtc></DisallowableAdvertisingEtc>",
      "\t\t\t\t<DisallowableLegalAndProfessionalCosts></DisallowableLegalAndProfessionalCosts>",
      "\t\t\t\t<DisallowableBadDebts></DisallowableBadDebts>",
      "\t\t\t\t<DisallowableInterest></DisallowableInterest>",
      "\t\t\t\t<DisallowableOtherFinanceCharges></DisallowableOtherFinanceCharges>",
      "\t\t\t\t<DisallowableDepreciationEtc></DisallowableDepreciationEtc>",
      "\t\t\t\t<DisallowableOtherExpenses>200.00</DisallowableOtherExpenses>",
      "\t\t\t\t<CostOfSales>30000.00</CostOfSales>",
      "\t\t\t\t<ConstructionIndustrySubContractorCosts></ConstructionIndustrySubContractorCosts>",
      "\t\t\t\t<OtherDirectCosts></OtherDirectCosts>",
      "\t\t\t\t<GrossProfitLoss>60000.00</GrossProfitLoss>",
      "\t\t\t\t<OtherIncomeProfits>500.00</OtherIncomeProfits>",
      "\t\t\t\t<EmployeeCosts>12000.00</EmployeeCosts>",
      "\t\t\t\t<PremisesCosts></PremisesCosts>",
      "\t\t\t\t<Repairs></Repairs>",
      "\t\t\t\t<GeneralAdministrativeExpenses></GeneralAdministrativeExpenses>",
      "\t\t\t\t<MotorExpenses></MotorExpenses>",
      "\t\t\t\t<TravelAndSubsistence></TravelAndSubsistence>",
      "\t\t\t\t<AdvertisingEtc></AdvertisingEtc>",
      "\t\t\t\t<LegalAndProfessionalCosts></LegalAndProfessionalCosts>",
      "\t\t\t\t<BadDebts></BadDebts>",
      "\t\t\t\t<Interest></Interest>",
      "\t\t\t\t<OtherFinanceCharges></OtherFinanceCharges>",
      "\t\t\t\t<DepreciationEtc></DepreciationEtc>",
      "\t\t\t\t<OtherExpenses>800.00</OtherExpenses>",
      "\t\t\t\t<TotalExpenses>12800.00</TotalExpenses>",
      "\t\t\t\t<NetProfitOrLossForTurnoverAboveLimit>47700.00</NetProfitOrLossForTurnoverAboveLimit>",
      "\t\t\t</IncomeAndExpenses>",
  }));
  const TXMLObject* adjustments = form->FindByName("TaxAdjustmentsToNetProfitOrLoss");
  ASSERT_NE(adjustments, nullptr);
  // With nothing entered for the two amounts before it, the second total is empty and not 0.00.
  EXPECT_EQ(adjustments->AsText(), CrLfLines({
      "\t\t\t<TaxAdjustmentsToNetProfitOrLoss>",
      "\t\t\t\t<DisallowableExpenses>300.00</DisallowableExpenses>",
      "\t\t\t\t<PersonalUse></PersonalUse>",
      "\t\t\t\t<BalancingCharge></BalancingCharge>",
      "\t\t\t\t<TotalAdditionsToNetProfitA>300.00</TotalAdditionsToNetProfitA>",
      "\t\t\t\t<CapitalAllowances></CapitalAllowances>",
      "\t\t\t\t<DeductionsFromNetProfit></DeductionsFromNetProfit>",
      "\t\t\t\t<TotalAdditionsToNetProfitB></TotalAdditionsToNetProfitB>",
      "\t\t\t\t<NetProfitLossForTaxPurposes>48000.00</NetProfitLossForTaxPurposes>",
      "\t\t\t</TaxAdjustmentsToNetProfitOrLoss>",
  }));
  ReadBack(*form);
}

// FindLargestTrade picks one trade from businesses and partnerships together, and only that one
// may carry Class 4. The other pages hold a single space in both figures, while the chosen page
// has an empty adjustment and the amount due, so a space and an empty text must not be confused
// here.
TEST(SelfEmploymentForms, OnlyTheLargestTradeCarriesClass4) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<std::string, double>> Businesses;
    // The share of one partnership's profits; 0 leaves the partnership out of the case.
    double PartnershipProfit;
    std::vector<std::vector<std::string>> Figures;
  };
  // The two businesses named Cafe show that the largest trade is told apart by more than its name:
  // 30000 gets the amount and 9000 does not. In the last case the partnership's 40000 beats 9000,
  // so no business page shows an amount.
  const std::vector<TCase> cases = {
      {"second business larger", {{"Bakery", 9000}, {"Cafe", 30000}}, 0,
       {{" ", " "}, {"", "1640.45"}}},
      {"businesses named alike", {{"Cafe", 30000}, {"Cafe", 9000}}, 0,
       {{"", "1640.45"}, {" ", " "}}},
      {"a partnership larger", {{"Cafe", 9000}}, 40000, {{" ", " "}}},
  };
  for (const TCase& c : cases) {
    // A new fixture for each case keeps the businesses of the case before out of the list.
    TReturnFixture f;
    for (const auto& [name, profit] : c.Businesses) AddBusiness(f.Document, name, profit);
    if (c.PartnershipProfit > 0) {
      TIndPartner& p = f.Document.Income.Partnerships[0];
      p.PartnershipName = "Smith & Co";
      p.ShareOfProfits = c.PartnershipProfit;
    }
    const auto body = f.Build();
    // The figures are compared in list order, so the right amount on the wrong page fails too.
    EXPECT_EQ(Class4Figures(body->Children[0]), c.Figures) << c.Name;
  }
}

TEST(SelfEmploymentForms, BlankDescriptionIsToldOnceAndStillFiled) {
  TReturnFixture f;
  // Three spaces are not an empty text, so the check has to see through blanks. Cafe keeps the
  // description that AddBusiness gave it and must cause no message.
  AddBusiness(f.Document, "Bakery", 9000).Details.Description = "   ";
  AddBusiness(f.Document, "Cafe", 9000);
  const auto body = f.Build();
  // Comparing the whole list proves that there is exactly one message and that it names the
  // business concerned.
  EXPECT_EQ(f.Prompts.Messages,
            std::vector<std::string>{
                "To file correctly you will have to enter a description for the business Bakery"});
  const auto pages = PagesNamed(body->Children[0], "SelfEmploymentForm");
  // The message does not hold back the page: both businesses are filed. The count is asserted
  // before the pages are indexed.
  ASSERT_EQ(pages.size(), 2u);
  // The description goes out as it was entered, neither trimmed nor replaced.
  EXPECT_EQ(ValueOf(*pages[0], "DescriptionOfBusiness"), "   ");
}

} // namespace
