// The chargeable gain/loss calculator of the disposals page: the initial
// value and allowable expenses of an asset, indexed by the retail prices
// index up to its disposal. It edits the document's asset list directly:
// a change of asset or a print stores what it shows, and Cancel keeps that.
#pragma once

#include "GainLoss.h"
#include "platform/qt/TGridRows.h"
#include "shell/TfMiniCalcBase.h"

#include <string_view>

class QComboBox;
class TCGTAsset;
class TNumericField;
class TTableGrid;

class TfMCCGTGainLoss : public TfMiniCalcBase {
  Q_OBJECT
public:
  static constexpr int HelpContextId = 10028;
  static constexpr int ExpenseRows = 49;

  // The index read beforehand; the indexation date is the constant E57.
  TfMCCGTGainLoss(TfEntryForm& page, const TRpiTable& rpi, TDate indexationDate);
  // The grid reads the rows, which go before the dialog's children do.
  ~TfMCCGTGainLoss() override;

  void cbDescriptionChange(int index);
  void vbPrintClick();

  // Of the asset current when OK closed the dialog; 0 until then.
  double Result = 0;

  QComboBox* cbDescription = nullptr;
  TNumericField* ovcnInitialValue = nullptr;
  TGridRows Rows;  // the expense rows: a date text, or none, and an amount
  TTableGrid* Grid = nullptr;

protected:
  bool Accept() override;

private:
  TCGTAsset& Asset();
  void LoadAsset();
  void StoreAsset();

  TRpiTable Rpi;
  TDate IndexationDate;
};

// The disposals page's calculator button: reads the index (a value that is
// not a number stops here, with a message), runs the calculator, and shows
// the list's current asset again, with the result in its gain/loss on OK.
bool RunGainLossCalculator(TfEntryForm& page, std::string_view dialog);
