// The seven records of one self-employed business: details, income and
// expenses, allowances and adjustments, losses, Class 4 National Insurance,
// other taxable profit and tax deducted, and the balance sheet.
#pragma once

#include "model/BusinessAccounts.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// Fields marked "kept in the file only" are read, saved and cleared, and
// nothing else reads them.
class TBusinessDetails {
public:
  TBusinessDetails() { Clear(); }

  std::string Tag;
  std::string Name;     // the item name of the business
  TStringList Address;  // without the postcode
  std::string Postcode;
  std::string Description;
  std::string AccountPeriodStart;
  std::string AccountPeriodEnd;
  int AccountsDontCover;  // accounts do not run from the last accounting date
  std::string BasisPeriodStart;
  std::string BasisPeriodEnd;
  std::string Commenced;  // if after 5 April 1998
  std::string Ceased;     // if before 6 April 2001
  int DetailsChanged;     // the name or description has changed
  TStringList AdditionalInformation;
  int FullDetailsNotRequired;
  int AntiAvoidanceApplied;  // in calculating overlap relief
  int AccountingDateChanged;
  int SecondDateChange;
  int FiguresProvisional;
  int SpecialRulesApply;  // for certain trades

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Text(Name);
    ar.Lines(Address);
    ar.Text(Postcode);
    ar.Text(Description);
    ar.Date(AccountPeriodStart, Pivot1);
    ar.Date(AccountPeriodEnd, Pivot1);
    ar.Integer(AccountsDontCover);
    ar.Date(BasisPeriodStart, Pivot1);
    ar.Date(BasisPeriodEnd, Pivot1);
    ar.Date(Commenced, Pivot1);
    ar.Date(Ceased, Pivot1);
    ar.Integer(DetailsChanged);
    ar.Lines(AdditionalInformation);
    ar.Integer(FullDetailsNotRequired);
    ar.Integer(AntiAvoidanceApplied);
    ar.Integer(AccountingDateChanged);
    ar.Integer(SecondDateChange);
    ar.Integer(FiguresProvisional);
    ar.Integer(SpecialRulesApply);
  }
};

// The expense table of the base holds each category's total and its
// disallowable part; here each total comes before its disallowable part.
class TBusinessIncome : public TExpenseTable {
public:
  TBusinessIncome() { Clear(); }

  std::string Tag;
  double Turnover;
  double ShortAccountsExpenses;  // the one total, for turnover under the limit
  double TaxAlreadyPaid;         // exported only
  int IncludesVAT;               // either flag: the business is VAT registered
  int ExcludesVAT;
  double OtherIncomeProfits;  // not included in turnover
  double Reserved1;           // kept in the file only
  double Reserved2;           // kept in the file only

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(Turnover);
    ar.Money(ShortAccountsExpenses);
    ar.Money(TaxAlreadyPaid);
    ar.Integer(IncludesVAT);
    ar.Integer(ExcludesVAT);
    for (const auto& category : ExpenseCategories) {
      ar.Money(this->*category.Total);
      ar.Money(this->*category.Disallowable);
    }
    ar.Money(OtherIncomeProfits);
    ar.Money(Reserved1);
    ar.Money(Reserved2);
  }
};

class TBusinessAllowance : public TCapitalAllowances {
public:
  TBusinessAllowance() { Clear(); }

  std::string Tag;
  double Reserved1;            // kept in the file only
  double Reserved2;            // kept in the file only
  double GoodsForPersonalUse;  // added to net profit
  double Reserved3;            // kept in the file only
  double DeductionsFromNetProfit;
  double Reserved4;  // kept in the file only
  // As the capital-allowances page last stored them; never recomputed here.
  double TotalCapitalAllowances;
  double TotalBalancingCharges;
  double BasisPeriodAdjustment;  // to the profit or loss of the basis period
  double FarmersAveragingAdjustment;
  double Reserved5;           // kept in the file only
  std::string ReservedDate1;  // kept in the file only
  std::string ReservedDate2;  // kept in the file only
  double Reserved6;           // kept in the file only
  double Reserved7;           // kept in the file only
  double Reserved8;           // kept in the file only
  double Reserved9;           // kept in the file only
  double OverlapProfitBroughtForward;
  double OverlapReliefUsed;
  double CashAccountingAdjustment;  // on the change from cash accounting

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(Reserved1);
    ar.Money(Reserved2);
    ar.Money(GoodsForPersonalUse);
    ar.Money(Reserved3);
    ar.Money(DeductionsFromNetProfit);
    ar.Money(Reserved4);
    for (const auto& kind : AssetKinds) ar.Money(this->*kind.Allowance);
    ar.Money(TotalCapitalAllowances);
    for (const auto& kind : AssetKinds) ar.Money(this->*kind.Charge);
    ar.Money(TotalBalancingCharges);
    ar.Money(BasisPeriodAdjustment);
    ar.Money(FarmersAveragingAdjustment);
    ar.Money(Reserved5);
    ar.Date(ReservedDate1, Pivot1);
    ar.Date(ReservedDate2, Pivot1);
    ar.Money(Reserved6);
    ar.Money(Reserved7);
    ar.Money(Reserved8);
    ar.Money(Reserved9);
    ar.Money(OverlapProfitBroughtForward);
    ar.Money(OverlapReliefUsed);
    if (ar.Version() >= 6) ar.Money(CashAccountingAdjustment);
  }
};

// Not exported.
class TBusinessLosses {
public:
  TBusinessLosses() { Clear(); }

  std::string Tag;
  double Reserved1;         // kept in the file only
  double LossOffset;        // against other income
  double LossCarryBack;     // to earlier years
  double LossCarryForward;  // to later years
  double LossesBroughtForward;
  double Reserved2;  // kept in the file only

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(Reserved1);
    ar.Money(LossOffset);
    ar.Money(LossCarryBack);
    ar.Money(LossCarryForward);
    ar.Money(LossesBroughtForward);
    ar.Money(Reserved2);
  }
};

// Class 4 National Insurance; not exported.
class TBusinessNI {
public:
  TBusinessNI() { Clear(); }

  std::string Tag;
  int Class4Exception;                  // exception or deferment, under state pension age
  double Reserved1;                     // kept in the file only
  double Reserved2;                     // kept in the file only
  double NICLossesFromOtherBusinesses;  // 2000-01 losses set against these profits
  double NICOtherAdjustments;
  double NICAdjustmentsBroughtForward;  // unrelieved from earlier years

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(Class4Exception);
    ar.Money(Reserved1);
    ar.Money(Reserved2);
    if (ar.Version() >= 7) {
      ar.Money(NICLossesFromOtherBusinesses);
      ar.Money(NICOtherAdjustments);
      ar.Money(NICAdjustmentsBroughtForward);
    }
  }
};

// Not exported.
class TBusinessTaxableProfit {
public:
  TBusinessTaxableProfit() { Clear(); }

  std::string Tag;
  double Reserved1;                // kept in the file only
  double AnyOtherIncome;           // not in the accounts but profits of the business
  double SubcontractorDeductions;  // construction-industry deductions suffered in the year
  double OtherTaxDeducted;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(Reserved1);
    ar.Money(AnyOtherIncome);
    ar.Money(SubcontractorDeductions);
    ar.Money(OtherTaxDeducted);
  }
};

// Not exported.
class TBusinessBalance : public TBalanceSheet {
public:
  TBusinessBalance() { Clear(); }

  std::string Tag;
  TStringList AdditionalInformation;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    for (const auto& line : BalanceSheetLines) ar.Money(this->*line.Amount);
    ar.Lines(AdditionalInformation);
  }
};
