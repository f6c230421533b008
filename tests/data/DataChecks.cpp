#include "DataChecks.h"

#include "SourcePaths.h"
#include "TemplateSlots.h"

#include "engine/TFiscora.h"
#include "engine/TPARTWARN.h"
#include "engine/TVALID.h"
#include "engine/TWARN.h"
#include "model/JobExpenses.h"
#include "model/TTaxDocument.h"
#include "pages/allowances/TaxCreditDialogs.h"
#include "pages/capitalgains/GainLoss.h"
#include "pages/capitalgains/TfMCCGTGainLoss.h"
#include "pages/minicalc/CarReport.h"
#include "pages/minicalc/TfListTotaller.h"
#include "pages/minicalc/TfMCCompanyCars.h"
#include "pages/nonresidence/ResidenceWizard.h"
#include "pages/sections/TfSectionHeader.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Strings.h"
#include "platform/core/TIniFile.h"
#include "platform/core/TStringList.h"
#include "results/review/ReviewMessages.h"
#include "results/summary/SummarySlots.h"
#include "results/summary/TaxCreditReport.h"
#include "shell/Screens.h"
#include "shell/SectionLinks.h"
#include "shell/THelpViewer.h"

#include <QRegularExpression>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr int MainWindowHelpContext = 14;

// The texts of one kind of attribute of a page, as written. Bytes pass
// through Latin-1 untouched.
std::vector<std::string> Attributes(const std::string& html, const char* names) {
  const QRegularExpression pattern(QString(R"re(\b(%1)\s*=\s*"([^"]*)")re").arg(names),
                                   QRegularExpression::CaseInsensitiveOption);
  std::vector<std::string> values;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(QString::fromLatin1(html)))
    values.push_back(match.captured(2).toLatin1().toStdString());
  return values;
}

std::string Title(const std::string& html) {
  static const QRegularExpression title("<title>([^<]*)</title>");
  return title.match(QString::fromLatin1(html)).captured(1).toLatin1().toStdString();
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> Files(const std::string& folder, const char* extension) {
  std::map<std::string, std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension)
      files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  return files;
}

bool IsScreenLink(const std::string& target) {
  return UpperCase(target).find("IDD_") != std::string::npos;
}

// Targets the program acts on itself, and the pages where it does.
struct TProgramTarget {
  const char* Page;
  const char* Target;
};
const TProgramTarget ProgramTargets[] = {
    {"HTML/startup.html", "start_a_new_tax_document"},
    {"HTML/startup.html", "open_an_existing_tax_document"},
    {"HTML/startup.html", "explore_the_help_files"},
    {"HTML/startup.html", "submit_a_return"},
    {"HTML/IDD_CGT_SECTION.html", MainHomeEvent},
};

bool IsProgramTarget(const std::string& page, const std::string& target) {
  for (const TProgramTarget& t : ProgramTargets)
    if (page == t.Page && target == t.Target) return true;
  // The wizards and the summary pages take it as their Back button.
  return target == "goback" && page.starts_with("HTML/");
}

bool HasAnchor(const std::string& html, const std::string& anchor) {
  for (const std::string& name : Attributes(html, "name|id"))
    if (name == anchor) return true;
  return false;
}

// One page's links, against the files of its own folder.
void CheckLinks(const std::string& page, const std::string& html,
                const std::map<std::string, std::string>& folder, bool screenLinksOnly,
                TFaults& faults) {
  for (const std::string& target : Attributes(html, "href")) {
    const std::string what = page + ": link \"" + target + "\"";
    if (IsScreenLink(target)) {
      if (LinkPosition(target) < 0) faults.push_back(what + " names no screen");
      continue;
    }
    if (IsProgramTarget(page, target)) continue;
    const auto hash = target.find('#');
    const std::string file = target.substr(0, hash);
    const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
    const auto shown = folder.find(file.empty() ? page.substr(page.find('/') + 1) : file);
    if (screenLinksOnly)
      faults.push_back(what + " is not a screen link");
    else if (file.find_first_of("/\\:") != std::string::npos)
      faults.push_back(what + " leaves the folder");
    else if (shown == folder.end())
      faults.push_back(what + " names no file of the folder");
    else if (!anchor.empty() && !HasAnchor(shown->second, anchor))
      faults.push_back(what + " names no anchor of " + shown->first);
  }
}

// The review page's images are beside it once it is filled.
std::string ImageFile(std::string source) {
  const std::string placeholder = "xvImagePath/";
  if (source.starts_with(placeholder)) source.erase(0, placeholder.size());
  return source;
}

std::set<int> RequiredTopics() {
  std::set<int> contexts = DialogHelpContexts();
  contexts.insert(MainWindowHelpContext);
  contexts.insert(TaxGuideContext);
  for (const TScreen& screen : Screens()) contexts.insert(screen.Id);
  return contexts;
}

std::vector<std::string> ReviewCodes() {
  std::vector<std::string> codes = {"VAL_NO_MESSAGES", "WARN_NO_MESSAGES"};
  for (const auto& p : ValidationPredicates) codes.push_back(p.Code);
  for (const auto& p : WarningPredicates) codes.push_back(p.Code);
  for (const auto& p : PartnershipWarnings) codes.push_back(p.Code);
  return codes;
}

class TEngineOnNewDocument {
public:
  explicit TEngineOnNewDocument(const std::string& data) : Engine(TIniFile{data + "FR2001.INI"}) {
    Doc.PersonalDetails.DateOfBirth = "14/03/1968";
    Engine.SetDocuments(&Doc, nullptr);
    Engine.Reset();
  }
  TTaxDocument Doc;
  TFiscora Engine;
};

void NeedText(const std::string& file, const std::string& text, const std::string& placeholder,
              TFaults& faults) {
  if (text.find(placeholder) == std::string::npos)
    faults.push_back(file + ": no placeholder " + placeholder);
}

// Windows-1252 leaves five bytes without a character.
bool IsWindows1252(const std::string& bytes) {
  for (const unsigned char c : bytes)
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return false;
  return true;
}

bool IsUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = bytes[i];
    const int more = c < 0x80         ? 0
                     : (c >> 5) == 6  ? 1
                     : (c >> 4) == 14 ? 2
                     : (c >> 3) == 30 ? 3
                                      : -1;
    if (more < 0 || i + std::size_t(more) >= bytes.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(bytes[i + std::size_t(k)]) >> 6) != 2) return false;
    i += std::size_t(more) + 1;
  }
  return true;
}

}  // namespace

