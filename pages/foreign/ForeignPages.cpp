#include "ForeignPages.h"

#include "model/TTaxDocument.h"
#include "shell/TGridPart.h"

namespace {

TForeign& Foreign(TTaxDocument& d) {
  return d.Income.Foreign;
}
TForeignOtherIncome& OtherIncome(TTaxDocument& d) {
  return Foreign(d).OtherIncome;
}

constexpr int GridRows = 49;
constexpr int TextLength = 127;
constexpr int CountryWidth = 140;
constexpr int CheckWidth = 86;
constexpr int AmountWidth = 100;
constexpr int PeriodWidth = 120;

// A cleared row claims relief, so a row typed into a fresh line does too.
constexpr double Ticked = 1;

// clang-format off
// The cells of the foreign income line; the item classes name its fields alike.
template <class T> constexpr TGridColumnOf<T> Country{"Country", TKind::Text, CountryWidth, &T::Country, TextLength};
template <class T> constexpr TGridColumnOf<T> BeforeTax{"Amount before tax", TKind::Money, AmountWidth, &T::AmountBeforeTax};
template <class T> constexpr TGridColumnOf<T> UKTax{"UK tax", TKind::Money, AmountWidth, &T::UKTax};
template <class T> constexpr TGridColumnOf<T> ForeignTax{"Foreign tax", TKind::Money, AmountWidth, &T::ForeignTax};
template <class T> constexpr TGridColumnOf<T> Chargeable{"Amount chargeable", TKind::Money, AmountWidth, &T::AmountChargeable};
template <class T> constexpr TGridColumnOf<T> ClaimRelief{"Claim tax credit relief?", TKind::Flag, CheckWidth, &T::ClaimRelief, 0, false, false, Ticked};
template <class T> constexpr TGridColumnOf<T> Deductions{"Relevant deductions", TKind::Money, AmountWidth, &T::RelevantDeductions};

template <class T> constexpr TGridColumnOf<T> IncomeColumns[] = {
  Country<T>, {"Unremittable income?", TKind::Flag, CheckWidth, &T::Unremittable},
  BeforeTax<T>, UKTax<T>, ForeignTax<T>, Chargeable<T>, ClaimRelief<T>, Deductions<T>,
};
// The line without the unremittable column.
template <class T> constexpr TGridColumnOf<T> RemittanceColumns[] = {
  Country<T>, BeforeTax<T>, UKTax<T>, ForeignTax<T>, Chargeable<T>, ClaimRelief<T>, Deductions<T>,
};
using C = TForeignTaxCredit;
constexpr TGridColumnOf<C> TaxCreditColumns[] = {
  Country<C>, ForeignTax<C>, Chargeable<C>, ClaimRelief<C>, Deductions<C>,
};

// The periods are the days as the user types them.
using G = TForeignTaxCreditCG;
constexpr TGridColumnOf<G> GainColumns[] = {
  {"Amount of gain under UK rules",          TKind::Money, AmountWidth, &G::UKRulesGain},
  {"Period over which UK gain accrued",      TKind::Text,  PeriodWidth, &G::UKRulesPeriod, TextLength},
  {"Amount of gain under foreign rules",     TKind::Money, AmountWidth, &G::ForeignRulesGain},
  {"Period over which foreign gain accrued", TKind::Text,  PeriodWidth, &G::ForeignRulesPeriod, TextLength},
  ForeignTax<G>,
  ClaimRelief<G>,
  {"Amount of tax credit relief",            TKind::Money, AmountWidth, &G::TaxCreditRelief},
};

const TGridColumnOf<TForeignOtherIncomeLifeIns> LifeInsuranceColumns[] = {
  {"Policy",         TKind::Text,        CountryWidth, &TForeignOtherIncomeLifeIns::Policy, TextLength},
  {"Amount of gain", TKind::Money,       AmountWidth,  &TForeignOtherIncomeLifeIns::AmountOfGain},
  {"Notional tax",   TKind::Money,       AmountWidth,  &TForeignOtherIncomeLifeIns::NotionalTax},
  {"No. of years",   TKind::TinyInteger, AmountWidth,  &TForeignOtherIncomeLifeIns::NumberOfYears},
};

const TBinding<TForeignOtherIncome> OffshoreBindings[] = {
  {"ovcnOffshoreIncome", TKind::Money, "Disposals of offshore funds, income/benefits relating to non-resident trusts or companies abroad", "", "", &TForeignOtherIncome::OffshoreIncome},
  {"vcbOmittedIncome",   TKind::Flag,  "Click here if you have omitted income/benefits relating to offshore funds, non-resident trusts or companies abroad ", "", "", &TForeignOtherIncome::OmittedIncome},
};

const TBinding<TForeign> AdditionalInformation[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about your foreign income", "", &TForeign::AdditionalInformation},
};
// clang-format on

// Rows are kept by their country, policy or foreign-rules gain.
constexpr TKeepRow Named{TKeepRow::Text, 0};
constexpr TKeepRow ForeignRulesGain{TKeepRow::NotZero, 2};

// A grid over one of the foreign lists, under its caption.
template <class T, std::size_t N>
void AddGrid(TfEntryForm& page, const char* caption, const char* name,
             const TGridColumnOf<T> (&columns)[N], std::type_identity_t<TListOf<T>> list,
             TKeepRow keep = Named) {
  AddGridCaption(page, caption);
  page.AddPart<TGridPartOf<T>>(name, columns, GridRows, list, keep);
}

} // namespace

