/*
 * Fills the five foreign pages, whose lists can be longer than a page has rows for and so spill
 * onto further copies. RowRules gives each list its rows and boxes, PageLists ties lists to pages,
 * and CopyIndex holds the copy shown for each list, which the page methods read as they fill. Page
 * 4 instead shows one property at a time, chosen by CurrentItem. Income rows share one routine
 * driven by tables of engine functions. For printing, each sheet carries a preparation step that
 * sets the copy or property its page method will then read.
 */
#include "TfSA106.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"
#include "platform/core/FixedText.h"
#include "results/layouts/FormLayouts.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using TRowList = TfSA106::TRowList;

// The lists whose rows each page holds; the first decides the first copy.
const std::vector<TRowList>& PageLists(int page) {
  // Indexed by page number. Page 4 has no lists because its copies are counted by property, and
  // entry 0 serves any page outside 1 to 5.
  static const std::vector<TRowList> lists[] = {
      {},
      {TfSA106::Savings, TfSA106::Dividends},
      {TfSA106::RemittanceDividends, TfSA106::Pensions, TfSA106::Benefits,
       TfSA106::TrustOtherIncome, TfSA106::TrustDividends},
      {TfSA106::TaxCredits, TfSA106::GainsTaxCredits},
      {},
      {TfSA106::Properties},
  };
  return lists[page >= 1 && page <= 5 ? page : 0];
}

// The engine's cells of one kind of income row: the country, the
// unremittable tick when the row has that column (a null cell leaves it
// blank), the four amounts and the claim tick.
template <class TCalc, class TItem> struct TIncomeCells {
  bool HasUnremittable;
  bool (TCalc::*Unremittable)(const TItem&);
  double (TCalc::*BeforeTax)(const TItem&);
  double (TCalc::*UKTax)(const TItem&);
  double (TCalc::*ForeignTax)(const TItem&);
  double (TCalc::*Chargeable)(const TItem&);
  bool (TCalc::*Claim)(const TItem&);
};

// A row spans seven boxes with the unremittable column and six without, which must match its step
// in RowRules. A pension row at box 35 has its country at 35, the unremittable tick at 36, the
// amounts at 37 to 40 and the claim at 41.
template <class TCalc, class TItem>
void IncomeRow(TPageFiller& fill, int box, TCalc& calc, const TItem& item,
               const TIncomeCells<TCalc, TItem>& cells) {
  fill.Text(box++, item.Country);
  if (cells.HasUnremittable) {
    if (cells.Unremittable) fill.Tick(box, (calc.*cells.Unremittable)(item));
    // The box is passed over even when no cell fills it, or the amounts would land one box too
    // early.
    ++box;
  }
  for (auto cell : {cells.BeforeTax, cells.UKTax, cells.ForeignTax, cells.Chargeable})
    fill.Money(box++, (calc.*cell)(item));
  fill.Tick(box, (calc.*cells.Claim)(item) && !item.Country.empty());
}

// CopyIndex counts from zero and ForCopyRows from one, hence the added one. The calculator type is
// deduced from both calc and cells, so a table made for another calculator does not compile.
template <class TCalc, class TItems, class TItem>
void IncomeRows(TPageFiller& fill, const TRowRule& rule, int copyIndex, const TItems& items,
                TCalc& calc, const TIncomeCells<TCalc, TItem>& cells) {
  ForCopyRows(rule, copyIndex + 1, items,
          [&](const TItem& item, int box) { IncomeRow(fill, box, calc, item, cells); });
}

TFiscora& Engine() {
  return *CalcEngine;
}

}  // namespace

