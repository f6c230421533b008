/*
 * Builds the tax details screen purely from binding tables, with no behaviour of its own beyond
 * what TfEntryForm supplies. Most tables write to the same TPersonalDetails record that the
 * personal details screen edits, but to other fields of it. The last one reaches the record of
 * other matters, and so needs a different accessor.
 */
#include "TfTaxDetails.h"

#include "model/TTaxDocument.h"

namespace {

// clang-format off
const TBinding<TPersonalDetails> TaxOffice[] = {
  // control                  kind         caption                         hint group         field
  {"edTaxReference",          TKind::Text, "Tax reference",                 "", "TAX OFFICE", &TPersonalDetails::TaxReference, {.Width = 160}},
  {"moAddress",               TKind::Memo, "Tax office address",            "", "TAX OFFICE", &TPersonalDetails::TaxOfficeAddress},
  {"ovcpfDateOfIssue",        TKind::Date, "Date of issue",                 "", "TAX OFFICE", &TPersonalDetails::DateOfIssue},
  {"edTaxOfficePhoneNumber",  TKind::Text, "Tax office telephone number",   "", "TAX OFFICE", &TPersonalDetails::TaxOfficePhone, {.Width = 180}},
  {"edOfficialUse",           TKind::Text, "Official use / UTR",
   "Enter your Unique Taxpayer's Reference as shown on the front of tax return", "TAX OFFICE", &TPersonalDetails::OfficialUse, {.MaxLength = 255, .Width = 160}},
};

// An empty group leaves these two outside the TAX OFFICE and AGENT headings, which is why they
// stand in a table between the two.
const TBinding<TPersonalDetails> Taxpayer[] = {
  {"edNINumber",              TKind::Text, "N.I. number",                   "", "", &TPersonalDetails::NINumber, {.Width = 130}},
  {"edUserPhoneNumber",       TKind::Text, "Your telephone number",         "", "", &TPersonalDetails::Telephone, {.Width = 180}},
};

const TBinding<TPersonalDetails> Agent[] = {
  {"moAgentsAddress",         TKind::Memo, "Agent's name and address",      "", "AGENT", &TPersonalDetails::AgentAddress},
  {"edAgentsPostCode",        TKind::Text, "Agent's postcode",              "", "AGENT", &TPersonalDetails::AgentPostcode, {.Width = 110}},
  {"edAgentPhoneNumber",      TKind::Text, "Agent's telephone number",      "", "AGENT", &TPersonalDetails::AgentPhone, {.Width = 180}},
  {"edAgentRefNumber",        TKind::Text, "Agent's reference number",      "", "AGENT", &TPersonalDetails::AgentReference, {.Width = 160}},
};

// Text and flag entries can share a table because the kind is set per row; only the record type
// has to be the same throughout.
const TBinding<TPersonalDetails> Signing[] = {
  {"edCapacity",              TKind::Text, "Capacity in which signing",     "", "", &TPersonalDetails::Capacity},
  {"cbIncorrectDetails",      TKind::Flag, "Click here if any details on the front of the tax form are incorrect", "", "", &TPersonalDetails::DetailsIncorrect},
};

// The furnished holiday page binds this same field under the same control name, so text typed on
// one page is the text the other shows once loaded.
const TBinding<TTaxOtherMatters> ReturnAsAWhole[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any other information to go with your tax return", "",
   &TTaxOtherMatters::AdditionalInfo},
};
// clang-format on

TPersonalDetails& Details(TTaxDocument& d) {
  // Returns a reference so that what the form stores lands in the document itself and not in a
  // copy.
  return d.PersonalDetails;
}

}  // namespace

TfTaxDetails::TfTaxDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfTaxDetails");
  Bind(TaxOffice, Details);
  Bind(Taxpayer, Details);
  Bind(Agent, Details);
  Bind(Signing, Details);
  // The return type must be spelled out: without it the lambda would deduce a plain
  // TTaxOtherMatters and hand back a copy.
  Bind(ReturnAsAWhole,
       [](TTaxDocument& d) -> TTaxOtherMatters& { return d.OtherInformation.OtherMatters; });
}
