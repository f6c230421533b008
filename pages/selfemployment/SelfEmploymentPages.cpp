#include "SelfEmploymentPages.h"

#include "model/TTaxDocument.h"
#include "pages/minicalc/TfListTotaller.h"
#include "TradingAccounts.h"
#include "shell/TItemSelector.h"

namespace {

TBusinessList& Businesses(TTaxDocument& d) {
  return d.Income.SelfEmployment.Businesses;
}
TBusiness& Business(TTaxDocument& d) {
  return Businesses(d).Current();
}
TBusinessDetails& Details(TTaxDocument& d) {
  return Business(d).Details;
}
TBusinessIncome& Income(TTaxDocument& d) {
  return Business(d).Income;
}
TBusinessAllowance& Allowance(TTaxDocument& d) {
  return Business(d).Allowance;
}
TBusinessNI& NI(TTaxDocument& d) {
  return Business(d).NI;
}
TBusinessLosses& Losses(TTaxDocument& d) {
  return Business(d).Losses;
}
TBusinessTaxableProfit& TaxableProfit(TTaxDocument& d) {
  return Business(d).TaxableProfit;
}
TBusinessBalance& Balance(TTaxDocument& d) {
  return Business(d).Balance;
}

const TListBar BusinessBar{"cbBusinessName",
                           "Business name",
                           "",
                           "vrAddEvent",
                           "Click here to add another business",
                           "vrDeleteEvent",
                           "Click here to delete this business",
                           "business",
                           "name"};

const char* const AccountingPeriod = "ACCOUNTING PERIOD";
const char* const BasisPeriod = "INCOME TAX BASIS PERIOD";

// clang-format off
const TBinding<TBusinessDetails> DetailsBindings[] = {
  {"edSelfDescription",           TKind::Text, "Description", "", "", &TBusinessDetails::Description},
  {"moSelfAddress",               TKind::Memo, "Business address", "Business address excluding postcode", "", &TBusinessDetails::Address},
  {"edSelfPostcode",              TKind::Text, "Postcode", "", "", &TBusinessDetails::Postcode, {.Width = 110, .UpperCase = true}},
  {"ovcpfSelfAccountPeriodStart", TKind::Date, "Start", "", AccountingPeriod, &TBusinessDetails::AccountPeriodStart},
  {"ovcpfSelfAccountPeriodEnd",   TKind::Date, "End", "", AccountingPeriod, &TBusinessDetails::AccountPeriodEnd},
  {"ovcpfSelfBasisPeriodStart",   TKind::Date, "Start", "", BasisPeriod, &TBusinessDetails::BasisPeriodStart},
  {"ovcpfSelfBasisPeriodEnd",     TKind::Date, "End", "", BasisPeriod, &TBusinessDetails::BasisPeriodEnd},
  {"ovcpfSelfCommenced",          TKind::Date, "Date business commenced if after 5 April 1998", "", "", &TBusinessDetails::Commenced},
  {"ovcpfSelfCeased",             TKind::Date, "Date business ceased if before 6 April 2001", "", "", &TBusinessDetails::Ceased},
  {"vcbFullDetailsNotRequired",   TKind::Flag, "Click if not required to give full details", "", "", &TBusinessDetails::FullDetailsNotRequired},
  {"vcbSelfDetailsChanged",       TKind::Flag, "Click if business name or description have changed", "", "", &TBusinessDetails::DetailsChanged},
  {"vcbAccountsDontCover",        TKind::Flag, "Click if accounts do not run from last accounting date", "", "", &TBusinessDetails::AccountsDontCover},
  {"vcbAccountingDateChanged",    TKind::Flag, "Click if your accounting date has changed", "", "", &TBusinessDetails::AccountingDateChanged},
  {"vcbSecondDateChange",         TKind::Flag, "Click if this is a second or further change of accounting date", "", "", &TBusinessDetails::SecondDateChange},
  {"vcbAnyFiguresProvisional",    TKind::Flag, "Click if the taxable profits you are declaring are provisional", "", "", &TBusinessDetails::FiguresProvisional},
  {"vcbSpecialRulesApply",        TKind::Flag, "Click if special rules for certain trades apply", "", "", &TBusinessDetails::SpecialRulesApply},
};

const TBinding<TBusinessNI> DefermentBindings[] = {
  {"vcbDefermentApplies", TKind::Flag, "Click if Class 4 NIC exception or deferment applies and you are under state pension age", "", "", &TBusinessNI::Class4Exception},
};

const TBinding<TBusinessDetails> DetailsInfo[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about this business", "", &TBusinessDetails::AdditionalInformation},
};

const TBinding<TBusinessIncome> TurnoverBindings[] = {
  {"ovcnTurnover",     TKind::Money, "Turnover", "", "", &TBusinessIncome::Turnover},
};

const TBinding<TBusinessAllowance> GoodsBindings[] = {
  {"ovcnGoodsEtc", TKind::Money, "Goods taken for personal use and other adjustments which increase profits", "", LargeTurnover, &TBusinessAllowance::GoodsForPersonalUse},
};
const TBinding<TBusinessIncome> OtherProfitBindings[] = {
  {"ovcnOtherIncomeProfits", TKind::Money, "Other income/profits", "", LargeTurnover, &TBusinessIncome::OtherIncomeProfits},
};
const TBinding<TBusinessAllowance> DeductionBindings[] = {
  {"ovcnDeductions", TKind::Money, "Deductions from net profit (other than expenses)", "", LargeTurnover, &TBusinessAllowance::DeductionsFromNetProfit},
};

const TBinding<TBusinessAllowance> AdjustmentBindings[] = {
  {"ovcnAdjustmentProfitLoss", TKind::Money, "Adjustment to arrive at profit or loss for this basis period", "", "", &TBusinessAllowance::BasisPeriodAdjustment, {.Rule = &AdjustmentRule}},
  {"ovcnAdjustmentFarmers",    TKind::Money, "Adjustment for farmers' averaging ", "", "", &TBusinessAllowance::FarmersAveragingAdjustment, {.Rule = &AdjustmentRule}},
  {"ovcnOverlapProfitBF",      TKind::Money, "Overlap profit brought forward", "", "", &TBusinessAllowance::OverlapProfitBroughtForward},
  {"ovcnOverlapReliefUsed",    TKind::Money, "Overlap relief used this year", "", "", &TBusinessAllowance::OverlapReliefUsed},
  {"ovcnAdjustmentForTransitionFromCashAccounting", TKind::Money, "Adjustment on transition from cash accounting",
   "A negative adjustment goes on the expenses screen", "", &TBusinessAllowance::CashAccountingAdjustment},
};

const char* const Class4 = "ADJUSTMENTS TO PROFITS FOR CLASS 4 NIC PURPOSES";

const TBinding<TBusinessNI> Class4Bindings[] = {
  {"ovcnCYLossesFromOtherBusinesses", TKind::Money, "2000-01 losses from other businesses", "", Class4, &TBusinessNI::NICLossesFromOtherBusinesses},
  {"ovcnCYOtherAdjustments",          TKind::Money, "Other 2000-01 adjustments", "", Class4, &TBusinessNI::NICOtherAdjustments},
  {"ovcnAdjustmentsBroughtForward",   TKind::Money, "Losses and adjustments brought forward", "", Class4, &TBusinessNI::NICAdjustmentsBroughtForward},
};

const TBinding<TBusinessLosses> LossBindings[] = {
  {"ovcnLossOffset",         TKind::Money, "Loss offset against other income for 2000-2001", "", "", &TBusinessLosses::LossOffset},
  {"ovcnLossCarryBack",      TKind::Money, "Loss to carry back", "", "", &TBusinessLosses::LossCarryBack},
  {"ovcnLossCarryForward",   TKind::Money, "Loss to carry forward", "", "", &TBusinessLosses::LossCarryForward},
  {"ovcnLossBroughtForward", TKind::Money, "Losses brought forward from earlier years", "", "", &TBusinessLosses::LossesBroughtForward},
};

const TBinding<TBusinessTaxableProfit> OtherIncomeBindings[] = {
  {"ovcnAnyOtherIncome",      TKind::Money, "Any other business income (for example business start-up allowance, etc)", "", "", &TBusinessTaxableProfit::AnyOtherIncome},
  {"ovcnSubcontractors",      TKind::Money, "Deductions made by contractors on account of tax", "", "", &TBusinessTaxableProfit::SubcontractorDeductions},
  {"ovcnAnyOtherTaxDeducted", TKind::Money, "Any other tax deducted from trading income", "", "", &TBusinessTaxableProfit::OtherTaxDeducted},
};

const TMiniCalcButton SubcontractorButton[] = {
  {"vrMCSubcontractors", "Click here to total up your C1S25 deductions", "ovcnSubcontractors", "TfMCSESubcontractors"},
};

const TBinding<TBusinessBalance> BalanceInfo[] = {
  {"vrAddInfo",            TKind::AddInfo, "", "Click here to type in any additional information about the balance sheet", "", &TBusinessBalance::AdditionalInformation},
};
// clang-format on

constexpr char CapitalAccount[] = "CAPITAL ACCOUNT";
constexpr char MotorCars[] = "Motor cars";

const TSelectorBar BusinessSelector{"cbBusiness", "Business name",
                                    "Choose the business whose figures this page shows", false};

} // namespace