// Each entry gives the rows on a copy, the first box and the boxes per row, in the order of
// TRowList, which indexes it. Eleven savings rows of seven boxes from 0 end at 76, and the totals
// start at 77; a change here must agree with the box numbers fixed in the page methods.
const std::array<TRowRule, TfSA106::RowListCount> TfSA106::RowRules = {{
    {11, 0, 7},   // savings
    {13, 79, 7},  // dividends
    {5, 0, 7},    // remittance-basis dividends
    {3, 35, 7},   // pensions
    {3, 56, 7},   // social security benefits
    {4, 91, 6},   // trust other income
    {4, 117, 6},  // trust dividends
    {7, 0, 5},    // tax credits for income entered elsewhere
    {6, 36, 6},   // tax credits for gains
    {6, 5, 4},    // properties
}};

TfSA106::TfSA106(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(5, "SA106");
}

std::string TfSA106::ItemLabel() const {
  return "Overseas property";
}

std::string TfSA106::ItemHint() const {
  return "Select the overseas property whose details you wish to view/print";
}

int TfSA106::ItemsIn(TRowList list) const {
  const TForeign& f = Doc.Income.Foreign;
  switch (list) {
    case Savings: return f.Savings.Count();
    case Dividends: return f.Dividends.Count();
    case RemittanceDividends: return f.RemittanceDividends.Count();
    case Pensions: return f.OtherIncome.Pensions.Count();
    case Benefits: return f.OtherIncome.SocialSecurityBenefits.Count();
    case TrustOtherIncome: return f.TrustOtherIncome.Count();
    case TrustDividends: return f.TrustDividends.Count();
    case TaxCredits: return f.TaxCredits.Count();
    case GainsTaxCredits: return f.CapitalGainsTaxCredits.Count();
    case Properties: return f.Properties.Count();
    case RowListCount: break;
  }
  return 0;
}

int TfSA106::PageCopies(int page) const {
  // With no properties there is still one page to show.
  if (page == 4) return std::max(1, ItemCount());
  int copies = 1;
  // The list needing the most copies decides. 25 savings at 11 a copy need three and 14 dividends
  // at 13 a copy need two, so page 1 has three.
  for (TRowList list : PageLists(page))
    copies = std::max(copies, CopyCount(ItemsIn(list), RowRules[list].Rows));
  return copies;
}

// All lists of the page move to the same copy, so testing the first list's index is enough to
// recognise the first copy. The copy counts from zero; for page 4 nothing changes, as it has no
// lists.
void TfSA106::ShowCopy(int page, int copy) {
  for (TRowList list : PageLists(page)) CopyIndex[list] = copy;
}

int TfSA106::ItemCount() const {
  return Doc.Income.Foreign.Properties.Count();
}

std::string TfSA106::ItemName(int index) const {
  return Doc.Income.Foreign.Properties[index].Name;
}

// Moves only the model's current entry. CurrentItem is separate state, and that is what
// CurrentProperty reads.
void TfSA106::SelectItem(int index, bool inModelList) {
  if (inModelList) Doc.Income.Foreign.Properties.CurrentIndex = index;
}

TForeignProperty& TfSA106::CurrentProperty() const {
  TForeignPropertyList& properties = Doc.Income.Foreign.Properties;
  return properties[std::clamp(CurrentItem, 0, properties.Count() - 1)];
}

