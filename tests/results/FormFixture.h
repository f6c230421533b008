// A facsimile under test: the shipped layouts, a real engine on the
// fixture's document, and the boxes of a page read by filling it.
#pragma once

#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"

#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "results/TKELTaxFormWindow2001.h"
#include "shell/EngineLink.h"

#include <map>
#include <string>

class FormFixture : public PageTest {
protected:
  FormFixture() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    AttachCalcEngine(&Doc, nullptr);
    LoadShippedLayouts(Host);
    Host.WindowCaption = "/home/ann/Smith.tax";
  }
  ~FormFixture() override {
    AttachCalcEngine(nullptr, nullptr);
    DestroyCalcEngine();
  }

  // The texts of page n as the form fills it now, by box.
  static std::map<int, std::string> Boxes(TfTaxReturnForm& form, int n) {
    form.ShowFormPage(n, *form.PrintTaxFormWindow);
    std::map<int, std::string> boxes;
    int box = 0;
    for (const auto& record : form.LayoutPage->Records) boxes[box++] = record->Text;
    return boxes;
  }

  // The boxes of page n that show something: blanks show nothing.
  static std::map<int, std::string> Filled(TfTaxReturnForm& form, int n) {
    std::map<int, std::string> filled;
    for (auto& [box, text] : Boxes(form, n))
      if (text.find_first_not_of(' ') != std::string::npos) filled[box] = text;
    return filled;
  }
};
