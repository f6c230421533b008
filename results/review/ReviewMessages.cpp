#include "ReviewMessages.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "engine/TPARTVALID.h"
#include "engine/TPARTWARN.h"
#include "engine/TSurpOpt.h"
#include "engine/TVALID.h"
#include "engine/TWARN.h"
#include "model/Globals.h"
#include "model/Utils.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FixedText.h"
#include "platform/core/TInOutError.h"
#include "shell/TMDIChild.h"
#include "shell/TPageFactory.h"

#include <array>
#include <string>

namespace {

// The transfer warnings show one amount each; the others none.
struct TAmountWarning {
  const char* Code;
  // From the engine, or the amount the predicate itself worked out.
  double (*Amount)(TFiscora& engine, double asked);
};

double Asked(TFiscora&, double asked) {
  return asked;
}
double AskedMCAAllowance(TFiscora& engine, double asked) {
  return DivideByConstant(asked, engine.Varia().C7);
}
double SurplusBlind(TFiscora& engine, double) {
  return engine.SurpOpt().SurplusBlindAllowance();
}
double SurplusMCAAllowance(TFiscora& engine, double) {
  return DivideByConstant(engine.SurpOpt().SurplusMCARelief(), engine.Varia().C7);
}

const std::array<TAmountWarning, 5> AmountWarnings = {{
    {"WARN_TRANS_BLIND_TO", Asked},
    {"WARN_TRANS_MCA_TO", AskedMCAAllowance},
    {"WARN_TRANS_BLIND_FROM2", SurplusBlind},
    {"WARN_TRANS_BLIND_FROM1", SurplusMCAAllowance},
    {"WARN_TRANS_MCA_FROM", SurplusMCAAllowance},
}};

const TAmountWarning* FindAmountWarning(std::string_view code) {
  for (const TAmountWarning& warning : AmountWarnings)
    if (code == warning.Code) return &warning;
  return nullptr;
}

// Empty with the line naming the code when the file cannot be read.
TStringList ReadMessage(std::string_view code, TStringList& list) {
  TStringList lines;
  try {
    lines.SetText(ReadFileBytes(ProgramFolder + "Messages/" + std::string(code) + ".msg"));
  } catch (const TInOutError&) {
    list.Add("The text of review message " + std::string(code) + " is missing.");
  }
  return lines;
}

void Append(TStringList& list, const TStringList& lines) {
  for (const std::string& line : lines) list.Add(line);
}

std::string Placeholder(int position) {
  std::string digits = std::to_string(position);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return "xvar" + digits;
}

// The window's documents, with their figures as they are now: the document
// may have changed since they were last read.
void Attach(TMDIChild& window, TFiscora& engine) {
  engine.SetDocuments(window.Doc.get(), window.FindSpouseDocument());
  engine.Refresh();
}

void AddWarnings(TStringList& list, TFiscora& engine) {
  for (const TWarningPredicate& predicate : WarningPredicates) {
    double asked = 0;
    if (!predicate.Ask(engine.WARN(), asked)) continue;
    if (const TAmountWarning* warning = FindAmountWarning(predicate.Code))
      AddMessageWithValues(list, predicate.Code, {warning->Amount(engine, asked)});
    else
      AddMessage(list, predicate.Code);
  }
}

// The errors part comes first, then the warnings under a heading of their
// own, so that no warning reads as an error.
const char* const ErrorsHeading = "<h3>Errors</h3>";
const char* const WarningsHeading = "<h3>Warnings</h3>";
// Warnings rest on figures an error may make wrong: they are looked for only
// in a return without errors.
const char* const WarningsAfterErrors =
    "<p>The return is checked for warnings once the errors above have been put right.</p>";

void Compose(TStringList& list, const TStringList& errors, const TStringList& warnings) {
  list.Clear();
  list.Add(ErrorsHeading);
  Append(list, errors);
  list.Add(WarningsHeading);
  Append(list, warnings);
}

}  // namespace

std::vector<std::string_view> AmountMessageCodes() {
  std::vector<std::string_view> codes;
  for (const TAmountWarning& warning : AmountWarnings) codes.push_back(warning.Code);
  return codes;
}

void AddMessage(TStringList& list, std::string_view code) {
  Append(list, ReadMessage(code, list));
}

void AddMessageWithValues(TStringList& list, std::string_view code,
                          std::initializer_list<double> values) {
  TStringList lines = ReadMessage(code, list);
  int position = 0;
  for (double value : values) {
    const std::string placeholder = Placeholder(position++);
    const std::string amount = FormatMoney(value);
    for (int i = 0; i < lines.Count(); ++i)
      lines[i] = ReplaceAllNoCase(placeholder, lines[i], amount);
  }
  Append(list, lines);
}

bool CollectMessages(TMDIChild& window, TFiscora& engine) {
  Attach(window, engine);
  TStringList errors;
  TStringList warnings;
  TVALID& valid = engine.VALID();
  valid.AnyError = false;
  for (const TValidationPredicate& predicate : ValidationPredicates)
    if ((valid.*predicate.Ask)()) AddMessage(errors, predicate.Code);
  if (valid.AnyError) {
    Compose(window.ReviewMessages, errors, TStringList{WarningsAfterErrors});
    return true;
  }
  // Only now: a flag left by another document's run must not decide here.
  TWARN& warn = engine.WARN();
  warn.AnyWarning = false;
  AddWarnings(warnings, engine);
  AddMessage(errors, "VAL_NO_MESSAGES");
  if (!warn.AnyWarning) AddMessage(warnings, "WARN_NO_MESSAGES");
  Compose(window.ReviewMessages, errors, warnings);
  return false;
}

void CollectPartnershipMessages(TMDIChild& window, TFiscora& engine) {
  Attach(window, engine);
  engine.PARTVALID().ErrorRaised = false;
  TPARTWARN& warn = engine.PARTWARN();
  warn.WarningRaised = false;
  TStringList warnings;
  for (const TPartnershipWarning& predicate : PartnershipWarnings)
    if ((warn.*predicate.Ask)()) AddMessage(warnings, predicate.Code);
  if (!warn.WarningRaised) AddMessage(warnings, "WARN_NO_MESSAGES");
  TStringList errors;
  AddMessage(errors, "VAL_NO_MESSAGES");  // the partnership return has no error checks
  Compose(window.PartnershipReviewMessages, errors, warnings);
}

void InstallReviewCollectors(TPageFactory& factory) {
  factory.CollectMessages = [](TMDIChild& window) {
    return CalcEngine && CollectMessages(window, *CalcEngine);
  };
  factory.CollectPartnershipMessages = [](TMDIChild& window) {
    if (CalcEngine) CollectPartnershipMessages(window, *CalcEngine);
  };
}