void TfSA106::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPersonalDetails& details = Doc.PersonalDetails;
  // Written before the copy test, so that later copies carry the name and reference too.
  fill.Text(172, NameText(details));
  fill.Text(173, details.TaxReference);
  const TForeign& f = Doc.Income.Foreign;
  TForSandI& calc = Engine().ForSandI();
  // Filled by position: the tick, before tax, UK tax, foreign tax, chargeable and claim cells must
  // keep the order of TIncomeCells. The four amounts have the same type, so the compiler would not
  // notice two of them swapped.
  static const TIncomeCells<TForSandI, TForeignSaving> interest{
      true, &TForSandI::InterestUnremittable, &TForSandI::InterestAmountBeforeTax,
      &TForSandI::InterestUKTax, &TForSandI::InterestForeignTax,
      &TForSandI::InterestAmountChargeable, &TForSandI::InterestClaimForTaxCreditRelief};
  static const TIncomeCells<TForSandI, TForeignDividend> dividends{
      true, &TForSandI::DividendUnremittable, &TForSandI::DividendAmountBeforeTax,
      &TForSandI::DividendUKTax, &TForSandI::DividendForeignTax,
      &TForSandI::DividendAmountChargeable, &TForSandI::DividendClaimForTaxCreditRelief};
  IncomeRows(fill, RowRules[Savings], CopyIndex[Savings], f.Savings, calc, interest);
  IncomeRows(fill, RowRules[Dividends], CopyIndex[Dividends], f.Dividends, calc, dividends);
  // The totals are for the lists as a whole, not for the rows of one copy, so they go on the first
  // copy only. The savings index stands for both lists.
  if (CopyIndex[Savings] != 0) return;
  fill.Money(77, calc.TotalUKTaxOnInterestEtc());
  fill.Money(78, calc.TotalAmountChargeableOnInterestEtc());
  fill.Money(170, calc.TotalUKTaxOnDividends());
  fill.Money(171, calc.TotalAmountChargeableOnDividends());
}

void TfSA106::FillPage2() {
  TPageFiller fill(*LayoutPage);
  const TForeign& f = Doc.Income.Foreign;
  TForRem& remittance = Engine().ForRem();
  TForOthr& other = Engine().ForOthr();
  TForSandI& savings = Engine().ForSandI();
  // The column exists but has no cell here: in the row at box 0 the country takes 0, box 1 stays
  // empty and the amounts start at 2.
  static const TIncomeCells<TForRem, TForeignRemittanceDividend> remitted{
      true, nullptr, &TForRem::AmountBeforeTax, &TForRem::UKTax, &TForRem::ForeignTax,
      &TForRem::AmountChargeable, &TForRem::ClaimForTaxCreditRelief};
  static const TIncomeCells<TForOthr, TForeignOtherIncomePension> pensions{
      true, &TForOthr::PensionUnremittable, &TForOthr::PensionAmountBeforeTax,
      &TForOthr::PensionUKTax, &TForOthr::PensionForeignTax, &TForOthr::PensionAmountChargeable,
      &TForOthr::PensionClaimForTaxCreditRelief};
  static const TIncomeCells<TForOthr, TForeignOtherIncomeSSBenefit> benefits{
      true, &TForOthr::BenefitUnremittable, &TForOthr::BenefitAmountBeforeTax,
      &TForOthr::BenefitUKTax, &TForOthr::BenefitForeignTax, &TForOthr::BenefitAmountChargeable,
      &TForOthr::BenefitClaimForTaxCreditRelief};
  // Trust rows have no unremittable column, so they span six boxes: country, four amounts, claim.
  static const TIncomeCells<TForOthr, TForeignTrustOtherIncome> trustOther{
      false, nullptr, &TForOthr::TrustOtherIncomeAmountBeforeTax,
      &TForOthr::TrustOtherIncomeUKTax, &TForOthr::TrustOtherIncomeForeignTax,
      &TForOthr::TrustOtherIncomeAmountChargeable,
      &TForOthr::TrustOtherIncomeClaimForTaxCreditRelief};
  static const TIncomeCells<TForSandI, TForeignTrustIncome> trustDividends{
      false, nullptr, &TForSandI::TrustDividendAmountBeforeTax, &TForSandI::TrustDividendUKTax,
      &TForSandI::TrustDividendForeignTax, &TForSandI::TrustDividendAmountChargeable,
      &TForSandI::TrustDividendClaimForTaxCreditRelief};
  IncomeRows(fill, RowRules[RemittanceDividends], CopyIndex[RemittanceDividends],
             f.RemittanceDividends, remittance, remitted);
  IncomeRows(fill, RowRules[Pensions], CopyIndex[Pensions], f.OtherIncome.Pensions, other,
             pensions);
  IncomeRows(fill, RowRules[Benefits], CopyIndex[Benefits], f.OtherIncome.SocialSecurityBenefits,
             other, benefits);
  IncomeRows(fill, RowRules[TrustOtherIncome], CopyIndex[TrustOtherIncome], f.TrustOtherIncome,
             other, trustOther);
  IncomeRows(fill, RowRules[TrustDividends], CopyIndex[TrustDividends], f.TrustDividends, savings,
             trustDividends);
  FillPropertyBoxes(fill);
  if (CopyIndex[RemittanceDividends] != 0) return;
  fill.Money(115, other.TotalUKTaxOnPensionsEtc());
  fill.Money(116, other.TotalAmountChargeableOnPensionsEtc());
  fill.Money(141, savings.TotalUKTaxOnDividendsOverseas());
  fill.Money(142, savings.TotalAmountChargeableOnDividendsOverseas());
  fill.Money(143, f.OtherIncome.OffshoreIncome);
  fill.Tick(144, f.OtherIncome.OmittedIncome == 1);
  const TForeignOtherIncomeLifeInsList& policies = f.OtherIncome.LifeInsurance;
  // Two or more policies are added up: gains of 400 and 600 show as 1000 in box 147. The years in
  // box 145 are then left out, and FillPage5 lists each policy with its own; its test for two
  // policies must stay in step with this one.
  if (policies.Count() < 2) {
    fill.Text(145, std::to_string(policies[0].NumberOfYears));
    fill.Money(146, policies[0].NotionalTax);
    fill.Money(147, policies[0].AmountOfGain);
  } else {
    double tax = 0;
    double gains = 0;
    for (const auto& policy : policies) {
      tax += policy->NotionalTax;
      gains += policy->AmountOfGain;
    }
    fill.Money(146, tax);
    fill.Money(147, gains);
  }
}

