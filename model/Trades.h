// The trades of the partnership return: details, turnover, the expense
// table, capital allowances, other income and deductions, tax deducted and
// the balance sheet of each.
#pragma once

#include "model/BusinessAccounts.h"
#include "model/SubContractors.h"
#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// The bases hold the expense table, the capital allowances with balancing
// charges, and the balance sheet; a trade stores all the disallowable
// amounts before all the totals, unlike a business.
class TTrade : public TExpenseTable, public TCapitalAllowances, public TBalanceSheet {
public:
  TTrade() { Clear(); }

  std::string Tag;
  int ItemNumber;  // kept in the file only
  int FullDetailsNotRequired;
  std::string Description;  // the item name of the trade
  int AccountsDontCover;    // accounts do not run from the last accounting date
  int AccountingDateChanged;
  int SecondDateChange;
  int FiguresProvisional;
  std::string AccountPeriodStart;
  std::string AccountPeriodEnd;
  std::string Commenced;
  std::string Ceased;
  double Turnover;
  int IncludesVAT;
  int ExcludesVAT;
  int ForeignTaxDeducted;
  double GoodsForPersonalUse;
  double OtherIncomeProfits;
  double DeductionsFromNetProfit;
  double ShortAccountsExpenses;    // the overall total, for short accounts
  double SubcontractorDeductions;  // construction-industry deductions suffered
  TSubContractorList Subcontractors;
  double TradeCharges;  // net charges paid
  double OtherTaxDeducted;
  TStringList AdditionalInformation;
  double CashAccountingAdjustment;  // on the change from cash accounting

  // Leaves Subcontractors as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(Description);
    if (ar.Version() >= 6 || ar.Layout().PartnershipLayout) {  // the nine detail lines
      ar.Integer(FullDetailsNotRequired);
      ar.Integer(AccountsDontCover);
      ar.Integer(AccountingDateChanged);
      ar.Integer(SecondDateChange);
      ar.Date(AccountPeriodStart, Pivot1);
      ar.Date(AccountPeriodEnd, Pivot1);
      ar.Date(Commenced, Pivot1);
      ar.Date(Ceased, Pivot1);
      ar.Integer(FiguresProvisional);
    }
    ar.Money(Turnover);
    ar.Money(GoodsForPersonalUse);
    ar.Money(OtherIncomeProfits);
    ar.Money(DeductionsFromNetProfit);
    ar.Integer(IncludesVAT);
    ar.Integer(ExcludesVAT);
    ar.Integer(ForeignTaxDeducted);
    ar.Money(ShortAccountsExpenses);
    for (const auto& category : ExpenseCategories) ar.Money(this->*category.Disallowable);
    for (const auto& category : ExpenseCategories) ar.Money(this->*category.Total);
    for (const auto& kind : AssetKinds) ar.Money(this->*kind.Allowance);
    for (const auto& kind : AssetKinds) ar.Money(this->*kind.Charge);
    ar.Money(SubcontractorDeductions);
    Subcontractors.Io(ar);
    ar.Money(TradeCharges);
    ar.Money(OtherTaxDeducted);
    for (const auto& line : BalanceSheetLines) ar.Money(this->*line.Amount);
    ar.Lines(AdditionalInformation);
    if (ar.Version() >= 6) ar.Money(CashAccountingAdjustment);
  }
};

// Exported by the partnership return, trade by trade.
using TTradeList = TOwningList<TTrade>;
