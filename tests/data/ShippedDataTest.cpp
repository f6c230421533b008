// One check over the whole data folder, and copies of it broken on purpose
// to show that each check finds its fault and names the file.
#include "DataChecks.h"

#include "platform/core/AtomicFile.h"
#include "results/layouts/FormLayouts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

struct TCheck {
  const char* Name;
  TFaults (*Faults)(const std::string& data);
};

const TCheck Checks[] = {
    {"help topics", HelpTopicFaults},
    {"links", LinkFaults},
    {"wizards", WizardFaults},
    {"templates", TemplateFaults},
    {"messages", MessageFaults},
    {"index", RpiFaults},
    {"text", TextFaults},
    {"forms", FormFaults},
};

TFaults RunCheck(const char* check, const std::string& data) {
  for (const TCheck& c : Checks)
    if (std::string_view(c.Name) == check) return c.Faults(data);
  ADD_FAILURE() << "no check " << check;
  return {};
}

std::string Joined(const TFaults& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

void Replace(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = ReadFileBytes(path);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << path << ": " << from;
  text.replace(at, from.size(), to);
  WriteFileAtomically(path, text);
}

// The layout file with the last box of one page taken away.
void DropLastBox(const std::string& data, const char* code, int page) {
  TFormIRFormList forms;
  LoadFormLayoutFile(forms, data + FormLayoutsFileName);
  TFormRecordList& boxes = FindPage(FindForm(forms, code)->Pages, page)->Records;
  boxes.Extract(boxes.Count() - 1);
  WriteFileAtomically(data + FormLayoutsFileName, forms.Text());
}

}  // namespace

TEST(ShippedData, PassesEveryCheck) {
  const std::string data = DataFolder();
  for (const TCheck& check : Checks)
    EXPECT_EQ(Joined(check.Faults(data)), "") << check.Name << " over " << data;
}

// Each copy of the sound folder breaks one thing; its check then finds
// faults, each naming the file.
TEST(BrokenData, EachCheckFindsItsFaultAndNamesTheFile) {
  struct Case {
    const char* What;
    const char* Check;
    std::function<void(const std::string& data)> Break;
    const char* File;
  };
  const Case cases[] = {
      {"a topic removed", "help topics",
       [](const std::string& d) { fs::remove(d + "help/600.html"); }, "help/600.html"},
      {"a topic left out of the contents", "help topics",
       [](const std::string& d) {
         Replace(d + "help/contents.html", "\"900.html\"", "\"800.html\"");
       },
       "help/900.html"},
      {"a screen link renamed", "links",
       [](const std::string& d) {
         Replace(d + "help/14.html", "IDD_PERSONAL_DETAILS", "IDD_PERSONAL_DETAIL");
       },
       "help/14.html"},
      {"a file link renamed", "links",
       [](const std::string& d) {
         Replace(d + "help/contents.html", "\"300.html\"", "\"301.html\"");
       },
       "help/contents.html"},
      {"an anchor renamed", "links",
       [](const std::string& d) {
         Replace(d + "help/contents.html", "name=\"keys\"", "name=\"key\"");
       },
       "help/contents.html"},
      {"a wizard page without its way back", "wizards",
       [](const std::string& d) {
         Replace(d + "HTML/nrvisits.html", "\"goback\"", "\"nrusual.html\"");
       },
       "HTML/nrvisits.html"},
      {"a placeholder dropped", "templates",
       [](const std::string& d) {
         Replace(d + "HTML/IDD_REVIEW_MESSAGES.html", "xvMessages", "messages");
       },
       "HTML/IDD_REVIEW_MESSAGES.html"},
      {"a car placeholder dropped", "templates",
       [](const std::string& d) {
         Replace(d + "HTML/carbreakdown.html", "#TaxCharge", "TaxCharge");
       },
       "HTML/carbreakdown.html"},
      {"a transfer's amount dropped", "messages",
       [](const std::string& d) {
         Replace(d + "Messages/WARN_TRANS_MCA_FROM.msg", "xvar00", "the surplus");
       },
       "Messages/WARN_TRANS_MCA_FROM.msg"},
      {"a message removed", "messages",
       [](const std::string& d) { fs::remove(d + "Messages/WARN_CTC.msg"); },
       "Messages/WARN_CTC.msg"},
      {"a month of the index removed", "index",
       [](const std::string& d) { Replace(d + "FR2001.INI", "Apr=81.04", "Apl=81.04"); },
       "FR2001.INI"},
      {"a note left from drafting", "text",
       [](const std::string& d) { Replace(d + "help/1200.html", "</body>", "TODO</body>"); },
       "help/1200.html"},
      {"a byte that is not UTF-8", "text",
       [](const std::string& d) { Replace(d + "help/100.html", "</body>", "\xA3</body>"); },
       "help/100.html"},
      {"a layout page with one box too few", "forms",
       [](const std::string& d) { DropLastBox(d, "SA100", 1); }, "irforms.frm"},
      {"a page image removed", "forms",
       [](const std::string& d) { fs::remove(d + "IRFORMS/SA105-2.svg"); }, "IRFORMS/SA105-2.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string data = folder.path().toStdString() + "/";
    fs::copy(DataFolder(), data,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.Break(data);
    const TFaults faults = RunCheck(c.Check, data);
    ASSERT_FALSE(faults.empty()) << c.Check;
    for (const std::string& fault : faults) EXPECT_TRUE(fault.starts_with(c.File)) << fault;
  }
}
