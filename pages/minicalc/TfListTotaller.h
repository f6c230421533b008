// The list totaller: a mini-calculator that itemises one amount of the
// return as rows of a grid (payers, accounts, trusts, charities), writes the
// rows back into its list on OK and hands the column totals to its page.
// The 35 totallers differ only in their configuration (Totallers.h).
#pragma once

#include "TotallerList.h"
#include "shell/TfMiniCalcBase.h"

#include <span>
#include <string_view>
#include <vector>

class TTableGrid;

// A column's total and the page field it goes to.
struct TTotal {
  int Column;
  const char* Control;
};

struct TTotaller {
  const char* ClassName;
  const char* Title;
  int HelpContext;
  int Rows;  // data rows: 49, 149 or 150
  const TTotallerList& List;
  std::vector<TTotal> Totals;
  int TitlePixels = 16;
  const char* GridName = "grid";
};

class TfListTotaller : public TfMiniCalcBase {
  Q_OBJECT
public:
  TfListTotaller(TfEntryForm& page, const TTotaller& totaller);
  // The grid reads the rows, which go before the dialog's children do.
  ~TfListTotaller() override;

  void vbPrintClick();

  const TTotaller& Config;
  // The working copy of the list: as many rows as the configuration says,
  // or as the list holds of the dialog's items if that is more, so OK
  // never drops an item the dialog did not show.
  TGridRows Rows;
  // Zero until OK sums the rebuilt list.
  std::vector<double> Totals;
  TTableGrid* Grid = nullptr;

protected:
  bool Accept() override;

private:
  void FitHeadingsAndTitle();
};

// Every totaller, in the order of the return.
std::span<const TTotaller> Totallers();
// The configuration of a totaller class; std::logic_error for an unknown name.
const TTotaller& FindTotaller(std::string_view className);

// A page button's handler: opens the totaller and, on OK, puts each total
// in its field of the page. True on OK.
bool RunTotaller(TfEntryForm& page, std::string_view className);
