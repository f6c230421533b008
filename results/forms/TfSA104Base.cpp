/*
 * Picks the partnerships that belong to one version of the form and writes the trading figures
 * common to both versions. CurrentItem counts matching partnerships only, so it has to be turned
 * into a place in the document's list through Places before use. Partner does this for the page
 * methods and gives null when there is nothing to show. The figures come from the calculation
 * engine and from the partner's own fields.
 */
#include "TfSA104Base.h"

#include "engine/TFiscora.h"
#include "engine/TNICS.h"
#include "engine/TPARTPROFIT.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"


TfSA104Base::TfSA104Base(TTaxDocument& doc, TPageHost& host, QWidget* parent, bool full)
    : TfTaxReturnForm(doc, host, parent), Full(full) {}

// Worked out afresh on each call, so it follows changes in the list. With profit flags no, yes, no
// the short form gets places 0 and 2, and its item 1 is the partnership at place 2.
std::vector<int> TfSA104Base::Places() const {
  std::vector<int> places;
  const auto& partnerships = Doc.Income.Partnerships;
  for (int i = 0; i < partnerships.Count(); ++i)
    if (partnerships[i].HasPartnershipProfit() == Full) places.push_back(i);
  return places;
}

int TfSA104Base::ItemCount() const {
  return int(Places().size());
}

std::string TfSA104Base::ItemName(int index) const {
  return Doc.Income.Partnerships[Places().at(std::size_t(index))].PartnershipName;
}

void TfSA104Base::SelectItem(int index, bool inModelList) {
  const std::vector<int> places = Places();
  if (inModelList && index >= 0 && index < int(places.size()))
    Doc.Income.Partnerships.CurrentIndex = places[std::size_t(index)];
}

const TIndPartner* TfSA104Base::Partner() const {
  const std::vector<int> places = Places();
  if (CurrentItem < 0 || CurrentItem >= int(places.size())) return nullptr;
  return &Doc.Income.Partnerships[places[std::size_t(CurrentItem)]];
}

void TfSA104Base::FillTrading(TPageFiller& fill, int nameBox, int first) const {
  const TIndPartner* partner = Partner();
  if (!partner) return;
  TPARTPROFIT& profit = CalcEngine->PARTPROFIT();
  TNICS& nics = CalcEngine->NICS();
  const TIndPartner& p = *partner;
  fill.Text(nameBox, NameText(Doc.PersonalDetails));
  fill.Text(nameBox + 1, Doc.PersonalDetails.TaxReference);
  // Boxes are numbered by the order of these calls, so adding, dropping or moving one shifts the
  // later boxes on both forms.
  int box = first;
  fill.Text(box++, p.ReferenceNumber);
  fill.Text(box++, p.TradeProfession);
  fill.Text(box++, p.DateAppointed);
  fill.Text(box++, p.DateLeft);
  fill.Text(box++, p.BasisPeriodStart);
  fill.Text(box++, p.BasisPeriodEnd);
  fill.MoneyOrZero(box++, profit.ShareOfProfitOrLoss(p));
  fill.Money(box++, profit.BasisPeriodAdjustment(p));
  fill.Money(box++, profit.OverlapBroughtForward(p));
  fill.Money(box++, profit.OverlapUsed(p));
  fill.Money(box++, profit.OverlapBroughtForward(p) - profit.OverlapUsed(p));
  // Two figures share this box: an averaging adjustment of 500 less a foreign tax deduction of 120
  // shows 380.
  fill.Money(box++, profit.FarmersAveragingAdjustment(p) - profit.ForeignTaxDeduction(p));
  fill.Money(box++, profit.ChangeOfBasisInstalment(p));
  fill.MoneyOrZero(box++, profit.NetProfit(p));
  fill.Money(box++, profit.AllowableLoss(p));
  fill.Money(box++, p.LossOffset);
  fill.Money(box++, p.LossCarryBack);
  fill.Money(box++, p.LossCarryForward);
  fill.Money(box++, p.LossesBroughtForward);
  fill.Money(box++, profit.LossesBroughtForwardUsed(p));
  fill.Money(box++, profit.TaxableProfitAfterLosses(p));
  fill.Money(box++, profit.AmountsNotInAccounts(p));
  fill.Money(box++, profit.TotalTaxableProfits(p));
  fill.Tick(box++, p.Class4Exception == 1 || nics.Class4AgeExempt());
  // Class 4 is the taxpayer's as a whole: it goes on the page of the
  // partnership with the largest profit, found by its place in the list so
  // that a second partnership of the same name does not claim it too.
  const bool largest = LargestTrade.IsPartnership && LargestTrade.HasPartnershipProfit == Full &&
                       LargestTrade.ItemIndex == Places().at(std::size_t(CurrentItem));
  // Twenty-four boxes have been passed by now, which puts these two at 24 and 25 on the short form
  // and at 26 and 27 on the full one.
  if (largest) {
    fill.Money(box, nics.Class4ProfitAdjustments());
    fill.Money(box + 1, nics.Class4NicDue());
  }
}

std::string TfSA104Base::AdditionalInformation() const {
  const TIndPartner* partner = Partner();
  if (!partner) return {};
  // The count takes in both versions, so a partner with one short and one full partnership gets
  // the heading on each form.
  const std::string heading = Doc.Income.Partnerships.Count() > 1 ? "Multiple partnerships\r\n" : "";
  return heading + partner->AdditionalInformation.Text();
}
