// The tax-credit dialogs: the Working Families' and Disabled Person's Tax
// Credit particulars, and the Children's Tax Credit answers. Each stores its
// particulars on OK and lets the engine write the eligibility flags.
#pragma once

#include "shell/TfMiniCalcBase.h"

#include <string_view>

class TMiniCalcForm;

// The engine's eligibility questions for the page's document, each writing
// its flag into the document. Figures edited since the engine last read
// them are read afresh. Nothing happens while the engine computes for
// another document, or without an engine.
struct TEligibility {
  bool WorkingFamilies; // Working Families' and Disabled Person's Tax Credits
  bool Children;        // Children's Tax Credit
};
void AskEligibility(TTaxDocument& doc, TEligibility which);

// A tax-credit dialog: its particulars as a form of bound fields. OK
// stores them and asks the engine its questions.
class TfTaxCreditDialog : public TfMiniCalcBase {
  Q_OBJECT
public:
  static constexpr int HelpContextId = 10038;

  TfTaxCreditDialog(TfEntryForm& page, const QString& title, TEligibility questions);

  TMiniCalcForm* Form = nullptr;

protected:
  // Once the form's tables are bound: the fields filled, the dialog sized.
  void LoadForm();
  bool Accept() override;

private:
  const TEligibility Questions;
};

class TfMCWFTCDPTC : public TfTaxCreditDialog {
  Q_OBJECT
public:
  explicit TfMCWFTCDPTC(TfEntryForm& page);
};

class TfMCCTC : public TfTaxCreditDialog {
  Q_OBJECT
public:
  explicit TfMCCTC(TfEntryForm& page);

private:
  // A single claimant has no partner to compare incomes with; a child who
  // always lives with the claimant leaves no share to give. Disabled fields
  // keep their values.
  void ApplyEnablingRule();
};

// The page buttons' handlers, in the page's order of storing and loading
// around the dialog. The document is marked modified however the dialog
// closes. True on OK.
bool RunTaxCreditDialog(TfEntryForm& page, std::string_view dialog);
