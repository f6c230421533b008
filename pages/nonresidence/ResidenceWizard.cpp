/*
 * Runs a residence question wizard for a page and carries its yes or no back to the page's claim
 * box. RunResidenceWizard looks up the wizard's row in the Wizards table by class name, opens the
 * dialog on that row's start page, and acts on the outcome. Inside the dialog each clicked link is
 * reduced to a bare name, compared with the row's answers, and then followed as a page. The
 * dialog's Result is the only thing passed back, and it is read only after OK.
 */
#include "ResidenceWizard.h"

#include "model/Globals.h"
#include "platform/core/Strings.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "shell/Style.h"
#include "shell/TKelButton.h"
#include "shell/TfEntryForm.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// Answers are written as WizardLinkName leaves them: no folder, no ".html", and in exactly the
// letter case the pages' links use.
const char* const NonResidentYes[] = {"nrnonresident"};
const char* const NonResidentNo[] = {"nrresident"};
// Three answer pages all count as yes. Which of them was reached is not kept, only the 1.
const char* const SplitYearYes[] = {"syukincome", "syincomeonly", "syincomeandgains"};
const char* const SplitYearNo[] = {"synotentitled"};
const char* const NotOrdYes[] = {"norcanclaim"};
const char* const NotOrdNo[] = {"norcannotclaim"};
const char* const NonDomYes[] = {"nondomcanclaim"};
const char* const NonDomNo[] = {"nondomcannotclaim"};

// clang-format off
const TResidenceWizard Wizards[] = {
  // class             title                                      help   start page                 yes             no             claim box                 cancel resets
  {"TfMCNonResidence", "Claiming non-residence",                  10031, "nonresidencestart.html", NonResidentYes, NonResidentNo, "vcbClaimingNonResidence", true},
  {"TfMCSplitYear",    "Claiming split-year treatment",           10033, "splityearstart.html",    SplitYearYes,   SplitYearNo,   "vcbSplitYearTreatment",   true},
  {"TfMCNotOrdRes",    "Claiming to be not ordinarily resident",  10032, "notordresstart.html",    NotOrdYes,      NotOrdNo,      "vcbClaimingNotOrd",       false},
  {"TfMCNonDom",       "Claiming non-domiciled status",           10030, "nondomstart.html",       NonDomYes,      NonDomNo,      "vcbClaimingNonDom",       false},
};
// clang-format on

constexpr int ViewFontSize = 12;

// Compares the characters, not the pointers, because name is a string_view.
bool Names(std::span<const char* const> answers, std::string_view name) {
  return std::any_of(answers.begin(), answers.end(),
                     [&](const char* answer) { return name == answer; });
}

// Every occurrence, in any letter case.
void RemoveAll(std::string& text, std::string_view part) {
  // The text is folded and searched afresh after each removal, since erasing shifts positions and
  // can join a new match: ".ht.htmlml" ends up empty. The part must not be empty, or it would be
  // found at 0 without end.
  const std::string folded = UpperCase(part);
  for (std::size_t at = UpperCase(text).find(folded); at != std::string::npos;
       at = UpperCase(text).find(folded))
    text.erase(at, part.size());
}

// The view hands over the link resolved against the page shown, so a page's
// own link comes as a local file's whole address: its file name is the link.
// Anything else is read as written, a backslash in it percent-encoded.
QString WrittenLink(const QString& href) {
  const QUrl url(href);
  if (url.isLocalFile()) return url.fileName();
  return QUrl::fromPercentEncoding(href.toUtf8());
}

} // namespace

std::span<const TResidenceWizard> ResidenceWizards() {
  return Wizards;
}

// The reference points into the static table, so a dialog may hold it for as long as it likes.
const TResidenceWizard& FindResidenceWizard(std::string_view className) {
  for (const TResidenceWizard& wizard : Wizards)
    if (wizard.ClassName == className) return wizard;
  throw std::logic_error("no residence wizard " + std::string(className));
}

