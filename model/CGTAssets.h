// The assets disposed of on the capital gains pages, with their allowable
// expenses. The calculator and the gains facsimile work on deep copies.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

class TCGTAllowableExpense {
public:
  TCGTAllowableExpense() { Clear(); }

  std::string Tag;
  int SpareFlag;  // kept in the file only
  std::string DateIncurred;
  double Amount;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SpareFlag);
    ar.Date(DateIncurred, Pivot1);
    ar.Money(Amount);
  }
};

using TCGTAllowableExpenseList = TOwningList<TCGTAllowableExpense>;

class TCGTAsset {
public:
  TCGTAsset() { Clear(); }

  std::string Tag;
  int SpareFlag;            // kept in the file only
  std::string Description;  // or the address of land; the item name
  int Estimated;            // an estimate or valuation was used
  // 0 quoted shares, 1 unquoted shares, 2 land and property, 3 other assets.
  int AssetKind;
  TStringList FurtherInfo;
  TStringList EstimateReason;  // date, amount and reason
  int CG34Submitted;
  int PurchaserConnected;
  TStringList ConnectionNature;
  int BusinessAsset;
  double PrivateUsePercent;  // of a business asset
  int ReliefsClaimed;
  TStringList ReliefType;
  double SpareAmount;       // kept in the file only
  double DisposalProceeds;  // or market value if given away
  std::string AcquisitionDate;
  std::string DisposalDate;
  double GainOrLoss;       // after indexation, before taper; a loss is negative
  double InitialValue;     // value or cost when acquired
  int AcquiredBefore1982;  // set by the disposals page; not in the file
  TCGTAllowableExpenseList AllowableExpenses;
  // Working fields of the calculation: never stored, 0 after Clear and Assign.
  double TaperPercentage;
  double TaperedGain;
  double CurrentYearLossesSetOff;
  double IncomeLossesSetOff;
  double BroughtForwardLossesSetOff;
  double PreSALossesSetOff;  // losses of 1995-96 and earlier
  int SplitPart;             // 1 on both halves of a mixed-use asset
  TStringList PropertyAddress;
  int CloggedLoss;
  double CloggedLossUsed;  // against this year's gains

  // Leaves AllowableExpenses as it is.
  void Clear();
  // Makes this a deep copy of source that shares nothing with it, with the
  // working fields 0.
  void Assign(const TCGTAsset& source);
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SpareFlag);
    ar.Text(Description);
    ar.Integer(Estimated);
    ar.Integer(AssetKind);
    ar.Lines(FurtherInfo);
    ar.Lines(EstimateReason);
    ar.Integer(CG34Submitted);
    ar.Integer(PurchaserConnected);
    ar.Lines(ConnectionNature);
    ar.Integer(BusinessAsset);
    ar.Money(PrivateUsePercent);
    ar.Integer(ReliefsClaimed);
    ar.Lines(ReliefType);
    ar.Money(SpareAmount);
    ar.Money(DisposalProceeds);
    ar.Date(AcquisitionDate, Pivot1);
    ar.Date(DisposalDate, Pivot1);
    ar.Money(GainOrLoss);
    ar.Money(InitialValue);
    AllowableExpenses.Io(ar);
    ar.Lines(PropertyAddress);
    if (ar.Version() >= 7) {
      ar.Integer(CloggedLoss);
      ar.Money(CloggedLossUsed);
    }
  }

private:
  void ClearWorkingFields();
};

using TCGTAssetList = TOwningList<TCGTAsset>;
