/*
 * Fills the four self-employment pages for the business at CurrentItem, with the figures worked
 * out by the engine's calculators and the rest copied from the business's record. Each page looks
 * the business up through Business() and stops early without one. FullAccount decides whether page
 * 2 shows the full profit calculation or the short form, and page 1 has a test of its own for the
 * short account's figures. Class 4 belongs to the taxpayer and not to a business, so page 3 shows
 * it for one business at most.
 */
#include "TfSA103.h"

#include "engine/TBUSEXP.h"
#include "engine/TCAPITAL.h"
#include "engine/TFiscora.h"
#include "engine/TNICS.h"
#include "engine/TSELF.h"
#include "engine/TTURNOVER.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"


namespace {

// Page 2: the direct costs' pairs start at box 3, the overheads' at box 11
// (box 10 sits between them); each pair is the disallowable part, then the
// total.
int ExpenseBox(int category) {
  // Category 0 gives box 3, with its total in 4; the first overhead gives 11 and 12. FillPage2
  // uses boxes 9, 10 and 37 itself, so the direct pairs must end by box 8, and there is room for
  // 13 overhead pairs, up to box 36.
  return category < DirectCostCategories ? 3 + 2 * category
                                         : 11 + 2 * (category - DirectCostCategories);
}

}  // namespace

TfSA103::TfSA103(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(4, "SA103");
}

int TfSA103::ItemCount() const {
  return Doc.Income.SelfEmployment.Businesses.Count();
}

std::string TfSA103::ItemName(int index) const {
  return Doc.Income.SelfEmployment.Businesses[index].Details.Name;
}

// The document's current business moves only for an index from the model's list that is in range;
// anything else is ignored.
void TfSA103::SelectItem(int index, bool inModelList) {
  if (inModelList && index >= 0 && index < ItemCount())
    Doc.Income.SelfEmployment.Businesses.CurrentIndex = index;
}

const TBusiness* TfSA103::Business() const {
  if (CurrentItem < 0 || CurrentItem >= ItemCount()) return nullptr;
  return &Doc.Income.SelfEmployment.Businesses[CurrentItem];
}

// Itemised expenses above zero are enough to make the account full, whatever the turnover. Without
// them turnover decides, and reaching the limit counts as full: with a limit of 1000, a turnover
// of 1000 is full and 999 is short.
bool TfSA103::FullAccount(const TBusiness& business) const {
  TTURNOVER& turnover = CalcEngine->TURNOVER();
  return CalcEngine->BUSEXP().TotalItemisedExpenses(business) > 0 ||
         !(turnover.TurnoverForLimit(business) < turnover.TurnoverLimit(business));
}

void TfSA103::FillPage1() {
  TPageFiller fill(*LayoutPage);
  // Written before the business is looked up, so these two boxes are filled even when there is
  // none.
  fill.Text(27, NameText(Doc.PersonalDetails));
  fill.Text(28, Doc.PersonalDetails.TaxReference);
  const TBusiness* business = Business();
  if (!business) return;
  const TBusinessDetails& details = business->Details;
  fill.Text(0, details.Name);
  fill.Text(1, details.Description);
  fill.Lines(2, details.Address);
  fill.Text(3, details.Postcode);
  fill.Text(4, details.AccountPeriodStart);
  fill.Text(5, details.AccountPeriodEnd);
  fill.Tick(6, details.DetailsChanged == 1);
  fill.Tick(7, details.FullDetailsNotRequired == 1);
  fill.Text(8, details.Commenced);
  fill.Tick(9, details.AccountsDontCover == 1);
  fill.Text(10, details.Ceased);
  fill.Tick(11, details.AccountingDateChanged == 1);
  fill.Tick(12, details.SpecialRulesApply == 1);
  fill.Tick(13, details.SecondDateChange == 1);
  // Each kind of asset takes two boxes, the allowance and then the charge, in the order of
  // AssetKinds. Boxes 14 to 21 have room for four kinds; a fifth would run into the totals at 22
  // and 23.
  int box = 14;
  for (const TAssetKind& kind : AssetKinds) {
    fill.Money(box++, business->Allowance.*kind.Allowance);
    fill.Money(box++, business->Allowance.*kind.Charge);
  }
  fill.Money(22, CalcEngine->CAPITAL().TotalCapitalAllowances(*business));
  fill.Money(23, CalcEngine->CAPITAL().TotalBalancingCharges(*business));
  // With itemised expenses the short account's boxes 24 to 26 stay unfilled. Turnover is not
  // tested here, unlike in FullAccount.
  if (CalcEngine->BUSEXP().TotalItemisedExpenses(*business) > 0) return;
  TTURNOVER& turnover = CalcEngine->TURNOVER();
  fill.Money(24, turnover.TurnoverBelowLimit(*business));
  fill.Money(25, turnover.ExpensesAllowableBelowLimit(*business));
  fill.MoneyOrZero(26, turnover.NetProfitBelowLimit(*business));
}

