/*
 * Builds two pages over the partners of a partnership: one for personal details and the partner's
 * share of each trade, one for the share of other income. Tables of bindings tie each control to a
 * field, and accessors that take the document look the record up, so one table serves whichever
 * partner or trade is current. The first page depends on two positions that must agree: the
 * current trade of the partnership and the current entry in the partner's StatementItems. LoadPage
 * lines them up before the base class loads the page, and a choice in the trade selector moves
 * both together.
 */
#include "StatementPages.h"

#include "PartnershipRecords.h"
#include "model/ParallelStatements.h"
#include "platform/core/Numbers.h"
#include "shell/TGridPart.h"
#include "shell/TItemSelector.h"

#include <algorithm>

namespace {

using P = TPartner;
using S = TStatementItem;

const char* const JoinedOrLeft = "If joined/left partnership in 2000-2001:";

// clang-format off
const TListBar PartnerBar{"cbPartnerName", "Name of partner", "",
                          "vrAddEmployer", "Click here to add another partner",
                          "vrDeleteEmployer", "Click here to delete this partner",
                          "partner", "name"};

// A row holds a pointer to a member of TPartner, not the address of a value, so the table stays
// constant and works for whichever partner the accessor given to Bind returns.
const TBinding<P> PersonalBindings[] = {
  {"moAddress",          TKind::Memo, "Address",       "", "", &P::Address},
  {"edPostcode",         TKind::Text, "Postcode",      "", "", &P::Postcode, {.Width = 110, .UpperCase = true}},
  {"edTaxReference",     TKind::Text, "Tax reference", "", "", &P::TaxReference, {.Width = 160}},
  {"edNINumber",         TKind::Text, "N.I. number",   "", "", &P::NINumber, {.Width = 110, .UpperCase = true}},
  {"ovcpfDateAppointed", TKind::Date, "Date appointed", "", JoinedOrLeft, &P::DateAppointed},
  {"ovcpfDateLeft",      TKind::Date, "Date left",      "", JoinedOrLeft, &P::DateLeft},
  {"ovcnShareOfDisposalOfChargeableAssets", TKind::Money, "Partner's share of proceeds from disposals of chargeable assets", "", "", &P::ShareOfDisposalOfChargeableAssets},
};

// Typed on the statement item, not the partner, so these rows go with the Share accessor. The
// amounts are those of one partner in one trade.
const TBinding<S> ShareBindings[] = {
  {"ovcnProfit", TKind::Money, "Profit", "", "", &S::Profit},
  {"ovcnAdjustmentOnTransitionFromCashAccounting", TKind::Money, "Adjustment on transition from cash accounting", "", "", &S::AdjustmentOnTransitionFromCashAccounting},
  {"ovcnLoss",   TKind::Money, "Loss", "", "", &S::Loss},
  {"ovcnSC60Deductions", TKind::Money, "CIS25 deductions", "", "", &S::SC60Deductions},
  {"ovcnOtherTaxDeductedFromTradingIncome", TKind::Money, "Other tax deducted from trading income", "", "", &S::OtherTaxDeductedFromTradingIncome},
  {"ovcnPartnershipTradeCharges", TKind::Money, "Partnership trade charges", "", "", &S::PartnershipTradeCharges},
};

const char* const Taxed = "TAXED INCOME FOR THE 2000-01 TAX YEAR";
const char* const Untaxed = "UNTAXED INCOME FOR RETURN PERIOD";

// The percentage is a Money row whose PercentRule sets it apart from the amounts around it. The
// two return period rows must stay next to each other and in this order: SameRow joins the second
// to the first, and their labels read on as "Return period begins ... and ends ...".
const TBinding<P> OtherIncomeBindings[] = {
  {"ovcnTaxedSavingsAtLowerRate",  TKind::Money, "Taxed savings at 10%", "", Taxed, &P::TaxedSavingsAtLowerRate},
  {"ovcnTaxedSavingsAtHigherRate", TKind::Money, "Taxed savings at 20%", "", Taxed, &P::TaxedSavingsAtHigherRate},
  {"ovcnOtherTaxedIncome",         TKind::Money, "Other taxed income", "", Taxed, &P::OtherTaxedIncome},
  {"ovcnUKIncomeTax",              TKind::Money, "UK income tax", "", Taxed, &P::UKIncomeTax},
  {"ovcnUKTaxCredits",             TKind::Money, "UK tax credits", "", Taxed, &P::UKTaxCredits},
  {"ovcnUKNotionalIncomeTax",      TKind::Money, "UK notional income tax", "", Taxed, &P::UKNotionalIncomeTax},
  {"ovcnForeignTaxPaid",           TKind::Money, "Foreign tax paid or treated as paid", "", Taxed, &P::ForeignTaxPaid},
  {"ovcnPartnersPCShareOfIncome",  TKind::Money, "Partner's % share of income", "", "", &P::PartnersPCShareOfIncome, {.Rule = &PercentRule}},
  {"ovcnUntaxedUKSavings",         TKind::Money, "Income from untaxed UK savings", "", Untaxed, &P::UntaxedUKSavings},
  {"ovcnUntaxedForeignSavings",    TKind::Money, "Income from untaxed foreign savings", "", Untaxed, &P::UntaxedForeignSavings},
  {"ovcnForeignDividends",         TKind::Money, "Foreign dividends", "", Untaxed, &P::ForeignDividends},
  {"ovcnOtherUntaxedIncome",       TKind::Money, "Other untaxed UK income", "", Untaxed, &P::OtherUntaxedIncome},
  {"ovcnLossFromOtherUntaxedUKIncome", TKind::Money, "Loss from other untaxed UK income", "", Untaxed, &P::LossFromOtherUntaxedUKIncome},
  {"ovcnOtherUntaxedForeignIncome", TKind::Money, "Other untaxed foreign income", "", Untaxed, &P::OtherUntaxedForeignIncome},
  {"ovcnIncomeFromOffshoreFunds",  TKind::Money, "Income from offshore funds", "", Untaxed, &P::IncomeFromOffshoreFunds},
  {"ovcpfReturnPeriodBegins",      TKind::Date,  "Return period begins ", "", "", &P::ReturnPeriodBegins},
  {"ovcpfReturnPeriodEnds",        TKind::Date,  "and ends ", "", "", &P::ReturnPeriodEnds, {.SameRow = true}},
  {"ovcnProfitLossOnPropertyInUK", TKind::Money, "Profit (or loss) on land and property in the UK", "", "", &P::ProfitLossOnPropertyInUK},
  {"ovcnProfitOnFurnishedHolLetsInUK", TKind::Money, "Profit on furnished holiday lettings in the UK ", "", "", &P::ProfitOnFurnishedHolLetsInUK},
  {"ovcnLossOnFurnishedHolLetsInUK", TKind::Money, "Loss on furnished holiday lettings in the UK ", "", "", &P::LossOnFurnishedHolLetsInUK},
  {"ovcnLossOnForeignLetProperty", TKind::Money, "Loss on foreign let property", "", "", &P::LossOnForeignLetProperty},
};
// clang-format on

TStatementItem& Share(TTaxDocument& d) {
  // The result depends on two positions, the current partner and the current item within that
  // partner, so a reference kept from before either one moved still points at the earlier item.
  return Partner(d).StatementItems.Current();
}

// A partner comes and goes with one statement item per trade.
class TPartnerItems final : public TItemListOf<TPartner> {
public:
  // The base class lists and names the partners through the accessor and member given here; the
  // document is kept as well because adding and deleting work on the whole partnership.
  explicit TPartnerItems(TTaxDocument& doc)
      : TItemListOf(doc, Partners, &TPartner::PartnerName), Doc(doc) {}
  // Goes through AddPartner because a bare list entry is not enough: a partner whose
  // StatementItems is empty gives TStatementTrades a count of zero, and so no trade to choose.
  void AddItem() override { AddPartner(Doc.Partnership); }
  // Takes no index: the partner to go is the one current in the partnership at the time of the
  // call.
  void DeleteCurrentItem() override { DeleteCurrentPartner(Doc.Partnership); }

private:
  // Held by reference, so the document must outlive this list and the page part that owns it.
  TTaxDocument& Doc;
};

// The trades as the shown partner's statement items name them; a choice
// makes the trade current both in the partnership and in the partner's
// items. Only names of existing trades are read.
class TStatementTrades final : public TItemList {
public:
  explicit TStatementTrades(TTaxDocument& doc) : Doc(doc) {}