// The property boxes of page 2, on every copy: one property's own figures,
// or the totals with a pointer to page 5.
void TfSA106::FillPropertyBoxes(TPageFiller& fill) const {
  const TForeignPropertyList& properties = Doc.Income.Foreign.Properties;
  TForProp& calc = Engine().ForProp();
  const bool single = properties.Count() < 2;
  if (single) {
    const TForeignProperty& property = properties[0];
    fill.Text(77, property.Country);
    fill.Money(79, calc.TotalTaxableProfits(property));
    fill.Tick(83, property.ClaimRelief == 1 && !property.Country.empty());
  } else {
    // With several properties their countries are rows on page 5, so the box only refers there.
    fill.Text(77, "See page F5");
    fill.Money(79, calc.ForeignRentalIncomeTotalTaxableProfitOrLoss());
    fill.Tick(83, calc.AnyClaimForTaxCreditRelief());
  }
  fill.Money(80, calc.TotalUKTax());
  fill.Money(81, calc.ForeignRentalIncomeTotalForeignTax());
  fill.Money(82, calc.ForeignRentalIncomeTotalAmountChargeable());
  // Boxes 84 to 89 are for premiums and stay empty unless some property has a chargeable one.
  if (!calc.AnyChargeablePremium()) return;
  fill.Text(84, single ? properties[0].Country : "See additional info");
  fill.Tick(85, calc.AnyPremiumUnremittable());
  fill.Money(86, calc.TotalChargeablePremiums());
  fill.Money(87, calc.TotalPremiumsUKTax());
  fill.Money(88, calc.TotalPremiumsForeignTax());
  fill.Money(89, calc.TotalPremiumsAmountChargeable());
}