namespace {

std::string& BusinessName(TBusiness& b) {
  return b.Details.Name;
}

// Every page but the list page shows the business chosen here; only the
// turnover page marks the document when another is chosen.
void SelectBusiness(TfEntryForm& page, bool marks) {
  TSelectorBar bar = BusinessSelector;
  bar.MarksOnSwitch = marks;
  page.AddPart<TItemSelectorOf<TBusiness>>(bar, Businesses, BusinessName);
}

TExpenseTable& Expenses(TTaxDocument& d) {
  return Income(d);
}
TCapitalAllowances& Allowances(TTaxDocument& d) {
  return Allowance(d);
}
TBalanceSheet& Sheet(TTaxDocument& d) {
  return Balance(d);
}

} // namespace

TfSEBusinessDetails::TfSEBusinessDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSEBusinessDetails");
  AddPart<TListPartOf<TBusiness>>(BusinessBar, Businesses, BusinessName);
  Bind(DetailsBindings, Details);
  Bind(DefermentBindings, NI);
  Bind(DetailsInfo, Details);
}

TfSETurnover::TfSETurnover(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTurnoverPage(doc, host, parent) {
  setObjectName("TfSETurnover");
  SelectBusiness(*this, true);
  Bind(TurnoverBindings, Income);
  BindVATChoice<TBusinessIncome, &TBusinessIncome::IncludesVAT, &TBusinessIncome::ExcludesVAT,
                NoGroup>(Income);
  Bind(GoodsBindings, Allowance);
  Bind(OtherProfitBindings, Income);
  Bind(DeductionBindings, Allowance);
}

TfSEExpenses::TfSEExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSEExpenses");
  SelectBusiness(*this, false);
  Bind(ExpenseTotalBindings<TBusinessIncome, &TBusinessIncome::ShortAccountsExpenses>, Income);
  AddPart<TFixedGridPartOf<TExpenseTable>>("gridBusinessExpenses", ExpenseColumns(""),
                                           ExpenseRows(), Expenses);
}

