// The other reliefs: charitable covenants, gift aid, vocational training,
// venture capital trusts and the single amounts of the remaining reliefs.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"

#include <string>

// A payment to a named body, the shape every list of these reliefs shares.
// Each kind has its own tag.
class TOutPayment {
public:
  virtual ~TOutPayment() = default;

  std::string Tag;
  int SpareFlag;     // kept in the file only
  std::string Name;  // of the charity, organisation or trust; the item name
  double Amount;     // paid

  virtual void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SpareFlag);
    ar.ShortText(Name);
    ar.Money(Amount);
  }

protected:
  explicit TOutPayment(const char* tag) : DefaultTag(tag) {}
  TOutPayment(const TOutPayment&) = default;
  TOutPayment& operator=(const TOutPayment&) = default;

private:
  const char* DefaultTag;
};

class TOutCovenant final : public TOutPayment {
public:
  TOutCovenant() : TOutPayment("[Covenant]") { Clear(); }
};

class TOutGiftAidDonation final : public TOutPayment {
public:
  TOutGiftAidDonation() : TOutPayment("[Gift Aid Donation]") { Clear(); }
};

class TOutTraining final : public TOutPayment {
public:
  TOutTraining() : TOutPayment("[Vocational Training]") { Clear(); }
};

// Its tag is the training item's; no item tag is ever compared.
class TOutVentureCapitalTrust final : public TOutPayment {
public:
  TOutVentureCapitalTrust() : TOutPayment("[Vocational Training]") { Clear(); }

  std::string IssueDate;  // of the shares

  void Clear() override;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SpareFlag);
    ar.ShortText(Name);
    ar.ShortDate(IssueDate, Pivot1);
    ar.Money(Amount);
  }
};

using TOutCovenantList = TOwningList<TOutCovenant>;
using TOutGiftAidDonationList = TOwningList<TOutGiftAidDonation>;
using TOutTrainingList = TOwningList<TOutTraining>;
using TOutVentureCapitalTrustList = TOwningList<TOutVentureCapitalTrust>;

class TOutVentureCapitalTrusts {
public:
  TOutVentureCapitalTrusts() { Clear(); }

  std::string Tag;
  int ClaimedRelief;
  TOutVentureCapitalTrustList Trusts;

  // Leaves Trusts as it is.
  void Clear();
  // Every trust, blank ones included.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ClaimedRelief);
    Trusts.Io(ar);
  }
};

// The amounts are what the relief calculators read; the lists are the
// mini-calculators' workings behind some of them.
class TOutOther {
public:
  TOutOther() { Clear(); }

  std::string Tag;
  double PostCessationExpenses;  // paid after ceasing in business
  double DiscountedSecuritiesLosses;
  double DeathBenefitSubscriptions;  // to a trade union or friendly society
  double EisSubscriptions;           // Enterprise Investment Scheme
  TOutCovenantList Covenants;
  TOutGiftAidDonationList GiftAidDonations;
  TOutTrainingList VocationalTraining;
  TOutVentureCapitalTrusts VentureCapitalTrusts;
  double CovenantPayments;
  double GiftAidPayments;
  double VctSubscriptions;  // qualifying for relief
  double VocationalTrainingPayments;
  // Layout 7 on.
  double GiftsOfInvestments;   // qualifying investments given to charities
  double MaintenancePayments;  // qualifying
  double QualifyingAnnuities;  // net
  double BonusShareRedemptionRelief;
  double CompulsoryDeathBenefitPayments;  // to an employer's scheme

  // Leaves the lists and the trusts as they are.
  void Clear();
  // Every item of every list, blank ones included; none of the totals.
  void Report(TReport& out) const;

  // The file keeps the lists ahead of the amounts.
  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Covenants.Io(ar);
    GiftAidDonations.Io(ar);
    VocationalTraining.Io(ar);
    VentureCapitalTrusts.Io(ar);
    ar.Money(PostCessationExpenses);
    ar.Money(DiscountedSecuritiesLosses);
    ar.Money(DeathBenefitSubscriptions);
    ar.Money(EisSubscriptions);
    ar.Money(CovenantPayments);
    ar.Money(GiftAidPayments);
    ar.Money(VctSubscriptions);
    ar.Money(VocationalTrainingPayments);
    if (ar.Version() < 7) return;
    ar.Money(GiftsOfInvestments);
    ar.Money(MaintenancePayments);
    ar.Money(QualifyingAnnuities);
    ar.Money(BonusShareRedemptionRelief);
    ar.Money(CompulsoryDeathBenefitPayments);
  }
};