void TfSA103::FillPage2() {
  TPageFiller fill(*LayoutPage);
  const TBusiness* business = Business();
  if (!business) return;
  TTURNOVER& turnover = CalcEngine->TURNOVER();
  TBUSEXP& expenses = CalcEngine->BUSEXP();
  TCAPITAL& capital = CalcEngine->CAPITAL();
  const bool full = FullAccount(*business);
  fill.Tick(0, business->Income.IncludesVAT == 1);
  fill.Tick(1, business->Income.ExcludesVAT == 1);
  if (full) fill.Money(2, turnover.SalesBusinessIncome(*business));
  // The category table holds pointers to members, so one loop reads the disallowable part and the
  // total of each category. It runs for short accounts as well as full ones.
  for (int i = 0; i < int(std::size(ExpenseCategories)); ++i) {
    const TExpenseCategory& category = ExpenseCategories[i];
    fill.Money(ExpenseBox(i), business->Income.*category.Disallowable);
    fill.Money(ExpenseBox(i) + 1, business->Income.*category.Total);
  }
  // The texts a short account shows are as the printed form has always had them.
  if (full)
    fill.MoneyOrZero(9, turnover.GrossProfit(*business));
  else
    fill.Text(9, "0.00");
  fill.Money(10, turnover.OtherBusinessIncome(*business));
  fill.Money(37, expenses.TotalExpenses(*business));
  if (full)
    fill.MoneyOrZero(38, turnover.NetProfitAboveLimit(*business));
  else
    fill.Text(38, "0.0");
  fill.Money(39, expenses.TotalDisallowableExpenses(*business));
  fill.Money(40, turnover.GoodsForPersonalUse(*business));
  // Boxes 41 to 45 are left unfilled for a short account, which gets just a fixed text in box 46.
  if (full) {
    fill.Money(41, capital.TotalBalancingCharges(*business));
    fill.Money(42, turnover.TotalAdditionsToNetProfit(*business));
    fill.Money(43, capital.TotalCapitalAllowances(*business));
    fill.Money(44, turnover.DeductionsFromNetProfit(*business));
    fill.Money(45, turnover.TotalDeductionsFromNetProfit(*business));
    fill.MoneyOrZero(46, turnover.NetProfitForTaxPurposes(*business));
  } else {
    fill.Text(46, "0.00");
  }
}

