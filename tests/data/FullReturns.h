// A personal return and a partnership return full in every part, for the
// checks that fill every form page.
#pragma once

#include "DocumentText.h"
#include "PageHostDouble.h"

#include "app/PageMakers.h"
#include "results/facsimile/TfTaxReturnForm.h"
#include "shell/EngineLink.h"

#include "model/ParallelStatements.h"
#include "model/TTaxDocument.h"
#include "shell/Screens.h"

#include <memory>
#include <string>

// One return full in every part: each section read from the model tests'
// fixture of that section, whose fields all hold distinct values.
inline bool MakeFullPersonalReturn(TTaxDocument& doc) {
  doc.PersonalDetails.Surname = "Smith";
  doc.PersonalDetails.DateOfBirth = "14/03/1968";
  TIncome& income = doc.Income;
  return LoadRecord(doc.Allowances, Fixture("allowances.tax")) &&
         LoadRecord(income.Benefits, Fixture("benefits.tax")) &&
         LoadRecord(doc.CapitalGains, Fixture("capital-gains.tax")) &&
         LoadRecord(income.Employment, Fixture("employment-version-6.tax"), 6.0) &&
         LoadRecord(income.Employment.ShareSchemes, Fixture("share-schemes.tax")) &&
         LoadRecord(income.Foreign, Fixture("foreign-version-6.tax"), 6.0) &&
         LoadRecord(income.OtherIncome, Fixture("other-income.tax")) &&
         LoadRecord(doc.OtherInformation, Fixture("other-information.tax")) &&
         LoadRecord(doc.Outgoings, Fixture("outgoings.tax")) &&
         LoadRecord(income.Partnerships, Fixture("partnerships.tax")) &&
         LoadRecord(income.Pensions, Fixture("pensions.tax")) &&
         LoadRecord(income.Property, Fixture("property.tax")) &&
         LoadRecord(income.Savings, Fixture("savings-version-6.tax"), 6.0) &&
         LoadRecord(income.SelfEmployment, Fixture("self-employment.tax"));
}

// Three trades shared by three partners, with property, savings and
// foreign income, so the statements need the full pages.
inline void MakeFullPartnership(TTaxDocument& doc) {
  TPartnership& p = doc.Partnership;
  p.PartnershipName = "Smith and Jones";
  p.TaxReference = "12345 67890";
  p.Address = TStringList{"2 Bridge Street", "York"};
  while (p.Trades.Count() < 3) AddTrade(p);
  while (p.Partners.Count() < 3) AddPartner(p);
  for (int t = 0; t < 3; ++t) {
    p.Trades[t].Description = "Trade " + std::to_string(t + 1);
    p.Trades[t].Turnover = 80000.0 * (t + 1);
    p.Trades[t].CostOfSalesTotal = 20000;
    p.Trades[t].TradeCharges = 10.0 * (t + 1);
  }
  for (int i = 0; i < 3; ++i) {
    TPartner& partner = p.Partners[i];
    partner.PartnerName = "Partner " + std::to_string(i + 1);
    partner.Address = TStringList{"1 Mill Lane", "Leeds"};
    for (int t = 0; t < 3; ++t) partner.StatementItems[t].Profit = 1000.0 * (i + 1) + t;
  }
  p.Property.TotIncFurnHol = 4000;
  p.Property.OpIncome = 6000;
  p.Savings.Interest.BankAndBuildingSocietyGrossTotal = 400;
  p.Trades.CurrentIndex = 0;
}

// The forms of the partnership return, as against the individual's.
inline bool IsPartnershipForm(const TScreen& screen) {
  return screen.Id >= 14200;
}

// Each form of one kind of return made as the program makes it, on the
// document with the engine attached, and handed to use.
template <class F>
void ForEveryForm(TTaxDocument& doc, TPageHostDouble& host, bool partnership, F use) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  AttachCalcEngine(&doc, nullptr);
  for (const TScreen& screen : Screens()) {
    if (screen.Kind != TScreenKind::Facsimile || IsPartnershipForm(screen) != partnership) continue;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, doc, host, nullptr);
    use(dynamic_cast<TfTaxReturnForm&>(*page));
  }
  AttachCalcEngine(nullptr, nullptr);
}
