// The form layouts against the facsimiles that fill them: each facsimile of
// the navigator is made by the program's own page table and filled page by
// page on full returns.
#include "DataChecks.h"

#include "DocumentText.h"
#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"
#include "SourcePaths.h"

#include "app/PageMakers.h"
#include "model/Globals.h"
#include "model/ParallelStatements.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TIniFile.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// One return full in every part: each section read from the model tests'
// fixture of that section, whose fields all hold distinct values.
bool MakeFullPersonalReturn(TTaxDocument& doc) {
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
void MakeFullPartnership(TTaxDocument& doc) {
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

bool IsPartnershipForm(const TScreen& screen) {
  return screen.Id >= 14200;
}

// Every facsimile of one return filled on the document as it stands.
void CheckFilling(TTaxDocument& doc, const std::string& data, const std::string& name,
                  bool partnership, TFaults& faults) {
  TPageHostDouble host(doc);
  LoadFormLayoutFile(host.Layouts, data + FormLayoutsFileName);
  TPageFactory factory;
  RegisterPageMakers(factory);
  AttachCalcEngine(&doc, nullptr);
  for (const TScreen& screen : Screens()) {
    if (screen.Kind != TScreenKind::Facsimile || IsPartnershipForm(screen) != partnership) continue;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, doc, host, nullptr);
    auto& form = dynamic_cast<TfTaxReturnForm&>(*page);
    for (const std::string& fault : LayoutFaults(form))
      faults.push_back(std::string(FormLayoutsFileName) + ": " + fault + " (" + name + ")");
  }
  AttachCalcEngine(nullptr, nullptr);
}

}  // namespace

TFaults FormFaults(const std::string& data) {
  EnsureApplication();
  SetProgramDefaults(data);
  TFaults faults;
  TFormIRFormList layouts;
  try {
    LoadFormLayoutFile(layouts, data + FormLayoutsFileName);
  } catch (const TInOutError& error) {
    return {std::string(FormLayoutsFileName) + ": " + error.what()};
  }

  // Each facsimile's form with its pages, and their images.
  TTaxDocument blank;
  TPageHostDouble host(blank);
  TPageFactory factory;
  RegisterPageMakers(factory);
  CreateCalcEngine(TIniFile{data + "FR2001.INI"});
  AttachCalcEngine(&blank, nullptr);
  for (const TScreen& screen : Screens()) {
    if (screen.Kind != TScreenKind::Facsimile) continue;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, blank, host, nullptr);
    const auto& facsimile = dynamic_cast<const TfTaxReturnForm&>(*page);
    const std::string code = facsimile.FormCode;
    TFormIRForm* form = FindForm(layouts, code);
    if (!form) {
      faults.push_back(std::string(FormLayoutsFileName) + ": no form " + code);
      continue;
    }
    for (int n = 1; n <= facsimile.PageCount; ++n)
      if (!FindPage(form->Pages, n))
        faults.push_back(std::string(FormLayoutsFileName) + ": " + code + " has no page " +
                         std::to_string(n));
    if (form->Pages.Count() != facsimile.PageCount)
      faults.push_back(std::string(FormLayoutsFileName) + ": " + code + " has " +
                       std::to_string(form->Pages.Count()) + " pages, its facsimile " +
                       std::to_string(facsimile.PageCount));
    for (const auto& layoutPage : form->Pages)
      if (!fs::is_regular_file(data + "IRFORMS/" + layoutPage->ImageFile))
        faults.push_back("IRFORMS/" + layoutPage->ImageFile + ": missing, the image of " + code +
                         " page " + std::to_string(layoutPage->PageNumber));
  }
  AttachCalcEngine(nullptr, nullptr);

  TTaxDocument personal;
  if (MakeFullPersonalReturn(personal))
    CheckFilling(personal, data, "a full personal return", false, faults);
  else
    faults.push_back("(tests) the model fixtures no longer make a full personal return");
  TTaxDocument partnership;
  MakeFullPartnership(partnership);
  CheckFilling(partnership, data, "a full partnership return", true, faults);
  DestroyCalcEngine();
  return faults;
}
