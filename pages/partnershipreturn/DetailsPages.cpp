/*
 * Builds three entry pages of the partnership return from tables. Each table row ties a named
 * control to one member of a record, and a page's constructor gives the table to Bind along with a
 * function that finds that record in the tax document. The details page works on the partnership
 * itself, while the asset and trade pages work on the current item of a list managed through a
 * list bar. Trades go through an adapter of their own, TTradeItems, because adding or deleting one
 * also concerns the partners.
 */
#include "DetailsPages.h"

#include "PartnershipRecords.h"
#include "model/ParallelStatements.h"
#include "shell/TListPart.h"

namespace {

using P = TPartnership;
using A = TPCGTAsset;
using T = TTrade;

// Group heading of the three membership flags. Their captions finish its sentence, as in "any
// member who is: a company", so a reworded heading must still read on into each of them.
const char* const Members = "During the tax return period, has the partnership included any member who is:";

// clang-format off
const TBinding<P> DetailsBindings[] = {
  // control                      kind         caption                      hint group     field
  {"edPartnershipName",           TKind::Text, "Partnership name",          "", "", &P::PartnershipName},
  {"moAddress",                   TKind::Memo, "Address",                   "", "", &P::Address},
  {"edPostcode",                  TKind::Text, "Postcode",                  "", "", &P::Postcode, {.Width = 110, .UpperCase = true}},
  {"ovcnNumberOfPartners",        TKind::Integer, "Number of partners",     "", "", &P::NumberOfPartners},
  {"edPhoneNumber",               TKind::Text, "Telephone number",          "", "", &P::PhoneNumber, {.Width = 180}},
  {"edAgentsName",                TKind::Text, "Agent's name",              "", "", &P::AgentsName},
  {"moAgentsAddress",             TKind::Memo, "Agent's address",           "", "", &P::AgentsAddress},
  {"edAgentsPostcode",            TKind::Text, "Agent's postcode",          "", "", &P::AgentsPostcode, {.Width = 110, .UpperCase = true}},
  {"edAgentPhoneNumber",          TKind::Text, "Agent's phone number",      "", "", &P::AgentPhoneNumber, {.Width = 180}},
  {"edCapacity",                  TKind::Text, "Capacity in which signing", "", "", &P::Capacity},
  {"edTaxReference",              TKind::Text, "Tax reference",             "", "", &P::TaxReference, {.Width = 160}},
  {"moTaxOfficeAddress",          TKind::Memo, "Tax office address",        "", "", &P::TaxOfficeAddress},
  {"edTaxOfficePhone",            TKind::Text, "Tax office phone number",   "", "", &P::TaxOfficePhone, {.Width = 180}},
  {"ovcpfDateOfIssue",            TKind::Date, "Date return issued",        "", "", &P::DateOfIssue},
  {"cbIncludedCompany",           TKind::Flag, "a company",                 "", Members, &P::IncludedCompany},
  {"cbIncludedNonResident",       TKind::Flag, "not resident in the UK",    "", Members, &P::IncludedNonResident},
  {"cbIncludesControlledAbroad",  TKind::Flag, "a partner in a business controlled and managed abroad", "", Members, &P::IncludesControlledAbroad},
  {"cbOnBehalfOfEEIG",            TKind::Flag, "Tick here if the return is being completed on behalf of an EEIG", "", "", &P::OnBehalfOfEEIG},
  {"vcbFiguresProvisional",       TKind::Flag, "Tick here if any figures are provisional", "", "", &P::FiguresProvisional},
  {"cbDetailsWrong",              TKind::Flag, "Click here if details on Page 1 of the return are wrong", "", "", &P::DetailsWrong},
};

// Filled by position: the selector and its caption, the add button with its hint, the delete
// button with its hint, then the words for an item and its name. All are strings, so two swapped
// entries still compile.
const TListBar AssetBar{"cbAsset", "Asset description", "",
                        "vrAddAsset", "Click here to add another asset",
                        "vrDeleteAsset", "Click here to delete this asset",
                        "asset", "description"};

// The description has no row here because the list bar reaches it through AssetName.
const TBinding<A> AssetBindings[] = {
  {"cbQuotedShares",       TKind::Flag,  "Quoted shares / securities", "", "", &A::QuotedShares},
  {"ovcnDisposalProceeds", TKind::Money, "Disposal proceeds",          "", "", &A::DisposalProceeds},
  {"moFurtherInformation", TKind::Memo,  "Further information",        "", "", &A::FurtherInformation},
};

// Kept apart from AssetBindings because the text is a member of the partnership, and a table can
// point into one record type only. It therefore stays the same whichever asset is current.
const TBinding<P> AssetsInfo[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about the chargeable assets", "", &P::ChargeableAssetsInformation},
};

// The button names are the same as in AssetBar although they act on trades here, so a control name
// alone does not tell which page is meant.
const TListBar TradeBar{"cbDescription", "Description of trade/profession", "",
                        "vrAddAsset", "Click here to add another trade or profession",
                        "vrDeleteAsset", "Click here to delete this trade or profession",
                        "trade/profession", "description"};

// Two-digit years on this page follow the program-wide window, not the
// page base's 1910.
constexpr TFieldOptions TradeDate{.DateEpoch = NoFixedEpoch};
const char* const AccountingPeriod = "Accounting period:";

// The four dates take TradeDate, so a new date row needs it too or it falls back to the page
// base's epoch. The years in the two captions for commencing and ceasing are fixed text that the
// table does not tie to the dates entered.
const TBinding<T> TradeBindings[] = {
  {"ovcpfAccountPeriodStart",   TKind::Date, "Start", "", AccountingPeriod, &T::AccountPeriodStart, TradeDate},
  {"ovcpfAccountPeriodEnd",     TKind::Date, "End",   "", AccountingPeriod, &T::AccountPeriodEnd, TradeDate},
  {"ovcpfCommenced",            TKind::Date, "Date commenced if after 5 April 1998", "", "", &T::Commenced, TradeDate},
  {"ovcpfCeased",               TKind::Date, "Date ceased if before 6 April 2001", "", "", &T::Ceased, TradeDate},
  {"vcbFullDetailsNotRequired", TKind::Flag, "Click here if not required to give full details", "", "", &T::FullDetailsNotRequired},
  {"vcbAccountsDontCover",      TKind::Flag, "Click here if accounts do not run from last accounting date", "", "", &T::AccountsDontCover},
  {"vcbAccountingDateChanged",  TKind::Flag, "Click here if your accounting date has changed", "", "", &T::AccountingDateChanged},
  {"vcbSecondDateChange",       TKind::Flag, "Click here if this is a second or further change of accounting date", "", "", &T::SecondDateChange},
  {"vcbFiguresProvisional",     TKind::Flag, "Click here if your profit/loss figure is provisional", "", "", &T::FiguresProvisional},
  {"vrAddInfo",                 TKind::AddInfo, "", "Click here to type in any additional information about this trade or profession", "", &T::AdditionalInformation},
};
// clang-format on

TPCGTAssetList& Assets(TTaxDocument& d) {
  return d.Partnership.ChargeableAssets;
}
// Asks the list for its current asset on every call instead of keeping a reference, so once
// another asset becomes current the next call finds that one.
TPCGTAsset& Asset(TTaxDocument& d) {
  return Assets(d).Current();
}
// Returns the description by reference, which lets the bar change the name as well as read it.
std::string& AssetName(TPCGTAsset& asset) {
  return asset.Description;
}
TOwningList<TPCGTAsset>& AssetList(TTaxDocument& d) {
  return Assets(d);
}

// The trade list as the item bar sees it: a trade comes and goes together
// with every partner's statement item for it.
class TTradeItems final : public TItemListOf<TTrade> {
public:
  explicit TTradeItems(TTaxDocument& doc) : TItemListOf(doc, Trades, TradeName), Doc(doc) {}
  // Passes the whole partnership and not just the trade list, because the partners, whose
  // statement items must stay in step, are also held there.
  void AddItem() override { AddTrade(Doc.Partnership); }
  // No index is passed; the trade to remove is the one the partnership's own list holds as
  // current.
  void DeleteCurrentItem() override { DeleteCurrentTrade(Doc.Partnership); }

private:
  // A reference, not a copy, so the document must outlive this object. The base class is given the
  // document as well, but the two overrides need it here.
  TTaxDocument& Doc;
};

}  // namespace

TfPRDetails::TfPRDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRDetails");
  Bind(DetailsBindings, Partnership);
}

TfPRCGT::TfPRCGT(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRCGT");
  AddPart<TListPartOf<TPCGTAsset>>(AssetBar, AssetList, AssetName);
  // Asset is passed as a function and not called here, so building the page does not tie the
  // fields to one particular asset.
  Bind(AssetBindings, Asset);
  Bind(AssetsInfo, Partnership);
}

TfPRTradeDetails::TfPRTradeDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRTradeDetails");
  // The asset page can name its list directly, but trades need the overrides in TTradeItems, so
  // the adapter is created here and its ownership handed to the part. A plain TListPartOf over
  // Trades would bypass AddTrade and DeleteCurrentTrade.
  AddPart<TListPart>(TradeBar, std::make_unique<TTradeItems>(doc));
  Bind(TradeBindings, Trade);
}