std::string WizardLinkName(std::string_view href) {
  // A forward slash is not a cut, so "html/goback.html" becomes "html/goback" and is no match for
  // "goback", while "./goback.html" becomes "goback".
  const std::size_t cut = href.find_last_of("\\:");
  std::string name(cut == std::string_view::npos ? href : href.substr(cut + 1));
  RemoveAll(name, ".html");
  RemoveAll(name, "./");
  return name;
}

TWizardLink ReadWizardLink(std::string_view href, const TResidenceWizard& wizard) {
  const std::string name = WizardLinkName(href);
  if (name == "goback") return {TWizardLink::GoBack};
  if (Names(wizard.Yes, name)) return {TWizardLink::Answer, 1};
  if (Names(wizard.No, name)) return {TWizardLink::Answer, 0};
  return {};
}

// Config is kept as a reference, so the row passed in must outlive the dialog; rows of the Wizards
// table do.
TfResidenceWizard::TfResidenceWizard(TfEntryForm& page, const TResidenceWizard& wizard)
    : TfMiniCalcBase(page, ToQt(wizard.Title), wizard.HelpContext), Config(wizard) {
  setObjectName(wizard.ClassName);
  View = new THtmlView(Body());
  View->setObjectName("HTMLViewer");
  View->setFont(ProgramFont(ViewFontSize));
  QPalette colours = View->palette();
  colours.setColor(QPalette::Text, Colour(LabelColour));
  colours.setColor(QPalette::Base, Colour(PageColour));
  View->setPalette(colours);
  View->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(View);
  connect(View, &THtmlView::LinkClicked, this, &TfResidenceWizard::LinkClick);
  View->LoadFile(PathToQt(HtmlFolder + wizard.StartPage));

  AddDialogButtons();
}

// The last answer clicked wins: yes, then back, then no leaves 0. Going back or following an
// ordinary link does not touch Result. An answer is recorded before its page is looked for, so it
// counts even if that page is missing.
void TfResidenceWizard::LinkClick(const QString& href) {
  const TWizardLink link = ReadWizardLink(FromQt(WrittenLink(href)), Config);
  switch (link.Kind) {
  case TWizardLink::GoBack:
    if (View->isBackwardAvailable()) View->backward();
    return;
  case TWizardLink::Answer:
    Result = link.Value;
    break;
  case TWizardLink::Follow:
    break;
  }
  Follow(href);
}

// Only to a page that is there: a link to nowhere leaves the page shown.
void TfResidenceWizard::Follow(const QString& href) {
  const QUrl target = View->source().resolved(QUrl(href));
  if (!target.isLocalFile() || !QFileInfo(target.toLocalFile()).isFile()) return;
  View->setSource(target);
}

void TfResidenceWizard::done(int result) {
  // QDialog sends both accept and reject through done, so this is where a cancelled answer is
  // dropped, before the base class closes the dialog.
  if (result == Rejected && Config.CancelResets) Result = 0;
  TfMiniCalcBase::done(result);
}

// The wizard and the claim box are both checked before the dialog opens, so a wrong name throws
// before the user has answered anything. The box's Input must be a button, as the cast is
// unchecked.
bool RunResidenceWizard(TfEntryForm& page, std::string_view className) {
  const TResidenceWizard& wizard = FindResidenceWizard(className);
  TBoundControl* box = page.Control(wizard.ClaimBox);
  if (!box) throw std::logic_error(std::string(className) + ": the page has no " + wizard.ClaimBox);
  TfResidenceWizard dialog(page, wizard);
  const bool ok = page.RunMiniCalc(dialog);
  if (ok) {
    // Set as the user would set it, so the box's rule runs.
    if (box->Integer() != dialog.Result) static_cast<QAbstractButton*>(box->Input)->click();
    // Stored before loading, so that the reload shows the box just clicked and not the document's
    // earlier value.
    page.SavePage();
    page.LoadPage();
  }
  page.DoChange();
  return ok;
}