std::string DataFolder() {
  const char* own = std::getenv("FISCORA_DATA");
  if (!own || !*own) return SourcePath("data/");
  std::string folder = own;
  return folder.ends_with('/') ? folder : folder + "/";
}

std::set<int> DialogHelpContexts() {
  std::set<int> contexts = {TfMCCompanyCars::HelpContextId, TfMCCGTGainLoss::HelpContextId,
                            TfTaxCreditDialog::HelpContextId};
  for (const TTotaller& totaller : Totallers()) contexts.insert(totaller.HelpContext);
  for (const TResidenceWizard& wizard : ResidenceWizards()) contexts.insert(wizard.HelpContext);
  return contexts;
}

TFaults HelpTopicFaults(const std::string& data) {
  TFaults faults;
  const auto topics = Files(data + "help/", ".html");
  for (const int context : RequiredTopics()) {
    const std::string name = HelpTopicName(context).toStdString();
    if (!topics.count(name))
      faults.push_back("help/" + name + ": missing, the topic of context " +
                       std::to_string(context));
  }
  const std::string contents = HelpContentsFile("").toStdString();
  std::set<std::string> reached{contents};
  std::vector<std::string> toVisit{contents};
  while (!toVisit.empty()) {
    const auto page = topics.find(toVisit.back());
    toVisit.pop_back();
    if (page == topics.end()) continue;
    for (const std::string& target : Attributes(page->second, "href")) {
      const std::string file = target.substr(0, target.find('#'));
      if (topics.count(file) && reached.insert(file).second) toVisit.push_back(file);
    }
  }
  for (const auto& [name, html] : topics)
    if (!reached.count(name)) faults.push_back("help/" + name + ": not reached from the contents");
  return faults;
}