TfFISavings::TfFISavings(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfFISavings");
  AddGrid(*this, "INTEREST AND OTHER SAVINGS INCOME", "gridForeignSavings",
          IncomeColumns<TForeignSaving>,
          [](TTaxDocument& d) -> TForeignSavingsList& { return Foreign(d).Savings; });
  AddGrid(*this, "DIVIDENDS, INTEREST AND OTHER SAVINGS INCOME TAXABLE ON REMITTANCE BASIS",
          "gridForeignRemittanceDividends", RemittanceColumns<TForeignRemittanceDividend>,
          [](TTaxDocument& d) -> TForeignRemittanceDividendList& {
            return Foreign(d).RemittanceDividends;
          });
  AddGrid(*this, "DIVIDENDS", "gridForeignDividends", IncomeColumns<TForeignDividend>,
          [](TTaxDocument& d) -> TForeignDividendList& { return Foreign(d).Dividends; });
  Bind(AdditionalInformation, Foreign);
}

TfForeignTrusts::TfForeignTrusts(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfForeignTrusts");
  AddGrid(*this, "DIVIDENDS RECEIVED BY OVERSEAS TRUST/COMPANY", "gridForeignTrustIncome",
          RemittanceColumns<TForeignTrustIncome>,
          [](TTaxDocument& d) -> TForeignTrustIncomeList& { return Foreign(d).TrustDividends; });
  AddGrid(
      *this, "OTHER INCOME RECEIVED BY OVERSEAS TRUST/COMPANY", "gridForeignTrustOtherIncome",
      RemittanceColumns<TForeignTrustOtherIncome>,
      [](TTaxDocument& d) -> TForeignTrustOtherIncomeList& { return Foreign(d).TrustOtherIncome; });
  Bind(OffshoreBindings, OtherIncome);
  Bind(AdditionalInformation, Foreign);
}

TfFIOther::TfFIOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfFIOther");
  AddGrid(
      *this, "PENSIONS", "gridForeignPensions", IncomeColumns<TForeignOtherIncomePension>,
      [](TTaxDocument& d) -> TForeignOtherIncomePensionList& { return OtherIncome(d).Pensions; });
  AddGrid(*this, "SOCIAL SECURITY BENEFITS", "gridForeignBenefits",
          IncomeColumns<TForeignOtherIncomeSSBenefit>,
          [](TTaxDocument& d) -> TForeignOtherIncomeSSBenefitList& {
            return OtherIncome(d).SocialSecurityBenefits;
          });
  AddGrid(*this, "FOREIGN LIFE INSURANCE", "gridFOLifeInsurance", LifeInsuranceColumns,
          [](TTaxDocument& d) -> TForeignOtherIncomeLifeInsList& {
            return OtherIncome(d).LifeInsurance;
          });
  Bind(AdditionalInformation, Foreign);
}

TfFIElsewhere::TfFIElsewhere(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfFIElsewhere");
  AddGrid(*this, "TAX CREDIT RELIEF FOR OTHER FOREIGN INCOME ALREADY ENTERED ELSEWHERE IN FISCORA",
          "gridForeignTaxCredits", TaxCreditColumns,
          [](TTaxDocument& d) -> TForeignTaxCreditList& { return Foreign(d).TaxCredits; });
  AddGrid(
      *this, "TAX CREDIT RELIEF FOR FOREIGN CAPITAL GAINS", "gridForeignTaxCreditsCG", GainColumns,
      [](TTaxDocument& d) -> TForeignTaxCreditCGList& { return Foreign(d).CapitalGainsTaxCredits; },
      ForeignRulesGain);
  Bind(AdditionalInformation, Foreign);
}
