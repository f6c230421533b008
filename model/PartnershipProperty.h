// The UK property pages of the partnership return, and the chargeable assets
// it disposed of.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

class TPartnershipProperty {
public:
  TPartnershipProperty() { Clear(); }

  std::string Tag;
  std::string ReturnPeriodBegins;
  std::string ReturnPeriodEnds;
  // Furnished holiday lettings.
  double TotIncFurnHol;
  double FurnHolExpTotal;  // instead of the categories when the income is small
  double FurnHolExpRentRates;
  double FurnHolExpRepairs;
  double FurnHolExpFinance;
  double FurnHolExpLegal;
  double FurnHolExpCostOfServices;
  double FurnHolExpOtherExpenses;
  double FurnHolAdjPrivateUse;
  double FurnHolAdjBalCharges;
  double FurnHolAdjCapAllows;
  // Other property income.
  double OpIncome;
  double OpChargeablePremiums;
  double OpReversePremiums;
  double OpTaxDeducted;
  double OpExpTotal;  // instead of the categories when the income is small
  double OpExpRentRates;
  double OpExpRepairs;
  double OpExpFinance;
  double OpExpLegal;
  double OpExpServices;
  double OpExpOther;
  double OpAdjPrivateUse;
  double OpAdjBalCharges;
  double OpAdjCapAllows;
  double OpAdjWearAndTear;
  double OpPooledExpenses;  // from agricultural or estate land

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar);
};

// The amounts in stored order, TotIncFurnHol to OpPooledExpenses. The
// calculators add them up in this order.
inline constexpr double TPartnershipProperty::*PartnershipPropertyAmounts[] = {
    &TPartnershipProperty::TotIncFurnHol,
    &TPartnershipProperty::FurnHolExpTotal,
    &TPartnershipProperty::FurnHolExpRentRates,
    &TPartnershipProperty::FurnHolExpRepairs,
    &TPartnershipProperty::FurnHolExpFinance,
    &TPartnershipProperty::FurnHolExpLegal,
    &TPartnershipProperty::FurnHolExpCostOfServices,
    &TPartnershipProperty::FurnHolExpOtherExpenses,
    &TPartnershipProperty::FurnHolAdjPrivateUse,
    &TPartnershipProperty::FurnHolAdjBalCharges,
    &TPartnershipProperty::FurnHolAdjCapAllows,
    &TPartnershipProperty::OpIncome,
    &TPartnershipProperty::OpChargeablePremiums,
    &TPartnershipProperty::OpReversePremiums,
    &TPartnershipProperty::OpTaxDeducted,
    &TPartnershipProperty::OpExpTotal,
    &TPartnershipProperty::OpExpRentRates,
    &TPartnershipProperty::OpExpRepairs,
    &TPartnershipProperty::OpExpFinance,
    &TPartnershipProperty::OpExpLegal,
    &TPartnershipProperty::OpExpServices,
    &TPartnershipProperty::OpExpOther,
    &TPartnershipProperty::OpAdjPrivateUse,
    &TPartnershipProperty::OpAdjBalCharges,
    &TPartnershipProperty::OpAdjCapAllows,
    &TPartnershipProperty::OpAdjWearAndTear,
    &TPartnershipProperty::OpPooledExpenses,
};

template <class A> void TPartnershipProperty::Io(A& ar) {
  ar.Tag(Tag);
  ar.Date(ReturnPeriodBegins, Pivot1);
  ar.Date(ReturnPeriodEnds, Pivot1);
  for (double TPartnershipProperty::*amount : PartnershipPropertyAmounts) ar.Money(this->*amount);
}

class TPCGTAsset {
public:
  TPCGTAsset() { Clear(); }

  std::string Tag;
  int ItemNumber;           // kept in the file only
  std::string Description;  // the item name
  int QuotedShares;         // quoted shares or securities
  double DisposalProceeds;  // or market value where not sold
  TStringList FurtherInformation;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(Description);
    ar.Integer(QuotedShares);
    ar.Money(DisposalProceeds);
    ar.Lines(FurtherInformation);
  }
};

class TPCGTAssetList : public TOwningList<TPCGTAsset> {
public:
  // Every asset, unnamed ones included.
  void Report(TReport& out) const;
};