TFaults LinkFaults(const std::string& data) {
  TFaults faults;
  for (const char* folder : {"HTML", "help"}) {
    const auto pages = Files(data + folder + "/", ".html");
    for (const auto& [name, html] : pages) {
      CheckLinks(std::string(folder) + "/" + name, html, pages, false, faults);
      for (const std::string& source : Attributes(html, "src")) {
        const std::string page = std::string(folder) + "/" + name;
        const std::string image = ImageFile(source);
        if (IsProgramTarget(page, image)) continue;
        if (image.find_first_of("/\\:") != std::string::npos ||
            !fs::is_regular_file(data + folder + "/" + image))
          faults.push_back(page + ": image \"" + source + "\" is not in the folder");
      }
    }
  }
  for (const auto& [name, text] : Files(data + "Messages/", ".msg"))
    CheckLinks("Messages/" + name, text, {}, true, faults);
  return faults;
}

TFaults WizardFaults(const std::string& data) {
  TFaults faults;
  const auto pages = Files(data + "HTML/", ".html");
  for (const TResidenceWizard& wizard : ResidenceWizards()) {
    const std::string start = wizard.StartPage;
    const std::string where = std::string("HTML/") + start + " (" + wizard.ClassName + ")";
    if (!pages.count(start)) {
      faults.push_back(where + ": missing");
      continue;
    }
    std::set<std::string> answers;
    for (auto names : {wizard.Yes, wizard.No})
      for (const char* name : names) answers.insert(std::string(name) + ".html");

    std::set<std::string> reached{start}, linkedAnswers;
    std::vector<std::string> toVisit{start};
    while (!toVisit.empty()) {
      const std::string name = toVisit.back();
      toVisit.pop_back();
      const auto page = pages.find(name);
      if (page == pages.end()) continue;
      bool goesBack = false, goesOn = false;
      for (const std::string& href : Attributes(page->second, "href")) {
        if (href == "goback") {
          goesBack = true;
          continue;
        }
        goesOn = true;
        if (answers.count(href)) linkedAnswers.insert(href);
        if (reached.insert(href).second) toVisit.push_back(href);
      }
      if (goesBack != (name != start))
        faults.push_back("HTML/" + name +
                         (goesBack ? ": goes back from the start of " : ": has no \"goback\" in ") +
                         wizard.ClassName);
      if (goesOn == bool(answers.count(name)))
        faults.push_back("HTML/" + name + (goesOn ? ": an answer of " : ": a dead end in ") +
                         wizard.ClassName);
    }
    for (const std::string& answer : answers)
      if (!linkedAnswers.count(answer))
        faults.push_back(where + ": never reaches the answer " + answer);
    for (const auto& [name, html] : pages)
      if (Title(html) == wizard.Title && !reached.count(name))
        faults.push_back("HTML/" + name + ": never reached from " + start);
  }
  return faults;
}

