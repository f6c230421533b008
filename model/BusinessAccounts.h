// The accounts that a self-employed business and a partnership trade both
// keep: the expense table, the capital allowances with their balancing
// charges, and the balance sheet. Each is a small base with a table of its
// amounts, so the records that hold one walk the table instead of repeating
// the names; each record stores them in its own order.
#pragma once

// Every expense category as its total and the disallowable part of it.
struct TExpenseTable {
  double CostOfSalesTotal, CostOfSalesDisallowable;
  double SubcontractorCostsTotal, SubcontractorCostsDisallowable;
  double OtherDirectCostsTotal, OtherDirectCostsDisallowable;
  double EmployeeCostsTotal, EmployeeCostsDisallowable;
  double PremisesCostsTotal, PremisesCostsDisallowable;
  double RepairsTotal, RepairsDisallowable;
  double GeneralAdministrativeTotal, GeneralAdministrativeDisallowable;
  double MotorExpensesTotal, MotorExpensesDisallowable;
  double TravelAndSubsistenceTotal, TravelAndSubsistenceDisallowable;
  double AdvertisingTotal, AdvertisingDisallowable;
  double LegalAndProfessionalTotal, LegalAndProfessionalDisallowable;
  double BadDebtsTotal, BadDebtsDisallowable;
  double LoanInterestTotal, LoanInterestDisallowable;
  double OtherFinanceChargesTotal, OtherFinanceChargesDisallowable;
  double DepreciationTotal, DepreciationDisallowable;
  double OtherExpensesTotal, OtherExpensesDisallowable;

  void ClearExpenses();
};

struct TExpenseCategory {
  double TExpenseTable::*Total;
  double TExpenseTable::*Disallowable;
  const char* BusinessLabel;  // the labels of the two exports
  const char* TradeLabel;
};

// In stored order: the direct costs, then the overheads.
inline constexpr TExpenseCategory ExpenseCategories[] = {
    {&TExpenseTable::CostOfSalesTotal, &TExpenseTable::CostOfSalesDisallowable,
     "Cost of sales                            : ", "Cost of sales                   : "},
    {&TExpenseTable::SubcontractorCostsTotal, &TExpenseTable::SubcontractorCostsDisallowable,
     "Construction industry subcontractor costs: ", "Construction industry costs     : "},
    {&TExpenseTable::OtherDirectCostsTotal, &TExpenseTable::OtherDirectCostsDisallowable,
     "Other direct costs                       : ", "Other direct costs              : "},
    {&TExpenseTable::EmployeeCostsTotal, &TExpenseTable::EmployeeCostsDisallowable,
     "Employee costs                           : ", "Employee costs                  : "},
    {&TExpenseTable::PremisesCostsTotal, &TExpenseTable::PremisesCostsDisallowable,
     "Premises costs                           : ", "Premises costs                  : "},
    {&TExpenseTable::RepairsTotal, &TExpenseTable::RepairsDisallowable,
     "Repairs                                  : ", "Repairs                         : "},
    {&TExpenseTable::GeneralAdministrativeTotal, &TExpenseTable::GeneralAdministrativeDisallowable,
     "General administrative costs             : ", "General admin .                 : "},
    {&TExpenseTable::MotorExpensesTotal, &TExpenseTable::MotorExpensesDisallowable,
     "Motor expenses                           : ", "Motor                           : "},
    {&TExpenseTable::TravelAndSubsistenceTotal, &TExpenseTable::TravelAndSubsistenceDisallowable,
     "Travel and subsistence                   : ", "Travel and subsistence          : "},
    {&TExpenseTable::AdvertisingTotal, &TExpenseTable::AdvertisingDisallowable,
     "Advertising, promotion and entertainment : ", "Advertising                     : "},
    {&TExpenseTable::LegalAndProfessionalTotal, &TExpenseTable::LegalAndProfessionalDisallowable,
     "Legal and professional costs             : ", "Legal                           : "},
    {&TExpenseTable::BadDebtsTotal, &TExpenseTable::BadDebtsDisallowable,
     "Bad debts                                : ", "Bad debts                       : "},
    {&TExpenseTable::LoanInterestTotal, &TExpenseTable::LoanInterestDisallowable,
     "Interest                                 : ", "Interest                        : "},
    {&TExpenseTable::OtherFinanceChargesTotal, &TExpenseTable::OtherFinanceChargesDisallowable,
     "Other finance charges                    : ", "Other finance charges           : "},
    {&TExpenseTable::DepreciationTotal, &TExpenseTable::DepreciationDisallowable,
     "Depreciation and loss/(profit) on sale   : ", "Depreciation loss/profit on sale: "},
    {&TExpenseTable::OtherExpensesTotal, &TExpenseTable::OtherExpensesDisallowable,
     "Other expenses                           : ", "Other expenses                  : "},
};

