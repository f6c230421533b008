// Income from trusts and from estates of deceased persons, other taxable
// income with its losses, and maintenance received.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// One trust or settlement at one rate band.
class TTrust {
public:
  TTrust() { Clear(); }

  std::string Tag;
  int ItemNumber;    // kept in the file only
  std::string Name;  // the item name
  double IncomeReceivable;
  double TaxPaid;        // kept and exported; the calculators never set it
  double TaxableAmount;  // kept and exported; the calculators never set it
  // 0 savings rate, 1 basic rate, 2 rate applicable to trusts, 3 dividend rate.
  int RateBand;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Name);
    ar.Money(IncomeReceivable);
    ar.Money(TaxPaid);
    ar.Money(TaxableAmount);
    ar.Integer(RateBand);
  }
};

// Income from one estate at one rate band.
class TEstate {
public:
  TEstate() { Clear(); }

  std::string Tag;
  int ItemNumber;        // kept in the file only
  std::string Name;      // of the deceased, or a reference; the item name
  std::string Reserved;  // kept in the file only
  double IncomeReceivable;
  double TaxPaid;        // kept and exported; the calculators never set it
  double TaxableAmount;  // kept and exported; the calculators never set it
  int RateBand;          // 0 savings rate, 1 basic rate, 2 dividend rate
  int Repayable;         // 1 when the tax is repayable

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Name);
    ar.ShortText(Reserved);
    ar.Money(IncomeReceivable);
    ar.Money(TaxPaid);
    ar.Money(TaxableAmount);
    ar.Integer(RateBand);
    ar.Integer(Repayable);
  }
};

// One source of other taxable income.
class TOtherIncomeItem {
public:
  TOtherIncomeItem() { Clear(); }

  std::string Tag;
  int ItemNumber;      // kept in the file only
  std::string Source;  // the item name
  double TaxDeducted;
  double AmountAfterTax;
  double AmountBeforeTax;
  std::string Separator = " ";  // between the three amounts of their one line

  // Leaves Separator as it is.
  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Source);
    ar.Amounts(Separator, TaxDeducted, AmountAfterTax, AmountBeforeTax);
  }
};

// One maintenance order; lives only in the file and the export.
class TMaintenanceIncomeItem {
public:
  TMaintenanceIncomeItem() { Clear(); }

  std::string Tag;
  int ItemNumber;  // kept in the file only
  std::string OrderDate;
  std::string ReservedDate;  // kept in the file only
  double Reserved;           // kept in the file only
  double BaseYearAmount;     // 1988-89
  double YearAmount;         // 1997-98
  int ClaimExemption;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortDate(OrderDate, Pivot1);
    ar.ShortDate(ReservedDate, Pivot1);
    ar.Money(Reserved);
    ar.Money(BaseYearAmount);
    ar.Money(YearAmount);
    ar.Integer(ClaimExemption);
  }
};

using TTrustList = TOwningList<TTrust>;
using TEstateList = TOwningList<TEstate>;
using TOtherIncomeItemList = TOwningList<TOtherIncomeItem>;
using TMaintenanceIncomeItemList = TOwningList<TMaintenanceIncomeItem>;

class TOtherIncome {
public:
  TOtherIncome() { Clear(); }

  std::string Tag;
  TTrustList Trusts;    // of all four bands
  TEstateList Estates;  // of every band and repayability
  TStringList AdditionalInformation;
  double ForeignTaxNotClaimed;       // no tax credit relief claimed for it
  double TrustForeignTaxNotClaimed;  // the same label after the trusts; no page sets it
  double LossesBroughtForward;
  double LossesUsed;
  double LossesCarriedForward;
  TOtherIncomeItemList OtherItems;
  TMaintenanceIncomeItemList MaintenanceItems;
  // The totals the calculators read; the model never adds the items up.
  double TrustBasicRateIncome;
  double TrustRateIncome;  // at the rate applicable to trusts
  double TrustSavingsRateIncome;
  double TrustDividendRateIncome;
  double EstateBasicRateIncome;
  double EstateSavingsRateIncome;
  double EstateDividendRateIncome;
  double EstateNonRepayableBasicRateIncome;
  double EstateNonRepayableSavingsRateIncome;
  double EstateNonRepayableDividendRateIncome;

  // Leaves the four lists as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Trusts.Io(ar);
    Estates.Io(ar);
    ar.Money(ForeignTaxNotClaimed);
    ar.Money(TrustForeignTaxNotClaimed);
    ar.Lines(AdditionalInformation);
    ar.Money(TrustBasicRateIncome);
    ar.Money(TrustRateIncome);
    ar.Money(TrustSavingsRateIncome);
    if (ar.Version() >= 6) ar.Money(TrustDividendRateIncome);
    ar.Money(EstateBasicRateIncome);
    ar.Money(EstateSavingsRateIncome);
    if (ar.Version() >= 6) ar.Money(EstateDividendRateIncome);
    ar.Money(EstateNonRepayableBasicRateIncome);
    ar.Money(EstateNonRepayableSavingsRateIncome);
    if (ar.Version() >= 6) ar.Money(EstateNonRepayableDividendRateIncome);
    OtherItems.Io(ar);
    ar.Money(LossesBroughtForward);
    ar.Money(LossesUsed);
    ar.Money(LossesCarriedForward);
    MaintenanceItems.Io(ar);
  }
};
