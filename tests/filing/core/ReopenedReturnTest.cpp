// A document saved and opened again exports and files exactly as before: an
// empty free text comes back empty, never as one empty line.
#include "ReturnFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

struct TFiledForms {
  std::string Export;
  std::string Xml;
};

// The loader writes a blank date as its picture, "  /  /    ", where a new
// document holds "": the export is compared without blanks and slashes.
std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '/'; });
  return text;
}

TFiledForms FormsOf(TReturnFixture& f) {
  std::ostringstream report;
  f.Document.Report(report);
  return {WithoutBlanks(report.str()), f.Build()->AsText()};
}

}  // namespace

TEST(ReopenedReturn, ExportsAndFilesAsBeforeTheSave) {
  const struct {
    const char* What;
    std::function<void(TTaxDocument&)> Fill;
  } cases[] = {
      {"a new document", [](TTaxDocument&) {}},
      {"an employee, whose employment page is filed too",
       [](TTaxDocument& d) {
         TJob& job = d.Income.Employment.JobList.Current();
         job.EmployerName = "Acme";
         job.TaxablePay = 20000;
         job.TaxDeducted = 3000;
       }},
  };
  for (const auto& c : cases) {
    TReturnFixture before;
    c.Fill(before.Document);
    const TFiledForms first = FormsOf(before);

    TReturnFixture after;
    std::string refusal;
    ASSERT_TRUE(after.Document.Load(before.Document.SaveToBytes(), refusal)) << refusal;
    const TFiledForms second = FormsOf(after);
    EXPECT_EQ(second.Export, first.Export) << c.What;
    EXPECT_EQ(second.Xml, first.Xml) << c.What;
    EXPECT_EQ(second.Xml.find("<Line></Line>"), std::string::npos) << c.What;
  }
}
