// The check every facsimile's shipped layout passes: fill each page and see
// that the layout holds what the filler writes.
#pragma once

#include "PageHostDouble.h"
#include "SourcePaths.h"
#include "results/facsimile/PageFiller.h"
#include "results/facsimile/TfTaxReturnForm.h"
#include "results/layouts/FormLayouts.h"

#include <string>
#include <vector>

inline void LoadShippedLayouts(TPageHostDouble& host) {
  LoadFormLayoutFile(host.Layouts, SourcePath("data/irforms.frm"));
}

// An empty date's picture, "  /  /    ", where the form should show nothing.
inline bool IsDatePicture(const std::string& text) {
  return text.find_first_of("/.") != std::string::npos &&
         text.find_first_not_of(" /.") == std::string::npos;
}

// Writes past a page's boxes, lines in a single-line box, ticks in a box
// without the symbol font, empty dates shown as their picture, and pages the
// layout lacks, over every page of the form as the document stands.
inline std::vector<std::string> LayoutFaults(TfTaxReturnForm& form) {
  std::vector<std::string> faults;
  for (int n = 1; n <= form.PageCount; ++n) {
    const std::string where = form.FormCode + " page " + std::to_string(n);
    const int missed = BoxesMissed();
    form.LayoutPage = nullptr;
    form.ShowFormPage(n, form.PrintTaxFormWindow());
    if (!form.LayoutPage) {
      faults.push_back(where + ": no layout");
      continue;
    }
    if (BoxesMissed() != missed) faults.push_back(where + ": a write past its boxes");
    int box = 0;
    for (const auto& record : form.LayoutPage->Records) {
      const std::string at = where + " box " + std::to_string(box++);
      if (record->Text.find('\n') != std::string::npos && !record->MultiLine())
        faults.push_back(at + ": lines in a single-line box");
      if (record->Text == TickText && record->FontName != "Wingdings")
        faults.push_back(at + ": a tick without the symbol font");
      if (IsDatePicture(record->Text)) faults.push_back(at + ": an empty date's picture");
    }
  }
  return faults;
}
