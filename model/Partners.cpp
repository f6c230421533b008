/*
 * Resets and exports a partner and resets its statement items. Most of the shares are reached
 * through the tables of labels and member pointers in the header, which Clear, Report and Io all
 * walk, so a row added there is cleared, exported and stored alike.
 */
#include "Partners.h"

void TStatementItem::Clear() {
  // Must stay equal to the tag the layout scan searches for.
  Tag = "[StatementItem]";
  // Loading also turns an empty index into "0", so an item is not left without a name.
  TradeIndex = "0";
  Profit = AdjustmentOnTransitionFromCashAccounting = Loss = 0;
  ReservedNumber1 = ReservedNumber2 = 0;
  ReservedAmount1 = SC60Deductions = OtherTaxDeductedFromTradingIncome = ReservedAmount2 = 0;
  PartnershipTradeCharges = 0;
}

void TPartner::Clear() {
  Tag = "[Partner]";
  ItemNumber = 0;
  for (std::string* text : {&PartnerName, &Postcode, &TaxReference, &NINumber, &DateAppointed,
                            &DateLeft, &ReturnPeriodBegins, &ReturnPeriodEnds})
    text->clear();
  Address.Clear();
  // These two are in none of the tables and need clearing by hand.
  ShareOfDisposalOfChargeableAssets = PartnersPCShareOfIncome = 0;
  // One loop can take both tables only because each has seven rows and so the same array type. The
  // property table has four and needs its own loop below.
  for (const auto* rows : {&PartnerTaxedIncome, &PartnerUntaxedIncome})
    for (const auto& row : *rows) this->*row.Amount = 0;
  for (const auto& row : PartnerPropertyShares) this->*row.Amount = 0;
}

void TPartner::Report(TReport& out) const {
  out.Heading("PARTNER DETAILS", '=');
  out.Line();
  out.Line("Name              : " + PartnerName);
  out.Block("Address           : ", Address, 15);
  out.Line();
  out.Line("Postcode          : " + Postcode);
  out.Line("Tax reference     : " + TaxReference);
  out.Line("NI Number         : " + NINumber);
  out.Line("Date appointed    : " + DateAppointed);
  out.Line("Date left         : " + DateLeft);
  out.Money("Share of proceeds from disposal of chargeable assets: ",
            ShareOfDisposalOfChargeableAssets);
  out.Line();
  out.Money("Partners % share income", PartnersPCShareOfIncome);  // no separator
  out.Line();

  out.Heading("TAXED INCOME FOR TAX YEAR", '-');
  for (const auto& row : PartnerTaxedIncome) out.Money(row.Label, this->*row.Amount);
  out.Heading("UNTAXED INCOME FOR RETURN PERIOD", '-');
  out.Line("Period " + ReturnPeriodBegins + "  to  " + ReturnPeriodEnds);
  for (const auto& row : PartnerUntaxedIncome) out.Money(row.Label, this->*row.Amount);
  // The property shares follow under the untaxed heading, with none of their own. The statement
  // items are not printed.
  for (const auto& row : PartnerPropertyShares) out.Money(row.Label, this->*row.Amount);
}