void TfSA106::FillPage3() {
  TPageFiller fill(*LayoutPage);
  const TForeign& f = Doc.Income.Foreign;
  TForElse& elsewhere = Engine().ForElse();
  ForCopyRows(RowRules[TaxCredits], CopyIndex[TaxCredits] + 1, f.TaxCredits,
          [&](const TForeignTaxCredit& item, int box) {
            fill.Text(box + 1, item.Country);
            fill.Money(box + 2, elsewhere.ForeignTax(item));
            fill.Money(box + 3, elsewhere.AmountChargeable(item));
            fill.Tick(box + 4, elsewhere.ClaimForTaxCreditRelief(item) && !item.Country.empty());
          });
  ForCopyRows(RowRules[GainsTaxCredits], CopyIndex[GainsTaxCredits] + 1, f.CapitalGainsTaxCredits,
          [&](const TForeignTaxCreditCG& item, int box) {
            fill.Money(box, item.UKRulesGain);
            fill.Text(box + 1, item.UKRulesPeriod);
            fill.Money(box + 2, item.ForeignRulesGain);
            fill.Text(box + 3, item.ForeignRulesPeriod);
            fill.Money(box + 4, item.ForeignTax);
            // Gains rows have no country, so a claim is ticked only with a gain under UK rules
            // other than zero.
            fill.Tick(box + 5, item.ClaimRelief == 1 && item.UKRulesGain != 0);
          });
  // Unlike the interest and dividend totals of page 1, these are written on every copy.
  fill.Money(35, Engine().TotTCR().TaxCreditReliefOnIncome());
  fill.Money(72, Engine().TotTCR().TaxCreditReliefOnGains());
}

void TfSA106::FillPage4() {
  TPageFiller fill(*LayoutPage);
  const TForeignProperty& property = CurrentProperty();
  TForProp& calc = Engine().ForProp();
  // Listed in box order: the loop below gives them boxes 5 to 10, just before the total
  // expenditure in box 11.
  static constexpr double TForeignProperty::*Expenses[] = {
      &TForeignProperty::RentRates,  &TForeignProperty::Repairs,
      &TForeignProperty::FinanceCharges, &TForeignProperty::LegalCosts,
      &TForeignProperty::ServicesCosts,  &TForeignProperty::OtherExpenses};
  // ShowZero is set for the two profit figures alone, boxes 12 and 19, so that a nil result shows
  // as zero.
  static const struct {
    int Box;
    double (TForProp::*Cell)(const TForeignProperty&);
    bool ShowZero;
  } cells[] = {
      {2, &TForProp::TotalRentsAndReceipts, false}, {11, &TForProp::TotalExpenditure, false},
      {12, &TForProp::NetProfitLoss, true},         {13, &TForProp::PrivateUseAdjustments, false},
      {14, &TForProp::BalancingCharges, false},     {15, &TForProp::TotalAdditions, false},
      {16, &TForProp::CapitalAllowances, false},    {17, &TForProp::WearAndTear, false},
      {18, &TForProp::TotalDeductions, false},      {19, &TForProp::AdjustedProfit, true},
      {20, &TForProp::AdjustedLoss, false},
  };
  fill.Lines(0, property.Address);
  fill.Tick(3, property.SeveralProperties == 1);
  fill.Tick(4, calc.IsUnremittable(property));
  int box = 5;
  for (auto expense : Expenses) fill.Money(box++, property.*expense);
  for (const auto& cell : cells) {
    const double value = (calc.*cell.Cell)(property);
    cell.ShowZero ? fill.MoneyOrZero(cell.Box, value) : fill.Money(cell.Box, value);
  }
}

