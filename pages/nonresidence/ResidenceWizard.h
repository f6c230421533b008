// The residence question wizards: a few HTML question pages that end on an
// answer page, whose link gives the yes or no the page puts into its claim
// box. The four wizards differ only in their configuration.
#pragma once

#include "shell/TfMiniCalcBase.h"

#include <span>
#include <string>
#include <string_view>

class THtmlView;

struct TResidenceWizard {
  const char* ClassName;
  const char* Title;
  int HelpContext;
  const char* StartPage;            // in the HTML folder beside the program
  std::span<const char* const> Yes; // answers giving 1
  std::span<const char* const> No;  // answers giving 0
  const char* ClaimBox;             // the page's check box the result goes to
  bool CancelResets;                // Cancel also forgets the answer
};

// Every wizard; std::logic_error for an unknown class name.
std::span<const TResidenceWizard> ResidenceWizards();
const TResidenceWizard& FindResidenceWizard(std::string_view className);

// What a clicked link means to a wizard.
struct TWizardLink {
  enum TKind { Follow, GoBack, Answer };
  TKind Kind = Follow;
  int Value = 0; // of an answer
  bool operator==(const TWizardLink&) const = default;
};

// The link's name: after its last "\" or ":", with every ".html" and then
// every "./" taken out (in any letter case).
std::string WizardLinkName(std::string_view href);
// The name compared, letter case and all, with "goback" and the answers.
TWizardLink ReadWizardLink(std::string_view href, const TResidenceWizard& wizard);

class TfResidenceWizard : public TfMiniCalcBase {
  Q_OBJECT
public:
  TfResidenceWizard(TfEntryForm& page, const TResidenceWizard& wizard);

  // What a click on the link does.
  void LinkClick(const QString& href);

  const TResidenceWizard& Config;
  int Result = 0; // of the last answer; 0 until one is given
  THtmlView* View = nullptr;

protected:
  void done(int result) override;

private:
  void Follow(const QString& href);
};

// A page button's handler: on OK the page's claim box takes the result (its
// click rule runs), and the page is stored and loaded again. The document is
// marked modified however the wizard closes. True on OK.
bool RunResidenceWizard(TfEntryForm& page, std::string_view className);
