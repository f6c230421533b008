/*
 * Resets and prints the interest accounts and the National Savings amounts. Each constructor calls
 * its Clear, so a new record starts with its tag set and its amounts at 0 before Io fills it. The
 * reports only read, and they print stored values without adding them up.
 */
#include "Interest.h"

#include "model/SavingsTables.h"

void TInterestGross::Clear() {
  // The constructor sets DefaultTag before it calls Clear, so a derived record that passes its own
  // tag gets that tag back on each reset.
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
  GrossInterestTable(out, GrossItems);
  out.Line();
  out.Heading("Net interest", '-');
  out.Line();
  NetInterestTable(out, NetItems);
  out.Line();
}

void TSavingsBonds::Clear() {
  Tag = "[National Savings]";
  OrdinaryAccount = CapitalBonds = IncomeBonds = InvestmentAccount = DepositBond = 0;
  // FixedRateSavingsBond keeps this 0 when a new record is loaded from a file older than version
  // 6.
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
