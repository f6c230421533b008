/*
 * Sets a partnership return to its blank state and writes it out as a text report. The constructor
 * runs Clear, so the tag, flags and amounts have values before Io loads into them or saves them.
 * Report prints the partnership's own details first, then passes the same TReport to the trades,
 * partners, assets, property, foreign and savings records, so the export follows the order of
 * these calls.
 */
#include "Partnership.h"

void TPartnership::Clear() {
  Tag = "[Partnership]";
  for (std::string* text :
       {&PartnershipName, &Postcode, &TaxReference, &TaxInspector, &DateOfIssue, &TaxOfficePhone,
        &OfficialUse, &PhoneNumber, &AgentPhoneNumber, &Capacity, &AgentsName, &AgentsPostcode})
    text->clear();
  for (TStringList* lines : {&Address, &TaxOfficeAddress, &AdditionalInformation, &AgentsAddress,
                             &ChargeableAssetsInformation})
    lines->Clear();
  // Trading is the one flag that starts as yes.
  Trading = 1;
  OtherIncomeNotEntered = DetailsWrong = FiguresProvisional = NumberOfPartners = 0;
  // Io returns before reading these four for an older layout, so the zeros set here are what such
  // a return keeps. The ints have no initialisers of their own, so a new one must be set here too.
  IncludedCompany = IncludedNonResident = IncludesControlledAbroad = OnBehalfOfEEIG = 0;
  ReservedAmount1 = ReservedAmount2 = 0;
}

void TPartnership::Report(TReport& out) const {
  out.Heading("PARTNERSHIP DETAILS", '-');
  out.Line();
  out.Line("Name             : " + PartnershipName);
  out.Block("Address          : ", Address, 15);
  out.Line("Postcode          : " + Postcode);
  out.Flag(Trading, "Partnership was involved in trade/profession in the tax year");
  out.Line("Telephone         : " + PhoneNumber);
  out.Line("Agent's phone    : " + AgentPhoneNumber);
  out.Line("Capacity signing  : " + Capacity);
  out.Flag(DetailsWrong, "Some of the details on p1 of the return are wrong");
  out.Flag(FiguresProvisional, "Some figures are provisional");
  out.Flag(OtherIncomeNotEntered, "The partnership received other income not entered here");
  out.Line("Tax reference     : " + TaxReference);
  out.Line("Tax inspector     : " + TaxInspector);
  out.Block("Tax office address: ", TaxOfficeAddress, 20);
  out.Line("Date of issue     : " + DateOfIssue);
  out.Line("Tax office phone  : " + TaxOfficePhone);
  out.Line("Official use      : " + OfficialUse);
  out.Line();
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
  // The member pointer tells NamedItems which field of the item holds its name.
  out.NamedItems(Trades, &TTrade::Description);
  out.NamedItems(Partners, &TPartner::PartnerName);
  ChargeableAssets.Report(out);
  Property.Report(out);
  Foreign.Report(out);
  Savings.Report(out);
}
