/*
 * Blanks and reports the UK property pages and the list of chargeable assets. The property report
 * covers furnished holiday lets first and other property income second, using the same expenses
 * helper for both. The assets are a separate list with its own Report, which TPartnership::Report
 * calls before the property one.
 */
#include "PartnershipProperty.h"

#include "model/PropertyBlocks.h"

void TPartnershipProperty::Clear() {
  Tag = "[Partnership Property]";
  ReturnPeriodBegins.clear();
  ReturnPeriodEnds.clear();
  // Resets the 27 amounts through the table that Io also uses. An amount added to the class but
  // left out of the table would be neither reset nor stored.
  for (double TPartnershipProperty::*amount : PartnershipPropertyAmounts) this->*amount = 0;
}

void TPartnershipProperty::Report(TReport& out) const {
  out.Heading("Partnership Property", '-');
  out.Line("Return period\t\t\t: " + ReturnPeriodBegins + " - " + ReturnPeriodEnds);
  out.Money("Total income from furnished holiday lets : ", TotIncFurnHol);
  out.Line();
  // The categories are matched by position: rent and rates, repairs, finance, legal, services,
  // other. The second call below must keep the same order.
  ReportPropertyExpenses(out, FurnHolExpTotal,
                         {FurnHolExpRentRates, FurnHolExpRepairs, FurnHolExpFinance,
                          FurnHolExpLegal, FurnHolExpCostOfServices, FurnHolExpOtherExpenses});
  ReportHolidayLetAdjustments(out, FurnHolAdjPrivateUse, FurnHolAdjBalCharges,
                              FurnHolAdjCapAllows);

  out.Heading("Other property income", '-');
  out.Line();
  ReportOtherPropertyIncome(out, OpIncome, OpChargeablePremiums, OpReversePremiums,
                            OpTaxDeducted, OpPooledExpenses);
  ReportPropertyExpenses(out, OpExpTotal,
                         {OpExpRentRates, OpExpRepairs, OpExpFinance, OpExpLegal, OpExpServices,
                          OpExpOther});
  // Written out here because other property has a fourth adjustment, wear and tear, while
  // ReportHolidayLetAdjustments takes three amounts.
  out.Heading("Adjustments", '-');
  out.Money("Private use              : ", OpAdjPrivateUse);
  out.Money("Balancing charges        : ", OpAdjBalCharges);
  out.Money("Capital allowances       : ", OpAdjCapAllows);
  out.Money("Wear and tear            : ", OpAdjWearAndTear);
  out.Line();
}

void TPCGTAsset::Clear() {
  Tag = "[Partnership CGT Asset]";
  ItemNumber = 0;
  Description.clear();
  QuotedShares = 0;
  DisposalProceeds = 0;
  FurtherInformation.Clear();
}

void TPCGTAssetList::Report(TReport& out) const {
  out.Line();
  out.Heading("Capital gains on assets", '-');
  // An empty list leaves the heading with nothing under it.
  for (const auto& asset : *this) {
    out.Line("Description  \t\t\t: " + asset->Description);
    out.Line(std::string("Quoted shares\t\t\t: ") + BoolText(asset->QuotedShares));
    out.Money("Disposal proceeds\t\t: ", asset->DisposalProceeds);
    out.Block("Further information   : ", asset->FurtherInformation, 15);
    out.Line();
  }
}
