// Disposals of chargeable assets, losses and attributed gains.
#pragma once

#include "model/CGTAssets.h"
#include "model/TOwningList.h"
#include "model/TReport.h"
#include "platform/core/TStringList.h"

#include <string>

class TCGTCloggedLoss {
public:
  TCGTCloggedLoss() { Clear(); }

  std::string Tag;
  double BroughtForward;  // from 1999-2000 and earlier
  double UsedThisYear;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(BroughtForward);
    ar.Money(UsedThisYear);
  }
};

using TCGTCloggedLosses = TOwningList<TCGTCloggedLoss>;

class TCGTLoss {
public:
  TCGTLoss() { Clear(); }

  std::string Tag;
  double PostSALossesBroughtForward;  // of 1996-97 and later, not yet used
  double PreSALossesBroughtForward;   // of 1995-96 and earlier, not yet used
  double UsedAgainstEarlierGains;     // this year's losses
  double UsedAgainstIncome;           // unlisted shares, this year's income
  double UsedAgainstIncomeLastYear;   // unlisted shares, 1999-2000 income
  double IncomeLossesAgainstGains;    // trading losses
  TStringList AdditionalInfo;
  TCGTCloggedLosses CloggedLosses;

  // Leaves CloggedLosses as it is.
  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(PostSALossesBroughtForward);
    ar.Money(PreSALossesBroughtForward);
    ar.Money(UsedAgainstEarlierGains);
    ar.Money(UsedAgainstIncome);
    ar.Money(UsedAgainstIncomeLastYear);
    ar.Money(IncomeLossesAgainstGains);
    ar.Lines(AdditionalInfo);
    if (ar.Version() >= 7) CloggedLosses.Io(ar);
  }
};

// Kept in the file only.
class TAttributedGain {
public:
  TAttributedGain() { Clear(); }

  std::string Tag;
  int SpareFlag;
  std::string Name;
  double Amount;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SpareFlag);
    ar.Text(Name);
    ar.Money(Amount);
  }
};

using TAttributedGainList = TOwningList<TAttributedGain>;

class TCapitalGains {
public:
  TCapitalGains() { Clear(); }

  std::string Tag;
  int OnlyMainResidence;     // disposed of an exempt only or main home
  int OtherAssetsOverLimit;  // other assets worth more than the limit
  int GainsOverExemption;    // chargeable gains over the annual exempt amount
  double OffshoreTrustLiability;
  double SpareAmount1;  // kept in the file only
  double SpareAmount2;  // kept in the file only
  TCGTAssetList Assets;
  TCGTLoss Losses;
  TAttributedGainList AttributedGains;
  TStringList AdditionalInfo;  // on attributed gains
  double AttributedGainsUK;    // from UK-resident trusts
  double AttributedGainsNonUK;

  // Leaves the owned records and lists as they are.
  void Clear();
  void Report(TReport& out) const;

  double TotalDisposalProceeds() const;
  bool AnyReliefClaimed() const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(OnlyMainResidence);
    ar.Integer(OtherAssetsOverLimit);
    ar.Integer(GainsOverExemption);
    ar.Money(OffshoreTrustLiability);
    ar.Money(SpareAmount1);
    ar.Money(SpareAmount2);
    Assets.Io(ar);
    Losses.Io(ar);
    AttributedGains.Io(ar);
    ar.Lines(AdditionalInfo);
    ar.Money(AttributedGainsUK);
    ar.Money(AttributedGainsNonUK);
  }
};
