// The share-scheme pages: a summary of every kind of event, one option
// event at a time on page 2, one share acquisition or plan event at a time
// on page 3, and the rest of the additional information on page 4. A print
// run prints pages 2 and 3 once for each event that belongs on them.
#pragma once

#include "model/ShareSchemes.h"
#include "results/facsimile/TfTaxReturnForm.h"

class TfSA102 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA102(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;
  void PrintAllPages() override;

  // Page 3 shows the additional information and the tax paid on grant only
  // while set; filling it clears the flag, so of the page-3 sheets of a run
  // only the first carries them.
  bool ShowAdditionalInfo = false;

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  int ItemCount() const override;
  std::string ItemName(int index) const override;
  std::string ItemHint() const override { return "Select the taxable event to view/print"; }
  void SelectItem(int index, bool inModelList) override;

private:
  // The additional information: the user's lines, " - " with the companies
  // of the events that name no summary box, and the tax credit reliefs.
  TStringList Notes() const;
  const TTmpTaxableEvent* Event() const;  // the current work event

  TTmpTaxableEventList Events;
};
