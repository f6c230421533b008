// The savings pages of the partnership return and its other income. Most
// items are the individual's savings items under a tag of their own.
#pragma once

#include "model/Dividends.h"
#include "model/Interest.h"
#include "model/Savings.h"
#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/UnitTrusts.h"
#include "model/Utils.h"

#include <string>

class TPDividend : public TDividend {
public:
  TPDividend() : TDividend("[Partnership Dividend]") {}
};

class TPUKDividendUnit : public TUKDividendUnit {
public:
  TPUKDividendUnit()
      : TUKDividendUnit("[Partnership Dividend/Distribution from UK authorised unit trust]") {}
};

class TPInterestDividendUnit : public TInterestDividendUnit {
public:
  TPInterestDividendUnit() : TInterestDividendUnit("[Partnership Interest Income Unit Trust]") {}
};

class TPInterestGross : public TInterestGross {
public:
  TPInterestGross() : TInterestGross(DefaultTag) {}

  // Sets the tag only; the other fields keep their values.
  void Clear() { Tag = DefaultTag; }

private:
  static constexpr const char* DefaultTag = "[Partnership Interest Paid Gross]";
};

class TPOtherIncomeItem {
public:
  TPOtherIncomeItem() { Clear(); }

  std::string Tag;
  int ItemNumber = 0;  // kept in the file only
  std::string Name;    // the item name
  double AmountAfterTax;
  double TaxDeducted;
  double AmountBeforeTax;

  // Leaves ItemNumber as it is.
  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(Name);
    ar.Money(AmountAfterTax);
    ar.Money(TaxDeducted);
    ar.Money(AmountBeforeTax);
  }
};

using TPDividendList = TOwningList<TPDividend>;
using TPUKDividendUnits = TOwningList<TPUKDividendUnit>;
using TPInterestDividendUnits = TOwningList<TPInterestDividendUnit>;
using TPInterestGrossList = TOwningList<TPInterestGross>;
using TPInterestNetList = TOwningList<TInterestNet>;  // the individual's item and tag
using TPOtherIncomeItemList = TOwningList<TPOtherIncomeItem>;

// Where a total entered directly and the items of a list are alternatives,
// the calculators take the total when it is above 0; the model adds nothing up.
class TPDividends {
public:
  TPDividends() { Clear(); }

  std::string Tag;
  double NQDistAmount;     // non-qualifying distributions
  double ReservedAmount1;  // kept in the file only
  double LWOAmount;        // close-company loans written off
  double ReservedAmount2;  // kept in the file only
  TPDividendList CompanyDividends;
  TPDividendList ScripDividends;
  double UKShareTotalValue;
  double UKStockTotalValue;  // scrip dividends
  double ReservedAmount3;    // kept in the file only
  double UKStockTotalTax;    // notional tax on scrip dividends

  // Leaves the lists as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(NQDistAmount);
    ar.Money(ReservedAmount1);
    ar.Money(LWOAmount);
    ar.Money(ReservedAmount2);
    CompanyDividends.Io(ar);
    ScripDividends.Io(ar);
    ar.Money(UKShareTotalValue);
    ar.Money(UKStockTotalValue);
    ar.Money(ReservedAmount3);
    ar.Money(UKStockTotalTax);
  }
};

class TPUnitTrusts {
public:
  TPUnitTrusts() { Clear(); }

  std::string Tag;
  TPUKDividendUnits UKDividendUnits;
  TPInterestDividendUnits InterestUnits;
  double UKDividendTotalValue;
  double ReservedAmount;  // kept in the file only
  double InterestIncomeTotalValue;
  double InterestIncomeTotalTax;

  // Leaves the lists as they are.
  void Clear();
  // Every item; not the totals.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    UKDividendUnits.Io(ar);
    InterestUnits.Io(ar);
    ar.Money(UKDividendTotalValue);
    ar.Money(ReservedAmount);
    ar.Money(InterestIncomeTotalValue);
    ar.Money(InterestIncomeTotalTax);
  }
};

class TPInterest {
public:
  TPInterest() { Clear(); }

  std::string Tag;
  TPInterestNetList InterestPaidNet;  // bank and building society, after tax
  double InterestPaidNetTotal;
  double NatSavFirstOption;             // and Fixed Rate Savings Bonds, net
  TOtherSavings OtherInvestmentIncome;  // with its own three totals, unused here
  double OtherInvestmentIncomeNet;
  double OtherInvestmentIncomeTaxDeducted;
  double OtherInvestmentIncomeGross;
  std::string ReturnPeriodBegins;  // of the untaxed interest
  std::string ReturnPeriodEnds;
  TPInterestGrossList BankAndBuildingSocietyGross;
  TPInterestGrossList NationalSavingsGross;
  TPInterestGrossList OtherSavingsGross;
  double BankAndBuildingSocietyGrossTotal;
  double NationalSavingsGrossTotal;
  double OtherSavingsGrossTotal;

  // Leaves the lists as they are.
  void Clear();
  // Every item; not the totals.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    InterestPaidNet.Io(ar);
    ar.Money(InterestPaidNetTotal);
    ar.Money(NatSavFirstOption);
    OtherInvestmentIncome.Io(ar);
    ar.Money(OtherInvestmentIncomeNet);
    ar.Money(OtherInvestmentIncomeTaxDeducted);
    ar.Money(OtherInvestmentIncomeGross);
    ar.Date(ReturnPeriodBegins, Pivot1);
    ar.Date(ReturnPeriodEnds, Pivot1);
    BankAndBuildingSocietyGross.Io(ar);
    NationalSavingsGross.Io(ar);
    OtherSavingsGross.Io(ar);
    ar.Money(BankAndBuildingSocietyGrossTotal);
    ar.Money(NationalSavingsGrossTotal);
    ar.Money(OtherSavingsGrossTotal);
  }
};

class TPOtherIncome {
public:
  TPOtherIncome() { Clear(); }

  std::string Tag;
  TPOtherIncomeItemList Items;  // received after tax
  double OtherIncomeNetTotal;
  double OtherIncomeTaxDeductedTotal;
  double OtherIncomeGrossTotal;
  std::string OIReturnPeriodBegins;  // of the untaxed other income
  std::string OIReturnPeriodEnds;
  double OIProfit;
  double OILoss;

  // Leaves the items as they are.
  void Clear();
  // Every item; not the totals.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Items.Io(ar);
    ar.Money(OtherIncomeNetTotal);
    ar.Money(OtherIncomeTaxDeductedTotal);
    ar.Money(OtherIncomeGrossTotal);
    ar.Date(OIReturnPeriodBegins, Pivot1);
    ar.Date(OIReturnPeriodEnds, Pivot1);
    ar.Money(OIProfit);
    ar.Money(OILoss);
  }
};

class TPSavings {
public:
  TPSavings() { Clear(); }

  std::string Tag;
  TPDividends Dividends;
  TPUnitTrusts UnitTrusts;
  TPInterest Interest;
  TPOtherIncome OtherIncome;

  // Sets the tag only; each part cleared itself when it was made.
  void Clear() { Tag = "[Partnership Savings]"; }
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Dividends.Io(ar);
    UnitTrusts.Io(ar);
    Interest.Io(ar);
    OtherIncome.Io(ar);
  }
};
