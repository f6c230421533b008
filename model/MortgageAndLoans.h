// Interest paid on a mortgage and on other qualifying loans.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

class TOutLender {
public:
  TOutLender() { Clear(); }

  std::string Tag;
  std::string Name;  // the item name
  int AnnuityLoan;   // above 0: a loan to buy an annuity, dropped on load
  double InterestPaid;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.ShortText(Name);
    ar.Integer(AnnuityLoan);
    ar.Money(InterestPaid);
  }
};

using TOutLenderList = TOwningList<TOutLender>;

// Lives only in the file and the export.
class TOutMortgage {
public:
  TOutMortgage() { Clear(); }

  std::string Tag;
  int MortgageChoice;  // kept in the file only
  TOutLenderList Lenders;
  double SpareAmount;              // kept in the file only
  double AnnuityMortgageInterest;  // on a mortgage to buy an annuity, outside MIRAS

  // Leaves Lenders as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(MortgageChoice);
    Lenders.Io(ar);
    ar.Money(SpareAmount);
    ar.Money(AnnuityMortgageInterest);
    if constexpr (A::IsLoading) DropAnnuityLenders();
  }

private:
  // Annuity loans are no longer claimed here. A list left with no lender gets
  // a blank one, so that it can be saved and read again.
  void DropAnnuityLenders();
};

class TOutLoan {
public:
  TOutLoan() { Clear(); }

  std::string Tag;
  std::string Name;  // the lender; the item name
  std::string Purpose;
  double InterestPaid;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.ShortText(Name);
    ar.ShortText(Purpose);
    ar.Money(InterestPaid);
  }
};

class TOutLoanList : public TOwningList<TOutLoan> {
public:
  // What the loan-interest relief uses; stored as entered, never summed.
  double TotalInterest = 0;

  // Every loan, blank ones included.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    TOwningList<TOutLoan>::Io(ar);
    ar.Money(TotalInterest);
  }
};
