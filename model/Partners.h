// The partnership statement: the partners of the partnership return, each
// with one statement line per trade and a share of the other income and tax.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// A partner's share of one trade. Always eleven lines after the tag: the
// scan for the older partner layout counts on it.
class TStatementItem {
public:
  TStatementItem() { Clear(); }

  std::string Tag;
  std::string TradeIndex;  // the trade's position in the trade list; the item name
  double Profit;
  double AdjustmentOnTransitionFromCashAccounting;
  int ReservedNumber1;  // kept in the file only
  double Loss;
  int ReservedNumber2;     // kept in the file only
  double ReservedAmount1;  // kept in the file only
  double SC60Deductions;
  double OtherTaxDeductedFromTradingIncome;
  double ReservedAmount2;  // kept in the file only
  double PartnershipTradeCharges;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.ShortText(TradeIndex);
    if constexpr (A::IsLoading) {
      if (TradeIndex.empty()) TradeIndex = "0";
    }
    ar.Money(Profit);
    if (ar.Version() >= 6) ar.Money(AdjustmentOnTransitionFromCashAccounting);
    ar.Integer(ReservedNumber1);
    ar.Money(Loss);
    ar.Integer(ReservedNumber2);
    ar.Money(ReservedAmount1);
    ar.Money(SC60Deductions);
    ar.Money(OtherTaxDeductedFromTradingIncome);
    ar.Money(ReservedAmount2);
    ar.Money(PartnershipTradeCharges);
  }
};

using TStatementItemList = TOwningList<TStatementItem>;

class TPartner {
public:
  TPartner() { Clear(); }

  std::string Tag;
  int ItemNumber;           // kept in the file only
  std::string PartnerName;  // the item name
  TStringList Address;
  std::string Postcode;
  std::string TaxReference;
  std::string NINumber;
  std::string DateAppointed;  // when in the tax year
  std::string DateLeft;
  double ShareOfDisposalOfChargeableAssets;
  TStatementItemList StatementItems;  // one per trade
  // The shares below are only in the newest layout; an older file leaves
  // them as Clear set them.
  double TaxedSavingsAtLowerRate;
  double TaxedSavingsAtHigherRate;
  double OtherTaxedIncome;
  double UKIncomeTax;
  double UKTaxCredits;
  double UKNotionalIncomeTax;
  double ForeignTaxPaid;
  double PartnersPCShareOfIncome;
  double UntaxedUKSavings;
  double UntaxedForeignSavings;
  double ForeignDividends;
  double OtherUntaxedIncome;
  double LossFromOtherUntaxedUKIncome;
  double OtherUntaxedForeignIncome;
  double IncomeFromOffshoreFunds;
  std::string ReturnPeriodBegins;  // of the untaxed income
  std::string ReturnPeriodEnds;
  double ProfitLossOnPropertyInUK;
  double ProfitOnFurnishedHolLetsInUK;
  double LossOnFurnishedHolLetsInUK;
  double LossOnForeignLetProperty;

  // Leaves StatementItems as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar);
};

// The shares in stored and exported order, with their export labels.
inline constexpr TAmountRow<TPartner> PartnerTaxedIncome[] = {
    {"Taxed savings at 10%               : ", &TPartner::TaxedSavingsAtLowerRate},
    {"Taxed savings at 20%               : ", &TPartner::TaxedSavingsAtHigherRate},
    {"Other taxed income                 : ", &TPartner::OtherTaxedIncome},
    {"UK income tax                      : ", &TPartner::UKIncomeTax},
    {"UK tax credits                     : ", &TPartner::UKTaxCredits},
    {"UK notional income tax             : ", &TPartner::UKNotionalIncomeTax},
    {"Foreign tax paid or treated as paid: ", &TPartner::ForeignTaxPaid},
};
inline constexpr TAmountRow<TPartner> PartnerUntaxedIncome[] = {
    {"Untaxed UK savings                 : ", &TPartner::UntaxedUKSavings},
    {"Untaxed foreign savings            : ", &TPartner::UntaxedForeignSavings},
    {"Foreign dividends                  : ", &TPartner::ForeignDividends},
    {"Other untaxed UK income            : ", &TPartner::OtherUntaxedIncome},
    {"Loss from other untaxed UK income  : ", &TPartner::LossFromOtherUntaxedUKIncome},
    {"Other untaxed foreign income       : ", &TPartner::OtherUntaxedForeignIncome},
    {"Income from offshore funds         : ", &TPartner::IncomeFromOffshoreFunds},
};
inline constexpr TAmountRow<TPartner> PartnerPropertyShares[] = {
    {"Profit/loss on land/property (UK)  : ", &TPartner::ProfitLossOnPropertyInUK},
    {"Profit on furn. holiday lets (UK)  : ", &TPartner::ProfitOnFurnishedHolLetsInUK},
    {"Loss on furn. holiday lets (UK)    : ", &TPartner::LossOnFurnishedHolLetsInUK},
    {"Loss on foreign let property       : ", &TPartner::LossOnForeignLetProperty},
};

template <class A> void TPartner::Io(A& ar) {
  ar.Tag(Tag);
  ar.Integer(ItemNumber);
  ar.Text(PartnerName);
  ar.Lines(Address);
  ar.Text(Postcode);
  ar.Text(TaxReference);
  ar.Text(NINumber);
  ar.Date(DateAppointed, Pivot1);
  ar.Date(DateLeft, Pivot1);
  StatementItems.Io(ar);
  if (!ar.Layout().NewPartnerFields()) return;
  ar.Money(ShareOfDisposalOfChargeableAssets);
  for (const auto& row : PartnerTaxedIncome) ar.Money(this->*row.Amount);
  ar.Money(PartnersPCShareOfIncome);
  for (const auto& row : PartnerUntaxedIncome) ar.Money(this->*row.Amount);
  ar.Date(ReturnPeriodBegins, Pivot1);
  ar.Date(ReturnPeriodEnds, Pivot1);
  for (const auto& row : PartnerPropertyShares) ar.Money(this->*row.Amount);
}

// Exported by the partnership return: the partners with a name.
using TPartnerList = TOwningList<TPartner>;
