// The partnership return: the partnership's details, its trades, the
// partners' statement, and its property, foreign and savings income.
#pragma once

#include "model/Interest.h"
#include "model/Partners.h"
#include "model/PartnershipForeign.h"
#include "model/PartnershipProperty.h"
#include "model/PartnershipSavings.h"
#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Trades.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// Carried from file to file; nothing edits, computes with or exports it.
class TPInterestNet : public TInterestNet {
public:
  TPInterestNet() : TInterestNet("[Partnership Interest Paid Net]") {}
};

using TPInterestPaidNetList = TOwningList<TPInterestNet>;

class TPartnership {
public:
  TPartnership() { Clear(); }

  std::string Tag;
  std::string PartnershipName;
  TStringList Address;
  std::string Postcode;
  int Trading;  // in a trade or profession in the tax year
  std::string TaxReference;
  std::string TaxInspector;
  TStringList TaxOfficeAddress;
  std::string DateOfIssue;
  std::string TaxOfficePhone;
  std::string OfficialUse;
  TTradeList Trades;
  TPartnerList Partners;
  int OtherIncomeNotEntered;
  double ReservedAmount1;  // kept in the file only
  double ReservedAmount2;  // kept in the file only
  int DetailsWrong;        // on page 1 of the return
  std::string PhoneNumber;
  std::string AgentPhoneNumber;
  int FiguresProvisional;
  TStringList AdditionalInformation;
  int NumberOfPartners;   // during the period of the return
  std::string Capacity;   // in which someone else signs
  TPInterestPaidNetList InterestPaidNet;
  // The rest is only in the newest layout; an older file leaves it new.
  std::string AgentsName;
  TStringList AgentsAddress;
  std::string AgentsPostcode;
  int IncludedCompany;
  int IncludedNonResident;
  int IncludesControlledAbroad;
  int OnBehalfOfEEIG;  // a European Economic Interest Grouping
  TStringList ChargeableAssetsInformation;
  TPCGTAssetList ChargeableAssets;
  TPartnershipProperty Property;
  TPForeign Foreign;
  TPSavings Savings;

  // Leaves the lists and the owned records as they are.
  void Clear();
  // Trades and partners with a name only.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar);
};

template <class A> void TPartnership::Io(A& ar) {
  ar.Tag(Tag);
  ar.Text(PartnershipName);
  ar.Lines(Address);
  ar.Text(Postcode);
  ar.Integer(Trading);
  ar.Text(TaxReference);
  ar.Text(TaxInspector);
  ar.Lines(TaxOfficeAddress);
  ar.Date(DateOfIssue, Pivot1);
  ar.Text(TaxOfficePhone);
  ar.Text(OfficialUse);
  ar.Integer(OtherIncomeNotEntered);
  ar.Money(ReservedAmount1);
  ar.Money(ReservedAmount2);
  ar.Integer(DetailsWrong);
  ar.Text(PhoneNumber);
  ar.Text(AgentPhoneNumber);
  ar.Integer(FiguresProvisional);
  ar.Lines(AdditionalInformation);
  ar.Integer(NumberOfPartners);
  ar.Text(Capacity);
  Trades.Io(ar);
  // A count of 0 could not be read back.
  if constexpr (!A::IsLoading) {
    if (Partners.Count() == 0) Partners.Add();
  }
  Partners.Io(ar);
  InterestPaidNet.Io(ar);
  if (!ar.Layout().NewPartnerFields()) return;
  ar.Text(AgentsName);
  ar.Lines(AgentsAddress);
  ar.Text(AgentsPostcode);
  ar.Integer(IncludedCompany);
  ar.Integer(IncludedNonResident);
  ar.Integer(IncludesControlledAbroad);
  ar.Integer(OnBehalfOfEEIG);
  ar.Lines(ChargeableAssetsInformation);
  ChargeableAssets.Io(ar);
  Property.Io(ar);
  Foreign.Io(ar);
  Savings.Io(ar);
}