void TfSA103::FillPage3() {
  TPageFiller fill(*LayoutPage);
  const TBusiness* business = Business();
  if (!business) return;
  TSELF& self = CalcEngine->SELF();
  TNICS& nics = CalcEngine->NICS();
  fill.Text(0, business->Details.BasisPeriodStart);
  fill.Text(1, business->Details.BasisPeriodEnd);
  fill.MoneyOrZero(2, self.ProfitFromOtherBoxes(*business));
  fill.MoneyOrZero(3, self.BasisPeriodAdjustment(*business));
  fill.Money(4, self.OverlapBroughtForward(*business));
  fill.Money(5, self.OverlapUsed(*business));
  fill.Money(6, self.OverlapCarriedForward(*business));
  fill.Money(7, self.FarmersAveragingAdjustment(*business));
  fill.Money(8, self.ChangeOfBasisAdjustment(*business));
  fill.MoneyOrZero(9, self.NetProfit(*business));
  fill.MoneyOrZero(10, self.AllowableLoss(*business));
  fill.Money(11, business->Losses.LossOffset);
  fill.Money(12, business->Losses.LossCarryBack);
  fill.Money(13, business->Losses.LossCarryForward);
  fill.Money(14, business->Losses.LossesBroughtForward);
  fill.Money(15, self.LossesBroughtForwardUsed(*business));
  fill.Money(16, self.TaxableProfitAfterLosses(*business));
  fill.Money(17, self.AnyOtherBusinessIncome(*business));
  fill.Money(18, self.TotalTaxableProfits(*business));
  fill.Tick(19, business->Details.FiguresProvisional == 1);
  // Either reason is enough for the tick: the exception claimed for this business, or the
  // taxpayer's exemption by age.
  fill.Tick(20, business->NI.Class4Exception == 1 || nics.Class4AgeExempt());
  // Class 4 is the taxpayer's as a whole: it goes on the page of the
  // business with the largest profit, found by its place in the list so
  // that a second business of the same name does not claim it too.
  if (!LargestTrade.IsPartnership && LargestTrade.ItemIndex == CurrentItem) {
    fill.Money(21, nics.Class4ProfitAdjustments());
    fill.MoneyOrZero(22, nics.Class4NicDue());
  }
  fill.Money(23, business->TaxableProfit.SubcontractorDeductions);
  fill.Money(24, business->TaxableProfit.OtherTaxDeducted);
}

void TfSA103::FillPage4() {
  TPageFiller fill(*LayoutPage);
  const TBusiness* business = Business();
  if (!business) return;
  const TBusinessBalance& balance = business->Balance;
  // The order of this array is the order of boxes 0 to 5, and the loop adds up the total for box 6
  // as it fills them.
  const double assetAmounts[] = {balance.Plant,       balance.OtherFixedAssets,
                                 balance.WorkInProgress, balance.Debtors,
                                 balance.BankBalance, balance.CashInHand};
  double assets = 0;
  int box = 0;
  for (const double amount : assetAmounts) {
    fill.Money(box++, amount);
    assets += amount;
  }
  fill.Money(6, assets);
  const double liabilities = balance.TradeCreditors + balance.Loans + balance.OtherLiabilities;
  fill.Money(7, balance.TradeCreditors);
  fill.Money(8, balance.Loans);
  fill.Money(9, balance.OtherLiabilities);
  fill.Money(10, liabilities);
  // Assets of 5000 less liabilities of 1800 show as 3200; the result is negative when more is owed
  // than owned.
  fill.Money(11, assets - liabilities);
  fill.Money(12, balance.BalanceAtStart);
  fill.Money(13, balance.NetProfitLoss);
  fill.Money(14, balance.CapitalIntroduced);
  fill.Money(15, balance.Drawings);
  // The closing balance is built from the capital account, separately from box 11: 2000 at the
  // start, 3000 profit and 500 introduced, less 2300 drawings, give 3200.
  fill.Money(16, balance.BalanceAtStart + balance.NetProfitLoss + balance.CapitalIntroduced -
                     balance.Drawings);
  // The note is the box's own: the document keeps its lines as they are.
  std::string note = ItemCount() > 1 ? "Multiple businesses\r\n" : "";
  // The balance sheet's lines come first, then those from the business details. The line break
  // between them is added even when one or both are empty.
  note += balance.AdditionalInformation.Text() + "\r\n" + business->Details.AdditionalInformation.Text();
  fill.Text(17, note);
}