  int Count() override {
    // One index serves both lists, so only positions that exist in both are offered. With 3
    // statement items and 2 trades the count is 2; if either list is empty it is 0.
    return std::min(Partner(Doc).StatementItems.Count(), Trades(Doc).Count());
  }
  // The trade list's position stands for both; the partner's own item position is expected to
  // equal it.
  int CurrentIndex() override { return Trades(Doc).CurrentIndex; }
  // Both positions are written in one call because the share rows read the partner's item while
  // the trade list belongs to the whole partnership. Moving only one would put one trade's name
  // over another trade's shares. The index is passed on as given and must be below Count().
  void SetCurrentIndex(int index) override {
    Trades(Doc).CurrentIndex = index;
    Partner(Doc).StatementItems.CurrentIndex = index;
  }
  std::string Name(int index) override {
    // The index picks a statement item, and that item's TradeIndex, a zero-based number kept as
    // text, picks the trade. Text that is not a number becomes -1, which fails the range test
    // below and gives an empty name. With 2 trades, "1" names the second trade and "2" gives an
    // empty name.
    const int trade = StrToIntDef(Partner(Doc).StatementItems[index].TradeIndex, -1);
    return trade >= 0 && trade < Trades(Doc).Count() ? TradeName(Trades(Doc)[trade]) : "";
  }
  // The selector never names, adds or deletes.
  void SetCurrentName(std::string) override {}
  void AddItem() override {}
  void DeleteCurrentItem() override {}

private:
  TTaxDocument& Doc;
};

} // namespace