void TfSA106::FillPage5() {
  TPageFiller fill(*LayoutPage);
  const TForeign& f = Doc.Income.Foreign;
  TForProp& calc = Engine().ForProp();
  // A lone property uses boxes 0 to 4; otherwise the rows start at box 5 and the totals follow
  // from 29. Having no properties also takes the second branch, which then writes the totals
  // without rows.
  if (f.Properties.Count() == 1) {
    const TForeignProperty& property = CurrentProperty();
    fill.MoneyOrZero(0, calc.TaxableProfitOrAllowableLoss(property));
    fill.Money(1, calc.LossBroughtForward(property));
    fill.Money(2, calc.TotalTaxableProfits(property));
    fill.Money(3, calc.LossToCarryForward(property));
    fill.Money(4, calc.ForeignTax(property));
  } else {
    ForCopyRows(RowRules[Properties], CopyIndex[Properties] + 1, f.Properties,
            [&](const TForeignProperty& property, int box) {
              fill.Text(box, property.Country);
              fill.MoneyOrZero(box + 1, calc.TaxableProfitOrLoss(property));
              fill.Money(box + 2, calc.ForeignTax(property));
              fill.Money(box + 3, calc.AmountChargeable(property));
            });
    if (CopyIndex[Properties] == 0) {
      fill.Money(29, calc.TotalTaxableProfitLetProperty());
      fill.Money(30, calc.ForeignRentalIncomeLossBroughtForward());
      fill.Money(31, calc.ForeignRentalIncomeTotalTaxableProfitOrLoss());
      fill.Money(32, calc.ForeignRentalIncomeTotalForeignTax());
      fill.Money(33, calc.ForeignRentalIncomeTotalAmountChargeable());
      fill.Money(34, calc.ForeignRentalIncomeTotalLossToCarryForward());
    }
  }
  // Additional information goes on the first copy only, whichever branch was taken above.
  if (CopyIndex[Properties] != 0) return;
  TStringList generated;
  const TForeignOtherIncomeLifeInsList& policies = f.OtherIncome.LifeInsurance;
  if (policies.Count() >= 2) {
    generated.Add("Gains on foreign life insurance policies:");
    for (const auto& policy : policies)
      generated.Add(std::to_string(policy->NumberOfYears) + " " +
                    FormatMoney(policy->NotionalTax) + " " + FormatMoney(policy->AmountOfGain));
  }
  // The heading and country are added for a single property too, though page 2 then names the
  // country itself.
  if (f.Properties.Count() > 0 && calc.AnyChargeablePremium()) {
    generated.Add("Chargeable premiums:");
    for (const auto& property : f.Properties)
      if (calc.IsChargeablePremium(*property)) generated.Add(property->Country);
  }
  fill.Text(35, f.AdditionalInformation.Text() + f.PropertyAdditionalInformation.Text() +
                    generated.Text());
}

// Every copy of each page in one run; page 4 prints once per property.
// The copies and the property shown come back afterwards.
void TfSA106::PrintPages(int from, int to) {
  TForeignPropertyList& properties = Doc.Income.Foreign.Properties;
  // Kept because the page 4 sheets change both the form's own selection and the model's current
  // entry.
  const int keptItem = CurrentItem;
  const int keptListItem = properties.CurrentIndex;
  std::vector<TPrintSheet> sheets;
  for (int page = from; page <= to; ++page) {
    for (int copy = 0; copy < PageCopies(page); ++copy) {
      // Captures by value, as the step runs after the loop has moved on; a reference to page or
      // copy would be dead by then.
      std::function<void()> prepare = [this, page, copy] { ShowCopy(page, copy); };
      if (page == 4)
        prepare = [this, copy] {
          SelectItem(copy, true);
          CurrentItem = copy;
        };
      sheets.push_back({page, copy + 1, 0, std::move(prepare)});
    }
  }
  // Sheets are collected before any is printed because the total has to be known first. Pages 1 to
  // 3 with three, one and two copies make six sheets.
  CountSheets(sheets, int(sheets.size()));
  PrintSheets(sheets, TRunTitle::Sheet);
  // Every list goes to its first copy, whichever was set before, while the property selection is
  // restored from the kept values.
  CopyIndex = {};
  properties.CurrentIndex = keptListItem;
  CurrentItem = keptItem;
}

// Three runs: the income pages, the property pages, the property totals.
void TfSA106::PrintAllPages() {
  // Each call counts its own sheets, so the three runs have separate totals.
  PrintPages(1, 3);
  PrintPages(4, 4);
  PrintPages(5, 5);
}
