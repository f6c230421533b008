// What the tests of one official form share: a real engine over the test's
// document, the shipped layouts, the box texts of a page as the screen
// shows it, and a print run written out as text for a golden file.
#pragma once

#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"

#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "results/TKELTaxFormWindow2001.h"
#include "shell/EngineLink.h"

#include <QRegularExpression>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

  // Page n's box texts, filled as for the screen.
  static std::vector<std::string> PageTexts(TfTaxReturnForm& form, int n) {
    form.ShowFormPage(n, *form.PrintTaxFormWindow);
    std::vector<std::string> texts;
    for (const auto& box : form.LayoutPage->Records) texts.push_back(box->Text);
    return texts;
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
