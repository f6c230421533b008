// Official forms over the shipped layouts with a real engine: a document
// built in code, the form made afterwards (its creation resets the engine),
// and the box texts its fillers write.
#pragma once

#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"

#include "engine/TFiscora.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TIniFile.h"
#include "results/TKELTaxFormWindow2001.h"
#include "shell/EngineLink.h"

#include <string>
#include <vector>

class FormTest : public PageTest {
protected:
  FormTest() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    AttachCalcEngine(&Doc, nullptr);
    LoadShippedLayouts(Host);
  }
  ~FormTest() override {
    AttachCalcEngine(nullptr, nullptr);
    DestroyCalcEngine();
  }
};

// The page's box texts in index order, as its filler leaves them.
inline std::vector<std::string> BoxTexts(TfTaxReturnForm& form, int page) {
  form.ShowFormPage(page, *form.PrintTaxFormWindow);
  std::vector<std::string> texts;
  for (const auto& record : form.LayoutPage->Records) texts.push_back(record->Text);
  return texts;
}

// Every box of every page as "page.box: text", for a golden file: UTF-8, a
// tick shown as "[tick]" and CR LF as "\n".
inline std::string BoxListing(TfTaxReturnForm& form) {
  std::string listing;
  for (int page = 1; page <= form.PageCount; ++page) {
    const std::vector<std::string> texts = BoxTexts(form, page);
    for (std::size_t box = 0; box < texts.size(); ++box) {
      std::string text = texts[box] == TickText ? "[tick]" : Cp1252ToUtf8(texts[box]);
      for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;)
        text.replace(at, 2, "\\n");
      listing += std::to_string(page) + "." + std::to_string(box) + ": " + text + "\n";
    }
  }
  return listing;
}
