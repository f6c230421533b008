// What the tests of the official forms share: a real engine over the test's
// document, the shipped layouts, the box texts of a page as the screen shows
// it, and a print run written out as text for a golden file.
#pragma once

#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"

#include "engine/TFiscora.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TIniFile.h"
#include "results/TKELTaxFormWindow2001.h"
#include "shell/EngineLink.h"

#include <QRegularExpression>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The page's box texts in index order, as its filler leaves them.
inline std::vector<std::string> BoxTexts(TfTaxReturnForm& form, int page) {
  form.ShowFormPage(page, form.PrintTaxFormWindow());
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

class FacsimileForm : public PageTest {
protected:
  FacsimileForm() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    AttachCalcEngine(&Doc, nullptr);
    LoadShippedLayouts(Host);
    Host.WindowCaption = "/home/ann/Smith.tax";
  }
  ~FacsimileForm() override {
    AttachCalcEngine(nullptr, nullptr);
    DestroyCalcEngine();
  }

  // The texts of page n by box.
  static std::map<int, std::string> Boxes(TfTaxReturnForm& form, int n) {
    std::map<int, std::string> boxes;
    int box = 0;
    for (std::string& text : BoxTexts(form, n)) boxes[box++] = std::move(text);
    return boxes;
  }

  // The boxes of page n that show something: blanks show nothing.
  static std::map<int, std::string> Filled(TfTaxReturnForm& form, int n) {
    std::map<int, std::string> filled;
    for (auto& [box, text] : Boxes(form, n))
      if (text.find_first_not_of(' ') != std::string::npos) filled[box] = text;
    return filled;
  }

  std::vector<QString> Titles() {
    std::vector<QString> titles;
    for (const auto& document : Host.PrintSession().Recorded()) titles.push_back(document.Title);
    return titles;
  }

  // Each printed sheet's title, then "page.box: text" for every box with
  // text, line breaks shown as "\n".
  std::string RunText() {
    static const QRegularExpression pageOf(" - Page (\\d+)");
    QString out;
    for (const auto& document : Host.PrintSession().Recorded()) {
      out += "== " + document.Title + "\n";
      const QString page = pageOf.match(document.Title).captured(1);
      for (int box = 0; box < document.Texts.size(); ++box) {
        QString text = document.Texts[box];
        if (text.trimmed().isEmpty()) continue;
        out += page + "." + QString::number(box) + ": " + text.replace("\n", "\\n") + "\n";
      }
    }
    return out.toStdString();
  }

  // Compares with the checked-in golden file; a mismatch leaves the run's
  // text beside the test binary for review.
  static void ExpectGolden(const std::string& actual, const std::string& name) {
    std::ifstream in(SourcePath("tests/results/golden/" + name), std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (actual != expected.str()) std::ofstream(name + ".actual", std::ios::binary) << actual;
    EXPECT_EQ(actual, expected.str()) << name;
  }
};
