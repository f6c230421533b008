/*
 * Adds the foreign pages to the return, section by section, once the engine says they are needed.
 * Most income rows share a path: AddCellRows walks a list, CellRow asks a calculator for the texts
 * through a table of member pointers, and AddRow writes them under the element names of a
 * TRowLayout. Properties and trust dividends fill their TIncomeRow by hand and join at AddRow.
 * Totals are asked of the calculators and not added up from the rows, so leaving a row out here
 * does not change them. Elements appear in the order of the calls.
 */
#include "ForeignForm.h"

#include "engine/Calculators.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/PersonalText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

#include <string>

namespace {

// The element names of one kind of income row; the trust rows have no
// unremittable answer.
struct TRowLayout {
  // The layout holds just the names that differ between the kinds of row; the names they share are
  // in AddRow.
  const char* Name;
  const char* Unremittable;
};

// Interest and dividend rows use a different element name for the unremittable answer than the
// rows further down, so the name has to be part of the layout.
constexpr TRowLayout InterestRow{"InterestEtcRow", "IncomeUnremittableBoxATickBox"};
constexpr TRowLayout DividendRow{"DividendsRow", "IncomeUnremittableBoxATickBox"};
constexpr TRowLayout RemittanceRow{"ForeignIncDividendsRow", "IncomeUnremittable"};
constexpr TRowLayout PensionRow{"ForeignIncPensionsRow", "IncomeUnremittable"};
constexpr TRowLayout BenefitRow{"ForeignIncBenefitsRow", "IncomeUnremittable"};
constexpr TRowLayout PropertyRow{"ForeignIncLandPropertyRow", "IncomeUnremittable"};
constexpr TRowLayout TrustInterestRow{"ForeignIncTrustInterestRow", nullptr};
constexpr TRowLayout TrustDividendRow{"ForeignIncTrustDividendRow", nullptr};

// The texts of one income row.
struct TIncomeRow {
  std::string Country;
  // Stays "N" for rows whose filler has no such answer. Whether it is written at all depends on
  // the layout, not on this value.
  std::string Unremittable = "N";
  std::string AmountBeforeTax;
  std::string UKTax;
  std::string ForeignTax;
  std::string AmountChargeable;
  std::string Claim;
};

// Fixes the order of the elements for all the income rows. The values arrive as finished texts, so
// a filler must format its amounts and answers before calling this.
void AddRow(TXMLObject& parent, const TRowLayout& layout, const TIncomeRow& r) {
  TXMLObject& row = parent.AddChild(layout.Name);
  row.AddValue("Country", r.Country);
  if (layout.Unremittable) row.AddValue(layout.Unremittable, r.Unremittable);
  row.AddValue("AmountBeforeTax", r.AmountBeforeTax);
  row.AddValue("UKTax", r.UKTax);
  row.AddValue("ForeignTax", r.ForeignTax);
  row.AddValue("AmountChargeable", r.AmountChargeable);
  row.AddValue("ClaimForTaxCreditRelief", r.Claim);
}

// A claim is only filed for an item that names its country.
std::string ClaimText(bool claimed, const std::string& country) {
  // A claim ticked on an item with an empty country is filed as a no, while the item's amounts are
  // left as they are.
  return BoolToYN(claimed && !country.empty());
}

// The engine cells of an item kind whose row the calculator fills alone; no
// unremittable cell means "N".
template <class C, class TItem> struct TRowCells {
  // Pointers to the calculator's methods, so that one function can serve several calculators and
  // item types. Unremittable is the one pointer that may be null, as CellRow calls the others
  // without a test. The methods are not const, which is why the calculator is passed around as a
  // plain reference.
  bool (C::*Unremittable)(const TItem&);
  double (C::*AmountBeforeTax)(const TItem&);
  double (C::*UKTax)(const TItem&);
  double (C::*ForeignTax)(const TItem&);
  double (C::*AmountChargeable)(const TItem&);
  bool (C::*Claim)(const TItem&);
};

// C and TItem must agree between the calculator, the item and the table, so pairing a table with
// the wrong calculator or list does not compile. For a pension, PensionCells leads to calls such
// as PensionAmountBeforeTax on TForOthr, while the country is read from the item itself.
template <class C, class TItem>
TIncomeRow CellRow(C& calc, const TItem& item, const TRowCells<C, TItem>& cells) {
  TIncomeRow r;
  r.Country = item.Country;
  if (cells.Unremittable) r.Unremittable = BoolToYN((calc.*cells.Unremittable)(item));
  r.AmountBeforeTax = AmountTextOrBlank((calc.*cells.AmountBeforeTax)(item));
  r.UKTax = AmountTextOrBlank((calc.*cells.UKTax)(item));
  r.ForeignTax = AmountTextOrBlank((calc.*cells.ForeignTax)(item));
  r.AmountChargeable = AmountTextOrBlank((calc.*cells.AmountChargeable)(item));
  r.Claim = ClaimText((calc.*cells.Claim)(item), item.Country);
  return r;
}

constexpr TRowCells<TForSandI, TForeignSaving> InterestCells{
    &TForSandI::InterestUnremittable,
    &TForSandI::InterestAmountBeforeTax,
    &TForSandI::InterestUKTax,
    &TForSandI::InterestForeignTax,
    &TForSandI::InterestAmountChargeable,
    &TForSandI::InterestClaimForTaxCreditRelief};
constexpr TRowCells<TForSandI, TForeignDividend> DividendCells{
    &TForSandI::DividendUnremittable,
    &TForSandI::DividendAmountBeforeTax,
    &TForSandI::DividendUKTax,
    &TForSandI::DividendForeignTax,
    &TForSandI::DividendAmountChargeable,
    &TForSandI::DividendClaimForTaxCreditRelief};
// The null leaves the answer at "N", and it is still written, because RemittanceRow names an
// element for it.
constexpr TRowCells<TForRem, TForeignRemittanceDividend> RemittanceCells{
    nullptr,
    &TForRem::AmountBeforeTax,
    &TForRem::UKTax,
    &TForRem::ForeignTax,
    &TForRem::AmountChargeable,
    &TForRem::ClaimForTaxCreditRelief};
constexpr TRowCells<TForOthr, TForeignOtherIncomePension> PensionCells{
    &TForOthr::PensionUnremittable,
    &TForOthr::PensionAmountBeforeTax,
    &TForOthr::PensionUKTax,
    &TForOthr::PensionForeignTax,
    &TForOthr::PensionAmountChargeable,
    &TForOthr::PensionClaimForTaxCreditRelief};
constexpr TRowCells<TForOthr, TForeignOtherIncomeSSBenefit> BenefitCells{
    &TForOthr::BenefitUnremittable,
    &TForOthr::BenefitAmountBeforeTax,
    &TForOthr::BenefitUKTax,
    &TForOthr::BenefitForeignTax,
    &TForOthr::BenefitAmountChargeable,
    &TForOthr::BenefitClaimForTaxCreditRelief};
// Here the null goes with a null name in TrustInterestRow, so these rows have no unremittable
// element at all.
constexpr TRowCells<TForOthr, TForeignTrustOtherIncome> TrustInterestCells{
    nullptr,
    &TForOthr::TrustOtherIncomeAmountBeforeTax,
    &TForOthr::TrustOtherIncomeUKTax,
    &TForOthr::TrustOtherIncomeForeignTax,
    &TForOthr::TrustOtherIncomeAmountChargeable,
    &TForOthr::TrustOtherIncomeClaimForTaxCreditRelief};

// Rows for every item of the list, or only for those that name their country.
enum class TRowItems { Every, WithCountry };

template <class C, class TList, class TItem>
void AddCellRows(TXMLObject& parent, const TRowLayout& layout, const TList& list, C& calc,
                 const TRowCells<C, TItem>& cells, TRowItems items) {
  // Iterating gives a handle to the item, not the item, hence the arrow and the star; indexing a
  // list, as done for a single policy or property, gives the item itself.
  for (const auto& item : list) {
    if (items == TRowItems::WithCountry && item->Country.empty()) continue;
    AddRow(parent, layout, CellRow(calc, *item, cells));
  }
}

void AddSavings(TXMLObject& form, const TForeign& f, TFiscora& e) {
  TForSandI& s = e.ForSandI();
  TXMLObject& g = form.AddChild("ForeignIncomeSavings");
  // Savings and dividends are written even without a country. Such a row has an empty Country and
  // its claim is filed as a no, but its amounts are still shown.
  AddCellRows(g.AddChild("InterestEtc"), InterestRow, f.Savings, s, InterestCells,
              TRowItems::Every);
  AddAmounts(g, {{"TotalUKTaxOnInterestEtc", s.TotalUKTaxOnInterestEtc()},
                 {"TotalAmountChargeableOnInterestEtc", s.TotalAmountChargeableOnInterestEtc()}});
  AddCellRows(g.AddChild("Dividends"), DividendRow, f.Dividends, s, DividendCells,
              TRowItems::Every);
  AddAmounts(g, {{"TotalUKTaxOnDividends", s.TotalUKTaxOnDividends()},
                 {"TotalAmountChargeableOnDividends", s.TotalAmountChargeableOnDividends()}});
}

// Only properties with a name; the UK tax is not asked for here.
void AddPropertyRows(TXMLObject& parent, const TForeignPropertyList& properties, TForProp& p) {
  for (const auto& item : properties) {
    if (item->Name.empty()) continue;
    // CellRow cannot be used, since the foreign tax and the answers are read from the property and
    // not from a calculator method.
    TIncomeRow r;
    r.Country = item->Country;
    r.Unremittable = IntToYN(item->Unremittable);
    r.AmountBeforeTax = AmountTextOrBlank(p.TotalTaxableProfits(*item));
    r.UKTax = " ";
    r.ForeignTax = AmountTextOrBlank(item->ForeignTax);
    r.AmountChargeable = AmountTextOrBlank(p.AmountChargeable(*item));
    r.Claim = IntToYN(item->ClaimRelief);
    AddRow(parent, PropertyRow, r);
  }
}

// The first three amounts are the user's entries; the calculator supplies the chargeable amount
// and the claim. Items without a country get a row as well, unlike the other trust income, which
// AddOtherIncome filters by country.
void AddTrustDividendRows(TXMLObject& parent, const TForeignTrustIncomeList& list, TForSandI& s) {
  for (const auto& item : list) {
    TIncomeRow r;
    r.Country = item->Country;
    r.AmountBeforeTax = AmountTextOrBlank(item->AmountBeforeTax);
    r.UKTax = AmountTextOrBlank(item->UKTax);
    r.ForeignTax = AmountTextOrBlank(item->ForeignTax);
    r.AmountChargeable = AmountTextOrBlank(s.TrustDividendAmountChargeable(*item));
    r.Claim = ClaimText(s.TrustDividendClaimForTaxCreditRelief(*item), item->Country);
    AddRow(parent, TrustDividendRow, r);
  }
}

// One policy's figures as they stand; two or more as sums, their years
// going to the additional information instead.
void AddLifeInsuranceGains(TXMLObject& g, const TForeignOtherIncomeLifeInsList& gains) {
  // Years cannot sensibly be added up, so the box is left blank here. Policies with gains of 1000
  // and 2500 and notional tax of 200 and 500 are filed as gains of 3500 and tax of 700.
  // AddAdditionalInformation lists the separate policies and must keep the same limit of two, or
  // the years would be lost or given twice.
  if (gains.Count() >= 2) {
    g.AddValue("NumberOfYears", " ");
    AddAmounts(g, {{"NotionalIncomeTax", SumOver(gains, &TForeignOtherIncomeLifeIns::NotionalTax)},
                   {"Gains", SumOver(gains, &TForeignOtherIncomeLifeIns::AmountOfGain)}});
    return;
  }
  // With no policy the pointer is null, and the elements are still added, with empty years and
  // amounts of 0.
  const TForeignOtherIncomeLifeIns* item = gains.Count() == 1 ? &gains[0] : nullptr;
  const int years = item ? item->NumberOfYears : 0;
  // A year count below 1 is filed as empty text, not as a number; a single policy of 5 years gives
  // "5".
  g.AddValue("NumberOfYears", years >= 1 ? std::to_string(years) : "");
  AddAmounts(g, {{"NotionalIncomeTax", item ? item->NotionalTax : 0},
                 {"Gains", item ? item->AmountOfGain : 0}});
}

void AddOtherIncome(TXMLObject& form, const TForeign& f, TFiscora& e) {
  const TForeignOtherIncome& other = f.OtherIncome;
  TForOthr& o = e.ForOthr();
  TForSandI& s = e.ForSandI();
  TXMLObject& g = form.AddChild("ForeignIncomeOther");
  // Remittances, pensions, benefits, properties and trust interest all go under this one element,
  // one kind after another. They are told apart by their row names alone.
  TXMLObject& rows = g.AddChild("ForeignIncDivPenBenLandTrust");
  AddCellRows(rows, RemittanceRow, f.RemittanceDividends, e.ForRem(), RemittanceCells,
              TRowItems::WithCountry);
  AddCellRows(rows, PensionRow, other.Pensions, o, PensionCells, TRowItems::WithCountry);
  AddCellRows(rows, BenefitRow, other.SocialSecurityBenefits, o, BenefitCells,
              TRowItems::WithCountry);
  AddPropertyRows(rows, f.Properties, e.ForProp());
  AddCellRows(rows, TrustInterestRow, f.TrustOtherIncome, o, TrustInterestCells,
              TRowItems::WithCountry);
  AddAmounts(g, {{"TotalUKTaxOnPensionsEtc", o.TotalUKTaxOnPensionsEtc()},
                 {"TotalAmountChargeableOnPensionsEtc", o.TotalAmountChargeableOnPensionsEtc()}});
  AddTrustDividendRows(g.AddChild("ForeignIncTrustDividend"), f.TrustDividends, s);
  AddAmounts(g, {{"TotalDividendIncomeOverseas", s.TotalUKTaxOnDividendsOverseas()},
                 {"TotalAmountChargeableOnDividendsOverseas",
                  s.TotalAmountChargeableOnDividendsOverseas()},
                 {"IncomeFromOffshoreFundsEtc", other.OffshoreIncome}});
  g.AddValue("OmittingIncomeTickBox", IntToYN(other.OmittedIncome));
  AddLifeInsuranceGains(g, other.LifeInsurance);
}

// All the items get a row, with or without a country; a missing country affects just the claim.
// The total comes from a different calculator than the rows, TotTCR instead of ForElse.
void AddTaxCreditReliefIncome(TXMLObject& form, const TForeign& f, TFiscora& e) {
  TForElse& c = e.ForElse();
  TXMLObject& g = form.AddChild("TaxCreditReliefIncome");
  for (const auto& item : f.TaxCredits) {
    TXMLObject& row = g.AddChild("TaxCreditReliefIncomeRow");
    row.AddValue("PageNumber", " ");
    row.AddValue("CountryTCRForForeignTaxPaidOnIn", item->Country);
    AddAmounts(row, {{"ForeignTax", c.ForeignTax(*item)},
                     {"AmountChargeable", c.AmountChargeable(*item)}});
    row.AddValue("ClaimForTaxCreditRelief",
                 ClaimText(c.ClaimForTaxCreditRelief(*item), item->Country));
  }
  AddAmounts(g, {{"TotalTaxCreditReliefIncome", e.TotTCR().TaxCreditReliefOnIncome()}});
}

void AddTaxCreditReliefGains(TXMLObject& form, const TForeign& f, TFiscora& e) {
  TXMLObject& g = form.AddChild("TaxCreditReliefCapitalGain");
  for (const auto& item : f.CapitalGainsTaxCredits) {
    TXMLObject& row = g.AddChild("TaxCreditReliefCapitalGainRow");
    // The amounts are added in separate calls because the two periods, which are not amounts, have
    // to stand between them. Merging the calls would change the order of the elements.
    AddAmounts(row, {{"AmountOfGainTCRForForeignTaxPaidOnChargeableGainsReportedOnTheCGPages",
                      item->UKRulesGain}});
    row.AddValue("PeriodUKGainAccruedDays", item->UKRulesPeriod);
    AddAmounts(row, {{"AmountOfGainUnderForeignTaxRules", item->ForeignRulesGain}});
    row.AddValue("PeriodOfForeignGain", item->ForeignRulesPeriod);
    AddAmounts(row, {{"ForeignTaxPaid", item->ForeignTax}});
    // The claim needs an answer of exactly 1 and a gain under UK rules other than 0. An answer of
    // 1 with a gain of 0 is filed as a no. The country plays no part, so ClaimText is not used.
    row.AddValue("ClaimForTaxCreditRelief",
                 BoolToYN(item->ClaimRelief == 1 && item->UKRulesGain != 0));
  }
  AddAmounts(g, {{"TotalTaxCreditReliefOnYourGains", e.TotTCR().TaxCreditReliefOnGains()}});
}

// Mixes the user's entries, such as rent and repairs, with totals the calculator works out for the
// same property. An entry added to this list does not reach TotalExpenditure, which the calculator
// forms by itself.
void AddPropertyAbroadRow(TXMLObject& g, const TForeignProperty& item, TForProp& p) {
  TXMLObject& row = g.AddChild("IncomeFromLandAndPropertyAbroadRow");
  TXMLObject& address = row.AddChild("AddressOfProperty");
  AddAddressLines(address, item.Address);
  address.AddValue("Postcode", " ");
  AddAmounts(row, {{"TotalRentsAndReceipts", p.TotalRentsAndReceipts(item)}});
  row.AddValue("MoreThanOneProperty", IntToYN(item.SeveralProperties));
  AddAmounts(row, {{"RentRatesEtc", item.RentRates},
                   {"RepairsAndRenewals", item.Repairs},
                   {"FinanceCharges", item.FinanceCharges},
                   {"LegalAndProfessionalCosts", item.LegalCosts},
                   {"CostOfServices", item.ServicesCosts},
                   {"OtherExpenses", item.OtherExpenses},
                   {"TotalExpenditure", p.TotalExpenditure(item)},
                   {"NetProfitLoss", p.NetProfitLoss(item)},
                   {"PrivateUseAdjustments", p.PrivateUseAdjustments(item)},
                   {"BalancingCharges", p.BalancingCharges(item)},
                   {"ForPropertyTotalAdditions", p.TotalAdditions(item)},
                   {"CapitalAllowances", p.CapitalAllowances(item)},
                   {"WearAndTear", p.WearAndTear(item)},
                   {"TotalDeductions", p.TotalDeductions(item)}});
  row.AddValue("AdjustedProfit", AmountText(p.AdjustedProfit(item)));
  AddAmounts(row, {{"AdjustedLoss", p.AdjustedLoss(item)}});
}

// Its figures go straight into the section without a row around them, which is possible because
// there is just one property.
void AddSingleProperty(TXMLObject& g, const TForeignProperty& item, TForProp& p) {
  g.AddValue("TaxableProfitOrAllowableLoss", AmountText(p.TaxableProfitOrAllowableLoss(item)));
  AddAmounts(g, {{"LossBroughtForward", p.LossBroughtForward(item)},
                 {"TotalTaxableProfits", p.TotalTaxableProfits(item)},
                 {"LossToCarryForward", p.LossToCarryForward(item)},
                 {"ForeignTaxIfOnlyOneProperty", p.ForeignTax(item)}});
}

// Only properties with a country have a row here.
void AddMultipleLetting(TXMLObject& g, const TForeignPropertyList& properties, TForProp& p) {
  TXMLObject& letting = g.AddChild("MultipleLetting");
  for (const auto& item : properties) {
    if (item->Country.empty()) continue;
    TXMLObject& row = letting.AddChild("MultipleLettingRow");
    row.AddValue("Country", item->Country);
    row.AddValue("TaxableProfitOrLoss", AmountText(p.TaxableProfitOrLoss(*item)));
    AddAmounts(row, {{"ForeignTax", p.ForeignTax(*item)},
                     {"AmountChargeable", p.AmountChargeable(*item)}});
  }
  // These methods take no property, so they cannot know which rows were written above. A property
  // skipped for want of a country is not taken out of the totals by that.
  AddAmounts(
      letting,
      {{"TotalTaxableProfitLetProperty", p.TotalTaxableProfitLetProperty()},
       {"ForeignRentalIncomeLossBroughtForward", p.ForeignRentalIncomeLossBroughtForward()},
       {"ForeignRentalIncomeTotalTaxableProfitOrLoss",
        p.ForeignRentalIncomeTotalTaxableProfitOrLoss()},
       {"ForeignRentalIncomeTotalForeignTax", p.ForeignRentalIncomeTotalForeignTax()},
       {"ForeignRentalIncomeTotalAmountChargeable", p.ForeignRentalIncomeTotalAmountChargeable()},
       {"ForeignRentalIncomeTotalLossToCarryForward",
        p.ForeignRentalIncomeTotalLossToCarryForward()}});
}

// The user's notes of the foreign pages and of the property page, then, with
// two or more foreign policies, one line of years, notional tax and gain each.
void AddAdditionalInformation(TXMLObject& g, const TForeign& f) {
  TXMLObject& info = g.AddChild("AdditionalInformationForeign");
  // A copy, because the document is const here and the property notes are to follow the foreign
  // ones in a single run of lines.
  TStringList notes = f.AdditionalInformation;
  for (const auto& line : f.PropertyAdditionalInformation) notes.Add(line);
  AddFreeTextLines(info, notes);
  const TForeignOtherIncomeLifeInsList& gains = f.OtherIncome.LifeInsurance;
  // With a single policy the years have already been written by AddLifeInsuranceGains, so nothing
  // is added.
  if (gains.Count() < 2) return;
  // Plain values, escaped by the writer like any other.
  info.AddValue("Line", "Gains on foreign life insurance policies");
  for (const auto& gain : gains)
    info.AddValue("Line", std::to_string(gain->NumberOfYears) + " " +
                              AmountTextOrBlank(gain->NotionalTax) + " " +
                              AmountTextOrBlank(gain->AmountOfGain));
}

void AddPropertyAbroad(TXMLObject& form, const TForeign& f, TFiscora& e) {
  TForProp& p = e.ForProp();
  TXMLObject& g = form.AddChild("IncomeFromLandAndPropertyAbroad");
  for (const auto& item : f.Properties) AddPropertyAbroadRow(g, *item, p);
  // The choice goes by the length of the list, whether or not the properties have a name or a
  // country. An empty list takes the second way too, giving a MultipleLetting element with its
  // totals and no rows.
  if (f.Properties.Count() == 1)
    AddSingleProperty(g, f.Properties[0], p);
  else
    AddMultipleLetting(g, f.Properties, p);
  AddAdditionalInformation(g, f);
}

} // namespace

void AddForeignForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  // This is the one test for the whole form. Once it passes, the sections below are added even if
  // their lists are empty, so a return with foreign savings alone still has the property section
  // with its totals.
  if (!engine.ForeignPages()) return;
  const TForeign& f = document.Income.Foreign;
  TXMLObject& form = sa100.AddChild("ForeignForm");
  AddSavings(form, f, engine);
  AddOtherIncome(form, f, engine);
  AddTaxCreditReliefIncome(form, f, engine);
  AddTaxCreditReliefGains(form, f, engine);
  AddPropertyAbroad(form, f, engine);
}
