#include "SelfEmploymentForms.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FilingPrompts.h"
#include "filing/core/FreeText.h"
#include "filing/core/PersonalText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"

#include <cstddef>
#include <iterator>

namespace {

// The sixteen expense lines in stored order: the disallowable part's element,
// then the total's.
struct TExpenseNames {
  const char* Disallowable;
  const char* Total;
};

constexpr TExpenseNames ExpenseNames[] = {
    {"DisallowableCostOfSales", "CostOfSales"},
    {"DisallowableConstructionIndustrySubContractorCosts", "ConstructionIndustrySubContractorCosts"},
    {"DisallowableOtherDirectCosts", "OtherDirectCosts"},
    {"DisallowableEmployeeCosts", "EmployeeCosts"},
    {"DisallowablePremisesCosts", "PremisesCosts"},
    {"DisallowableRepairs", "Repairs"},
    {"DisallowableGeneralAdministrativeExpenses", "GeneralAdministrativeExpenses"},
    {"DisallowableMotorExpenses", "MotorExpenses"},
    {"DisallowableTravelAndSubsistence", "TravelAndSubsistence"},
    {"DisallowableAdvertisingEtc", "AdvertisingEtc"},
    {"DisallowableLegalAndProfessionalCosts", "LegalAndProfessionalCosts"},
    {"DisallowableBadDebts", "BadDebts"},
    {"DisallowableInterest", "Interest"},
    {"DisallowableOtherFinanceCharges", "OtherFinanceCharges"},
    {"DisallowableDepreciationEtc", "DepreciationEtc"},
    {"DisallowableOtherExpenses", "OtherExpenses"},
};
static_assert(std::size(ExpenseNames) == std::size(ExpenseCategories));

constexpr const char* DescriptionMessage =
    "To file correctly you will have to enter a description for the business ";

void AddBusinessDetails(TXMLObject& form, const TBusinessDetails& d) {
  TXMLObject& g = form.AddChild("BusinessDetails");
  g.AddValue("NameOfBusiness", d.Name);
  g.AddValue("DescriptionOfBusiness", d.Description);
  TXMLObject& address = g.AddChild("AddressOfBusiness");
  AddAddressLines(address, d.Address);
  address.AddValue("Postcode", d.Postcode);
  g.AddValue("AccountingPeriodStart", XmlDateText(d.AccountPeriodStart));
  g.AddValue("AccountingPeriodEnd", XmlDateText(d.AccountPeriodEnd));
  g.AddValue("DetailsChanged", IntToYN(d.DetailsChanged));
  g.AddValue("DateOfCommencement", XmlDateText(d.Commenced));
  g.AddValue("DateOfCessation", XmlDateText(d.Ceased));
  g.AddValue("SpecialArrangements", IntToYN(d.SpecialRulesApply));
  g.AddValue("EnteredDetailsElsewhere", IntToYN(d.FullDetailsNotRequired));
  g.AddValue("DoNotCover", IntToYN(d.AccountsDontCover));
  g.AddValue("DateHasChanged", IntToYN(d.AccountingDateChanged));
  g.AddValue("FurtherChange", IntToYN(d.SecondDateChange));
}

void AddCapitalAllowances(TXMLObject& form, const TBusiness& b, TFiscora& e) {
  const TBusinessAllowance& a = b.Allowance;
  AddAmountGroup(form, "CapitalAllowancesSummary",
                 {{"MotorCars", a.CapAllMotorCars},
                  {"BalancingChargesForMotorCars", a.BalChaMotorCars},
                  {"OtherBusinessPlantAndMachinery", a.CapAllOtherPlant},
                  {"BalancingChargesForOtherBusinessPlantAndMachinery", a.BalChaOtherPlant},
                  {"AgriculturalOrIndustrialBuildingsAllowance", a.CapAllAgriculture},
                  {"BalancingChargesForAgriculturalOrBuildingsAllowance", a.BalChaAgriculture},
                  {"OtherCapitalAllowancesClaimedThisYear", a.CapAllOther},
                  {"BalancingChargesForOtheCapitalAllowances", a.BalChaOther},
                  {"TotalAllowances", e.CAPITAL().TotalCapitalAllowances(b)},
                  {"TotalBalancingCharges", e.CAPITAL().TotalBalancingCharges(b)}});
}

TXMLObject& AddVatAnswers(TXMLObject& form, const TBusinessIncome& income) {
  TXMLObject& g = form.AddChild("IncomeAndExpenses");
  const bool includes = income.IncludesVAT == 1;
  g.AddValue("DoFiguresIncludeVat", BoolToYN(includes));
  g.AddValue("DoFiguresExcludeVat", BoolToYN(!includes));
  return g;
}

void AddFullAccounts(TXMLObject& form, const TBusiness& b, TFiscora& e) {
  TTURNOVER& t = e.TURNOVER();
  TXMLObject& g = AddVatAnswers(form, b.Income);
  AddAmounts(g, {{"SalesBusinessIncome", t.SalesBusinessIncome(b)}});
  for (std::size_t i = 0; i < std::size(ExpenseNames); ++i)
    g.AddValue(ExpenseNames[i].Disallowable,
               AmountTextOrBlank(b.Income.*ExpenseCategories[i].Disallowable));
  for (std::size_t i = 0; i < std::size(ExpenseNames); ++i) {
    if (i == DirectCostCategories)
      AddAmounts(g, {{"GrossProfitLoss", t.GrossProfit(b)},
                     {"OtherIncomeProfits", t.OtherBusinessIncome(b)}});
    g.AddValue(ExpenseNames[i].Total, AmountTextOrBlank(b.Income.*ExpenseCategories[i].Total));
  }
  AddAmounts(g, {{"TotalExpenses", e.BUSEXP().TotalExpenses(b)},
                 {"NetProfitOrLossForTurnoverAboveLimit", t.NetProfitAboveLimit(b)}});
  AddAmountGroup(form, "TaxAdjustmentsToNetProfitOrLoss",
                 {{"DisallowableExpenses", e.BUSEXP().TotalDisallowableExpenses(b)},
                  {"PersonalUse", t.GoodsForPersonalUse(b)},
                  {"BalancingCharge", e.CAPITAL().TotalBalancingCharges(b)},
                  {"TotalAdditionsToNetProfitA", t.TotalAdditionsToNetProfit(b)},
                  {"CapitalAllowances", e.CAPITAL().TotalCapitalAllowances(b)},
                  {"DeductionsFromNetProfit", t.DeductionsFromNetProfit(b)},
                  {"TotalAdditionsToNetProfitB", t.TotalDeductionsFromNetProfit(b)},
                  {"NetProfitLossForTaxPurposes", t.NetProfitForTaxPurposes(b)}});
}

void AddShortAccounts(TXMLObject& form, const TBusiness& b, TFiscora& e) {
  TTURNOVER& t = e.TURNOVER();
  AddAmountGroup(form, "TurnoverBelowLimit",
                 {{"TurnoverIfBelowLimit", t.TurnoverBelowLimit(b)},
                  {"ExpensesAllowableForTax", t.ExpensesAllowableBelowLimit(b)},
                  {"NetProfitOrLossForTurnoverBelowLimit", t.NetProfitBelowLimit(b)}});
  AddVatAnswers(form, b.Income);
}

void AddAdjustments(TXMLObject& form, const TBusiness& b, TFiscora& e) {
  TSELF& s = e.SELF();
  const TBusinessLosses& l = b.Losses;
  TXMLObject& g = form.AddChild("AdjustmentsToArriveAtTaxableProfitOrLoss");
  g.AddValue("BasisPeriodBegins", XmlDateText(b.Details.BasisPeriodStart));
  g.AddValue("BasisPeriodEnds", XmlDateText(b.Details.BasisPeriodEnd));
  AddAmounts(g, {{"ProfitFromOtherBoxes", s.ProfitFromOtherBoxes(b)},
                 {"Adjustment", s.BasisPeriodAdjustment(b)},
                 {"OverlapProfitBroughtForward", s.OverlapBroughtForward(b)},
                 {"ReliefUsedThisYear", s.OverlapUsed(b)},
                 {"OverlapProfitCarriedForward", s.OverlapCarriedForward(b)},
                 {"AdjustmentForFarmersAveraging", s.FarmersAveragingAdjustment(b)},
                 {"ChangeOfBasis", s.ChangeOfBasisAdjustment(b)}});
  g.AddValue("NetProfitForYear", AmountText(s.NetProfit(b)));
  g.AddValue("AllowableLoss", AmountText(s.AllowableLoss(b)));
  AddAmounts(g, {{"LossOffsetAgainstOtherIncome", l.LossOffset},
                 {"LossToCarryBack", l.LossCarryBack},
                 {"LossToCarryForward", l.LossCarryForward},
                 {"LossesBroughtForwardFromLastYear", l.LossesBroughtForward},
                 {"LossesUsedThisYear", s.LossesBroughtForwardUsed(b)},
                 {"TaxableProfitAfterLossesBroughtForward", s.TaxableProfitAfterLosses(b)},
                 {"AnyOtherBusinessIncome", s.AnyOtherBusinessIncome(b)},
                 {"TotalTaxableProfitsFromThisBusiness", s.TotalTaxableProfits(b)}});
  g.AddValue("FigureProvisional", IntToYN(b.Details.FiguresProvisional));
}

// Only the largest trade carries the Class 4 figures. It is found by its
// position: two businesses of one name must not both carry them.
void AddClass4(TXMLObject& form, const TBusiness& b, int position, TFiscora& e) {
  TNICS& n = e.NICS();
  TXMLObject& g = form.AddChild("Class4NationalInsuranceContributions");
  g.AddValue("TickThisBoxIfExceptionOrDefermentApplies",
             BoolToYN(b.NI.Class4Exception == 1 || n.Class4AgeExempt()));
  if (!LargestTrade.IsPartnership && LargestTrade.ItemIndex == position) {
    AddAmounts(g, {{"AdjToProfitChargeableToClass4NIC", n.Class4ProfitAdjustments()},
                   {"Class4NationalInsuranceContributionsDue", n.Class4NicDue()}});
  } else {
    g.AddValue("AdjToProfitChargeableToClass4NIC", " ");
    g.AddValue("Class4NationalInsuranceContributionsDue", " ");
  }
}

void AddBalanceSheet(TXMLObject& form, const TBusinessBalance& b) {
  const double assets =
      b.Plant + b.OtherFixedAssets + b.WorkInProgress + b.Debtors + b.BankBalance + b.CashInHand;
  const double liabilities = b.TradeCreditors + b.Loans + b.OtherLiabilities;
  TXMLObject& g = form.AddChild("SummaryOfBalanceSheet");
  AddAmountGroup(g, "Assets",
                 {{"PlantMachineryAndMotorVehicles", b.Plant},
                  {"OtherFixedAssets", b.OtherFixedAssets},
                  {"StockAndWorkInProgress", b.WorkInProgress},
                  {"DebtorsPrepaymentsAndOtherCurrentAssets", b.Debtors},
                  {"BankBuildingSocietyBalances", b.BankBalance},
                  {"CashInHand", b.CashInHand},
                  {"TotalAssets", assets}});
  AddAmountGroup(g, "Liabilities",
                 {{"TradeCreditorsAndAccruals", b.TradeCreditors},
                  {"LoansAndOverdrawnBankAccounts", b.Loans},
                  {"OtherLiabilities", b.OtherLiabilities},
                  {"TotalLiabilities", liabilities}});
  AddAmounts(g, {{"NetBusinessAssets", assets - liabilities}});
  AddAmountGroup(g, "CapitalAccount",
                 {{"BalanceAtStartOfPeriod", b.BalanceAtStart},
                  {"NetProfitLoss", b.NetProfitLoss},
                  {"CapitalIntroduced", b.CapitalIntroduced},
                  {"Drawings", b.Drawings},
                  {"CapitalAccountBalanceAtEndOfPeriod",
                   b.BalanceAtStart + b.NetProfitLoss + b.CapitalIntroduced - b.Drawings}});
}

void AddBusiness(TXMLObject& sa100, const TBusiness& b, int position, TFiscora& e) {
  TXMLObject& form = sa100.AddChild("SelfEmploymentForm");
  AddBusinessDetails(form, b.Details);
  AddCapitalAllowances(form, b, e);
  if (e.BUSEXP().TotalItemisedExpenses(b) > 0)
    AddFullAccounts(form, b, e);
  else
    AddShortAccounts(form, b, e);
  AddAdjustments(form, b, e);
  AddClass4(form, b, position, e);
  AddAmounts(form.AddChild("SubcontractorsInTheConstructionIndustry"),
             {{"DeductionsMadeByContractorsOnAccountOfTax",
               b.TaxableProfit.SubcontractorDeductions + b.TaxableProfit.OtherTaxDeducted}});
  AddBalanceSheet(form, b.Balance);
  AddFreeTextLines(form.AddChild("AdditionalInformationSelfEmployment"),
                   b.Balance.AdditionalInformation);
}

} // namespace

void AddSelfEmploymentForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine,
                            TFilingPrompts& prompts) {
  if (!engine.SelfEmployment()) return;
  const TBusinessList& businesses = document.Income.SelfEmployment.Businesses;
  for (int i = 0; i < businesses.Count(); ++i) {
    const TBusiness& b = businesses[i];
    if (StripChars(b.Details.Description, " ").empty())
      prompts.ShowMessage(DescriptionMessage + b.Details.Name);
    AddBusiness(sa100, b, i, engine);
  }
}