TFaults TemplateFaults(const std::string& data) {
  TFaults faults;
  const auto read = [&](const std::string& name) {
    const std::string path = data + "HTML/" + name;
    return fs::is_regular_file(path) ? ReadFileBytes(path) : std::string();
  };
  TEngineOnNewDocument e(data);
  std::vector<std::string> sloted = {"wftc1.html"};
  for (int page = 1; page <= SummaryPageCount; ++page) {
    const std::string name = "summ" + std::to_string(page) + ".html";
    const std::string file = "HTML/" + name;
    sloted.push_back(name);
    const std::string html = read(name);
    const TValueSlots values = SummaryValueSlots(e.Engine, page);
    for (int i = 0; values[std::size_t(i)] != "var" + std::to_string(i); ++i)
      if (!HasSlot(html, i)) faults.push_back(file + ": no placeholder xvar" + std::to_string(i));
    if (HasUnfilledSlot(FillTemplate(html, {}, values)))
      faults.push_back(file + ": a placeholder no value fills");
    for (const char* named : {"xvName", "xvDate", "xvPageNum", "xvNumPages", "goback"})
      NeedText(file, html, named, faults);
    for (int other = 1; other <= SummaryPageCount; ++other)
      if (other != page) NeedText(file, html, "\"summ" + std::to_string(other) + ".html\"", faults);
  }

  const std::string wftc = read("wftc1.html");
  for (const char* named : {"<xvChildTaxCreditRows>", "xvEligibility", "xvName", "xvDate"})
    NeedText("HTML/wftc1.html", wftc, named, faults);
  for (int i = 0; i <= 20; ++i)
    if (!HasSlot(wftc, i))
      faults.push_back("HTML/wftc1.html: no placeholder xvar" + std::to_string(i));
  if (HasUnfilledSlot(FillTemplate(wftc, {}, TaxCreditValueSlots(e.Engine))))
    faults.push_back("HTML/wftc1.html: a placeholder no value fills");

  const std::string review = read("IDD_REVIEW_MESSAGES.html");
  for (const char* named : {"xvImagePath", "xvName", "xvDate", "xvMessages"})
    NeedText("HTML/IDD_REVIEW_MESSAGES.html", review, named, faults);

  for (const TCarCalculator* car : {&CompanyCarCalculator, &MORCarCalculator}) {
    const std::string html = read(car->Template);
    for (const TReportPlaceholder& value : CarReportValues(TCompanyCar{}, e.Engine.Varia(), ""))
      NeedText(std::string("HTML/") + car->Template, html, "#" + std::string(value.Name), faults);
  }

  // Older fillers replaced "xvar1" inside "xvar12": keep the templates safe
  // for any copy of them that one of those reads.
  for (const std::string& name : sloted) {
    TStringList lines;
    lines.SetText(read(name));
    for (const std::string& line : lines) {
      const std::vector<std::string> tokens = SlotTokens(line);
      for (std::size_t i = 0; i < tokens.size(); ++i)
        for (std::size_t j = i + 1; j < tokens.size(); ++j)
          if (tokens[j].size() > tokens[i].size() && tokens[j].starts_with(tokens[i]))
            faults.push_back("HTML/" + name + ": " + tokens[i] + " before " + tokens[j]);
    }
  }
  return faults;
}

TFaults MessageFaults(const std::string& data) {
  TFaults faults;
  for (const std::string& code : ReviewCodes()) {
    const std::string file = "Messages/" + code + ".msg";
    if (!fs::is_regular_file(data + file))
      faults.push_back(file + ": missing");
    else if (ReadFileBytes(data + file).empty())
      faults.push_back(file + ": empty");
  }
  for (const std::string_view code : AmountMessageCodes()) {
    const std::string file = "Messages/" + std::string(code) + ".msg";
    if (fs::is_regular_file(data + file))
      NeedText(file, ReadFileBytes(data + file), "xvar00", faults);
  }
  return faults;
}

TFaults RpiFaults(const std::string& data) {
  TFaults faults;
  try {
    const TRpiTable rpi(TIniFile{data + "FR2001.INI"});
    for (int year = 1982; year <= 1998; ++year)
      for (int month = year == 1982 ? 3 : 1; month <= (year == 1998 ? 4 : 12); ++month)
        if (rpi.At(year, month) <= 0)
          faults.push_back("FR2001.INI: no index for " + TRpiTable::SectionName(year) + " " +
                           TRpiTable::MonthKeys[month - 1]);
  } catch (const std::exception& error) {
    faults.push_back(std::string("FR2001.INI: ") + error.what());
  }
  return faults;
}

TFaults TextFaults(const std::string& data) {
  TFaults faults;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), data).generic_string();
    const std::string extension = UpperCase(entry.path().extension().string());
    if (extension == ".PNG" || extension == ".JPG" || extension == ".GIF") continue;
    const std::string bytes = ReadFileBytes(entry.path().string());
    const bool windows = extension == ".INI" || extension == ".FRM" || extension == ".DAT";
    if (windows ? !IsWindows1252(bytes) : !IsUtf8(bytes))
      faults.push_back(file + (windows ? ": not Windows-1252" : ": not UTF-8"));
    if (bytes.find("TODO") != std::string::npos ||
        UpperCase(bytes).find("LOREM") != std::string::npos)
      faults.push_back(file + ": text left from drafting");
  }
  return faults;
}
