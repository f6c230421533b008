#include "BusinessRecords.h"

#include "platform/core/FixedText.h"
#include "platform/core/Format.h"

namespace {

// Below this turnover only the one total of expenses is asked for.
constexpr double ShortAccountsLimit = 15000;

// An amount right-aligned in 12 places; a longer one widens the column.
std::string Column(double amount) {
  return Format("%12s", MoneyToStr(amount));
}

}  // namespace

void TBusinessDetails::Clear() {
  Tag = "[Business Details]";
  for (std::string* text : {&Name, &Postcode, &Description, &AccountPeriodStart, &AccountPeriodEnd,
                            &BasisPeriodStart, &BasisPeriodEnd, &Commenced, &Ceased})
    text->clear();
  Address.Clear();
  AdditionalInformation.Clear();
  AccountsDontCover = DetailsChanged = FullDetailsNotRequired = AntiAvoidanceApplied = 0;
  AccountingDateChanged = SecondDateChange = FiguresProvisional = SpecialRulesApply = 0;
}

void TBusinessDetails::Report(TReport& out) const {
  out.Heading("BUSINESS DETAILS", '-');
  out.Line();
  out.Line("Name         : " + Name);
  out.Block("Address      : ", Address, 15);
  out.Line("Postcode     : " + Postcode);
  out.Line("Description  : " + Description);
  out.Line();
  out.Line("Start of accounting period : " + AccountPeriodStart);
  out.Line("End of accounting period   : " + AccountPeriodEnd);
  out.Line("Start of income tax period : " + BasisPeriodStart);
  out.Line("End of income tax period   : " + BasisPeriodEnd);
  out.Line("Business commenced         : " + Commenced);
  out.Line("Business ceased            : " + Ceased);
  out.Flag(FullDetailsNotRequired, "Not required to give full details");
  out.Flag(DetailsChanged, "Business details have changed");
  out.Flag(AccountsDontCover, "Accounts do not run from last accounting date");
  out.Flag(AntiAvoidanceApplied,
           "I have applied anti-avoidance rules in calculating overlap relief");
  out.Flag(AccountingDateChanged, "The accounting date has changed");
  out.Flag(SecondDateChange, "This is a second or further change of accounting date");
  out.Flag(FiguresProvisional, "Some or all figures are provisional");
  out.Flag(SpecialRulesApply, "Special rules for certain trades apply");
  out.Line();
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}

void TBusinessIncome::Clear() {
  Tag = "[Business Income]";
  Turnover = ShortAccountsExpenses = TaxAlreadyPaid = 0;
  IncludesVAT = ExcludesVAT = 0;
  ClearExpenses();
  OtherIncomeProfits = Reserved1 = Reserved2 = 0;
}

void TBusinessIncome::Report(TReport& out) const {
  out.Heading("BUSINESS INCOME", '-');
  out.Line();
  out.Heading("TURNOVER", '-');
  out.Line(IncludesVAT == 1 ? "Figures include VAT" : "Figures exclude VAT");
  out.Money("Turnover                  : ", Turnover);
  out.Money("Tax already paid          : ", TaxAlreadyPaid);
  out.Line("Expenses");
  // "\243" is the pound sign in Windows-1252.
  out.Money("(where turnover < \24315000) : ", ShortAccountsExpenses);
  if (Turnover >= ShortAccountsLimit) {
    out.Line();
    out.Line("                                           Disallowable  Total");
    out.Line("                                           expenses      expenses");
    out.Line("                                           ------------  ------------");
    for (const auto& category : ExpenseCategories)
      out.Line(category.BusinessLabel + Column(this->*category.Disallowable) + "  " +
               Column(this->*category.Total));
  }
  out.Line();
}

void TBusinessAllowance::Clear() {
  Tag = "[Business Allowance]";
  Reserved1 = Reserved2 = GoodsForPersonalUse = Reserved3 = DeductionsFromNetProfit = 0;
  Reserved4 = 0;
  ClearAllowances();
  TotalCapitalAllowances = TotalBalancingCharges = 0;
  BasisPeriodAdjustment = FarmersAveragingAdjustment = Reserved5 = 0;
  ReservedDate1.clear();
  ReservedDate2.clear();
  Reserved6 = Reserved7 = Reserved8 = Reserved9 = 0;
  OverlapProfitBroughtForward = OverlapReliefUsed = CashAccountingAdjustment = 0;
}

void TBusinessAllowance::Report(TReport& out) const {
  out.Heading("BUSINESS ALLOWANCES AND ADJUSTMENTS", '-');
  out.Line();
  out.Heading("Capital Allowances", '-');
  out.Line("                                                Capital       Balancing");
  out.Line("                                                allowances    charges");
  out.Line("                                                ------------  ---------");
  for (const auto& kind : AssetKinds)
    out.Line(kind.BusinessLabel + Column(this->*kind.Allowance) + " " + Column(this->*kind.Charge));
  out.Line();
  out.Line();
  out.Heading("Adjustments", '-');
  out.Money("Adjustment to arrive at profit or loss for this basis period: ",
            BasisPeriodAdjustment);
  out.Money("Adjustment for farmer's averaging                          : ",
            FarmersAveragingAdjustment);
  out.Money("Adjustment on transition from 'cash' accounting           : ",
            CashAccountingAdjustment);
  out.Money("Overlap profit brought forward                              : ",
            OverlapProfitBroughtForward);
  out.Money("Overlap relief used this year                               : ", OverlapReliefUsed);
  out.Line();
  out.Line();
}

void TBusinessLosses::Clear() {
  Tag = "[Business Losses]";
  Reserved1 = LossOffset = LossCarryBack = LossCarryForward = LossesBroughtForward = 0;
  Reserved2 = 0;
}

void TBusinessNI::Clear() {
  Tag = "[Business NIC]";
  Class4Exception = 0;
  Reserved1 = Reserved2 = 0;
  NICLossesFromOtherBusinesses = NICOtherAdjustments = NICAdjustmentsBroughtForward = 0;
}

void TBusinessTaxableProfit::Clear() {
  Tag = "[Business Taxable Profit]";
  Reserved1 = AnyOtherIncome = SubcontractorDeductions = OtherTaxDeducted = 0;
}

void TBusinessBalance::Clear() {
  Tag = "[Business Balance Sheet]";
  ClearBalanceSheet();
  AdditionalInformation.Clear();
}
