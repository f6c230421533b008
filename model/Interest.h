// UK bank and building society interest, and National Savings.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

// An account paid without tax taken off. The partnership return reuses the
// record under a tag of its own.
class TInterestGross {
public:
  TInterestGross() : TInterestGross("[Interest Paid Gross]") {}

  std::string Tag;
  int ItemNumber;        // kept in the file only
  std::string BankName;  // the item name
  std::string AccountNumber;
  double Amount;  // interest received

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(BankName);
    ar.Text(AccountNumber);
    ar.Money(Amount);
  }

protected:
  explicit TInterestGross(const char* tag) : DefaultTag(tag) { Clear(); }

private:
  const char* DefaultTag;
};

// An account paid after tax. The partnership return reuses the record under a
// tag of its own.
class TInterestNet {
public:
  TInterestNet() : TInterestNet("[Interest Paid Net]") {}

  std::string Tag;
  int ItemNumber;        // kept in the file only
  std::string BankName;  // the item name
  std::string AccountNumber;
  double AmountAfterTax;
  double Reserved1;  // kept in the file only
  double Reserved2;  // kept in the file only

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(BankName);
    ar.Text(AccountNumber);
    ar.Money(AmountAfterTax);
    ar.Money(Reserved1);
    ar.Money(Reserved2);
  }

protected:
  explicit TInterestNet(const char* tag) : DefaultTag(tag) { Clear(); }

private:
  const char* DefaultTag;
};

using TInterestGrossList = TOwningList<TInterestGross>;
using TInterestNetList = TOwningList<TInterestNet>;

// The totals the savings page takes, and the accounts of the interest
// mini-calculators. The model never adds the items up into the totals.
class TInterest {
public:
  TInterest() { Clear(); }

  std::string Tag;
  TInterestGrossList GrossItems;
  TInterestNetList NetItems;
  double GrossTotal;
  double NetTotal;  // received after tax

  // Leaves the items as they are.
  void Clear();
  // Every item, blank ones included; not the totals.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    GrossItems.Io(ar);
    NetItems.Io(ar);
    ar.Money(GrossTotal);
    ar.Money(NetTotal);
  }
};

// The National Savings amounts of the year.
class TSavingsBonds {
public:
  TSavingsBonds() { Clear(); }

  std::string Tag;
  double OrdinaryAccount;
  double CapitalBonds;
  double IncomeBonds;
  double InvestmentAccount;
  double DepositBond;
  double PensionersBond;
  double FirstOptionBonds;  // received after tax
  double Reserved1;         // kept in the file only
  double Reserved2;         // kept in the file only
  double FixedRateSavingsBond;  // received after tax

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(OrdinaryAccount);
    ar.Money(CapitalBonds);
    ar.Money(IncomeBonds);
    ar.Money(InvestmentAccount);
    ar.Money(DepositBond);
    ar.Money(PensionersBond);
    ar.Money(FirstOptionBonds);
    ar.Money(Reserved1);
    ar.Money(Reserved2);
    if (ar.Version() >= 6) ar.Money(FixedRateSavingsBond);
  }
};
