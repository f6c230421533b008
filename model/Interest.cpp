#include "Interest.h"

#include "platform/core/Format.h"

void TInterestGross::Clear() {
  Tag = DefaultTag;
  ItemNumber = 0;
  BankName.clear();
  AccountNumber.clear();
  Amount = 0;
}

void TInterestNet::Clear() {
  Tag = DefaultTag;
  ItemNumber = 0;
  BankName.clear();
  AccountNumber.clear();
  AmountAfterTax = Reserved1 = Reserved2 = 0;
}

void TInterest::Clear() {
  Tag = "[Interest]";
  GrossTotal = NetTotal = 0;
}

void TInterest::Report(TReport& out) const {
  out.Heading("INTEREST DETAILS", '-');
  out.Line();
  out.Heading("Gross interest", '-');
  out.Line();
  out.Line(Format("%-32s %-32s %-14s", "Name", "Account", "Gross amount"));
  out.Line(Format("%-32s %-32s %-14s", "----", "-------", "------------"));
  for (const auto& item : GrossItems)
    out.Line(Format("%-32s %-32s %10.2f", item->BankName, item->AccountNumber, item->Amount));
  out.Line();
  out.Heading("Net interest", '-');
  out.Line();
  out.Line(Format("%-32s %-32s %-14s", "Name", "Account", "Interest after tax"));
  out.Line(Format("%-32s %-32s %-14s", "----", "-------", "------------------"));
  for (const auto& item : NetItems)
    out.Line(Format("%-32s %-32s %10.2f", item->BankName, item->AccountNumber,
                    item->AmountAfterTax));
  out.Line();
}

void TSavingsBonds::Clear() {
  Tag = "[National Savings]";
  OrdinaryAccount = CapitalBonds = IncomeBonds = InvestmentAccount = DepositBond = 0;
  PensionersBond = FirstOptionBonds = Reserved1 = Reserved2 = FixedRateSavingsBond = 0;
}

void TSavingsBonds::Report(TReport& out) const {
  out.Heading("NATIONAL SAVINGS DETAILS", '-');
  out.Line();
  out.Money("Ordinary account       : ", OrdinaryAccount);
  out.Money("Capital bonds          : ", CapitalBonds);
  out.Money("Income bonds           : ", IncomeBonds);
  out.Money("Investment account     : ", InvestmentAccount);
  out.Money("Deposit bond           : ", DepositBond);
  out.Money("Pensioner's bond     : ", PensionersBond);
  out.Money("First option bonds     : ", FirstOptionBonds);
  out.Money("Fixed rate savings bond:", FixedRateSavingsBond);
  out.Line();
}