// The categories before this index are the direct costs, the rest overheads.
inline constexpr int DirectCostCategories = 3;

// Each kind of asset as the allowance claimed and the balancing charge.
struct TCapitalAllowances {
  double CapAllMotorCars, CapAllOtherPlant, CapAllAgriculture, CapAllOther;
  double BalChaMotorCars, BalChaOtherPlant, BalChaAgriculture, BalChaOther;

  void ClearAllowances();
};

struct TAssetKind {
  double TCapitalAllowances::*Allowance;
  double TCapitalAllowances::*Charge;
  const char* BusinessLabel;
  const char* TradeLabel;
};

inline constexpr TAssetKind AssetKinds[] = {
    {&TCapitalAllowances::CapAllMotorCars, &TCapitalAllowances::BalChaMotorCars,
     "Motor cars                                    : ", "Motor cars  : "},
    {&TCapitalAllowances::CapAllOtherPlant, &TCapitalAllowances::BalChaOtherPlant,
     "Other business plant and machinery            : ", "Other plant : "},
    {&TCapitalAllowances::CapAllAgriculture, &TCapitalAllowances::BalChaAgriculture,
     "Agricultural or Industrial Buildings Allowance: ", "Agricultural: "},
    {&TCapitalAllowances::CapAllOther, &TCapitalAllowances::BalChaOther,
     "Other capital allowances claimed              : ", "Other       : "},
};

struct TBalanceSheet {
  double Plant;  // plant, machinery and motor vehicles
  double OtherFixedAssets;
  double WorkInProgress;  // stock and work in progress
  double Debtors;         // other current assets
  double BankBalance;     // bank and building society balances
  double CashInHand;
  double TradeCreditors;
  double Loans;  // and overdrawn bank accounts
  double OtherLiabilities;
  double BalanceAtStart;  // of the capital account
  double NetProfitLoss;
  double CapitalIntroduced;
  double Drawings;

  void ClearBalanceSheet();
};

struct TBalanceSheetLine {
  double TBalanceSheet::*Amount;
  const char* TradeLabel;  // a business's balance sheet is not exported
};

// In stored order.
inline constexpr TBalanceSheetLine BalanceSheetLines[] = {
    {&TBalanceSheet::Plant, "Plant, machinery, etc         : "},
    {&TBalanceSheet::OtherFixedAssets, "Other fixed assets            : "},
    {&TBalanceSheet::WorkInProgress, "Stock and WIP                 : "},
    {&TBalanceSheet::Debtors, "Other current assets          : "},
    {&TBalanceSheet::BankBalance, "Bank/building society balances: "},
    {&TBalanceSheet::CashInHand, "Cash in hand                  : "},
    {&TBalanceSheet::TradeCreditors, "Trade creditors               : "},
    {&TBalanceSheet::Loans, "Loans and overdrafts          : "},
    {&TBalanceSheet::OtherLiabilities, "Other liabilities             : "},
    {&TBalanceSheet::BalanceAtStart, "Balance at start of period    : "},
    {&TBalanceSheet::NetProfitLoss, "Net profit/loss               : "},
    {&TBalanceSheet::CapitalIntroduced, "Capital introduced            : "},
    {&TBalanceSheet::Drawings, "Drawings                      : "},
};

inline void TExpenseTable::ClearExpenses() {
  for (const auto& category : ExpenseCategories)
    this->*category.Total = this->*category.Disallowable = 0;
}

inline void TCapitalAllowances::ClearAllowances() {
  for (const auto& kind : AssetKinds) this->*kind.Allowance = this->*kind.Charge = 0;
}

inline void TBalanceSheet::ClearBalanceSheet() {
  for (const auto& line : BalanceSheetLines) this->*line.Amount = 0;
}