TfSECapAllow::TfSECapAllow(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSECapAllow");
  SelectBusiness(*this, false);
  Bind(CapitalAllowanceBindings<MotorCars>, Allowances);
}

void TfSECapAllow::Stored() {
  TBusinessAllowance& a = Allowance(Doc);
  a.TotalCapitalAllowances =
      a.CapAllMotorCars + a.CapAllOtherPlant + a.CapAllAgriculture + a.CapAllOther;
  a.TotalBalancingCharges =
      a.BalChaMotorCars + a.BalChaOtherPlant + a.BalChaAgriculture + a.BalChaOther;
}

TfSEAdProfitLoss::TfSEAdProfitLoss(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSEAdProfitLoss");
  SelectBusiness(*this, false);
  Bind(AdjustmentBindings, Allowance);
  Bind(Class4Bindings, NI);
}

TfSELosses::TfSELosses(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSELosses");
  SelectBusiness(*this, false);
  Bind(LossBindings, Losses);
}

TfSEOtherIncome::TfSEOtherIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSEOtherIncome");
  SelectBusiness(*this, false);
  Bind(OtherIncomeBindings, TaxableProfit);
  AddMiniCalcButtons(SubcontractorButton, RunTotaller);
}

TfSEBalanceSheet::TfSEBalanceSheet(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfBalanceSheetPage(doc, host, parent) {
  setObjectName("TfSEBalanceSheet");
  SelectBusiness(*this, false);
  BindBalanceSheet<CapitalAccount>(Sheet);
  Bind(BalanceInfo, Balance);
}
