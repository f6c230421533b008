// The form layouts against the facsimiles that fill them: each facsimile of
// the navigator is made by the program's own page table and filled page by
// page on full returns.
#include "DataChecks.h"

#include "FacsimileLayoutCheck.h"
#include "FullReturns.h"
#include "PageHostDouble.h"
#include "SourcePaths.h"

#include "app/PageMakers.h"
#include "model/Globals.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TIniFile.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Every facsimile of one return filled on the document as it stands.
void CheckFilling(TTaxDocument& doc, const std::string& data, const std::string& name,
                  bool partnership, TFaults& faults) {
  TPageHostDouble host(doc);
  LoadFormLayoutFile(host.Layouts, data + FormLayoutsFileName);
  ForEveryForm(doc, host, partnership, [&](TfTaxReturnForm& form) {
    for (const std::string& fault : LayoutFaults(form))
      faults.push_back(std::string(FormLayoutsFileName) + ": " + fault + " (" + name + ")");
  });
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

  // A new return saved and read back: its dates are all empty, held as
  // their picture.
  TTaxDocument blankSaved;
  const std::string blankBytes = Saved(blankSaved);
  TTaxDocument newPersonal, newPartnership;
  if (!LoadBytes(newPersonal, blankBytes).empty() || !LoadBytes(newPartnership, blankBytes).empty())
    faults.push_back("(tests) a new return does not read back");
  CheckFilling(newPersonal, data, "a new personal return", false, faults);
  CheckFilling(newPartnership, data, "a new partnership return", true, faults);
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