TfPRStatement::TfPRStatement(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRStatement");
  // Two-digit years follow the program-wide window on this page.
  DateEpoch = NoFixedEpoch;
  // The list object is handed over by unique_ptr, so the page part owns it and the page keeps no
  // pointer to it.
  AddPart<TListPart>(PartnerBar, std::make_unique<TPartnerItems>(doc));
  Bind(PersonalBindings, Partner);
  AddGridCaption(*this, " PARTNER'S SHARE OF PROFITS ");
  // The trades offered depend on the partner chosen above, since the selector counts and names
  // them from that partner's items. The closing true makes a change of trade mark the document.
  AddPart<TItemSelector>(TSelectorBar{"cbDescription", "Trade/profession",
                                      "Choose the trade or profession whose shares this page shows",
                                      true},
                         std::make_unique<TStatementTrades>(doc));
  Bind(ShareBindings, Share);
}

void TfPRStatement::LoadPage() {
  // Must come before the base class loads the page. The current trade can have been changed on
  // another page, and loading first would fill the share fields from the item that was current
  // before.
  AlignWithCurrentTrade(Doc.Partnership);
  TfEntryForm::LoadPage();
}

// The item's spare fields are written afresh with the shares.
void TfPRStatement::Stored() {
  // Only the item of the current partner and current trade is reset; the spare fields of the other
  // items keep what they hold.
  TStatementItem& share = Share(Doc);
  share.ReservedNumber1 = share.ReservedNumber2 = 0;
  share.ReservedAmount1 = share.ReservedAmount2 = 0;
}

TfPRStateOther::TfPRStateOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  // This page needs no lining up of trades and items, because its rows read the partner directly
  // and never a statement item.
  setObjectName("TfPRStateOther");
  // A selector instead of the list part used on the statement page: partners can be chosen here
  // but not added, renamed or deleted, and the closing false keeps a mere choice from marking the
  // document.
  AddPart<TItemSelectorOf<TPartner>>(
      TSelectorBar{"vcbNameOfPartner", "Name of partner",
                   "Choose the partner whose share of income this page shows", false},
      Partners, &TPartner::PartnerName);
  Bind(OtherIncomeBindings, Partner);
}
