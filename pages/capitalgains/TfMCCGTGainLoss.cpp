/*
 * Runs the dialog that works out an asset's gain or loss, from the page's button to the figure
 * written back. The launcher reads the index first, then opens the dialog on the document's
 * current asset. The dialog copies the asset's expenses into grid rows and writes them back before
 * it calculates or moves to another asset. Both sides find the asset through the list's
 * CurrentIndex, so storing must come before that index changes, and loading after it.
 */
#include "TfMCCGTGainLoss.h"

#include "engine/TFiscora.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"
#include "platform/core/Strings.h"
#include "platform/core/TConvertError.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TPrompts.h"
#include "platform/qt/TTableGrid.h"
#include "shell/MiniCalcReport.h"
#include "shell/TChoiceBox.h"
#include "shell/TKelButton.h"
#include "shell/TfEntryForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

const char* const CalculatorTitle = "Calculate chargeable gain/loss";

// Column 0 is the date and column 1 the amount, and the code below reads the cells by these
// numbers. The dialog's rows and the report's rows are both built from this list, so a change here
// alters the two together.
std::vector<TGridColumn> ExpenseColumns() {
  return {{.Heading = "Date incurred", .Kind = TCellKind::Date, .Width = 150},
          {.Heading = "Amount paid", .Kind = TCellKind::Money, .Width = 150, .ShownWith = 0}};
}

TCGTAssetList& Assets(TTaxDocument& doc) {
  return doc.CapitalGains.Assets;
}

// A date the grid can show: the document's text in the short date format,
// or none for a text that is no date.
std::string GridDate(const std::string& text) {
  // The validity test comes first, so StrToDate is given only text that passed it. The empty
  // result matters to StoreAsset, which takes it as the sign to skip the row.
  return IsValidDate(text) ? DateToStr(StrToDate(text)) : std::string();
}

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  return label;
}

// The report's heading table: the bold label, a blank cell and the value.
void AddHeadingRow(TStringList& lines, const char* label, const std::string& value,
                   bool rightAligned) {
  lines.Add("<TR>");
  lines.Add(std::string("<TD><FONT FACE=\"Verdana\"><B>") + label + "</B></FONT></TD>");
  lines.Add("<TD><FONT FACE=\"Verdana\">&nbsp;</FONT></TD>");
  // The value goes into the markup as it stands, so a caller has to escape free text first, as the
  // report does for the asset's description.
  lines.Add(std::string(rightAligned ? "<TD ALIGN=RIGHT>" : "<TD>") + "<FONT FACE=\"Verdana\">" +
            value + "</FONT></TD>");
  lines.Add("</TR>");
}

}  // namespace

TfMCCGTGainLoss::TfMCCGTGainLoss(TfEntryForm& page, const TRpiTable& rpi, TDate indexationDate)
    : TfMiniCalcBase(page, QString::fromUtf8(CalculatorTitle), HelpContextId),
      Rows(ExpenseColumns(), ExpenseRows),
      Rpi(rpi),
      IndexationDate(indexationDate) {
  setObjectName("TfMCCGTGainLoss");
  QWidget* body = Body();
  cbDescription = new TChoiceBox(body);
  cbDescription->setObjectName("cbDescription");
  cbDescription->setFixedWidth(300);
  ovcnInitialValue = new TNumericField(MoneyRule, body);
  ovcnInitialValue->setObjectName("ovcnInitialValue");
  ovcnInitialValue->setFixedWidth(130);
  WatchField(*ovcnInitialValue);
  Grid = new TTableGrid(Rows, MiniCalcDateEpoch, body);
  Grid->setObjectName("grid");
  StyleGrid(*Grid);
  WatchGrid(*Grid);

  auto* layout = new QGridLayout(body);
  layout->setContentsMargins(12, 10, 12, 8);
  layout->addWidget(Caption("lbDescription", "Asset description", body), 0, 0);
  layout->addWidget(cbDescription, 0, 1, Qt::AlignLeft);
  layout->addWidget(Caption("lbInitialValue", "Initial value", body), 1, 0);
  layout->addWidget(ovcnInitialValue, 1, 1, Qt::AlignLeft);
  layout->addWidget(Caption("lbExpenses", "Allowable expenses", body), 2, 0, 1, 2);
  layout->addWidget(Grid, 3, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(3, 1);

  AddDialogButtons([this] { vbPrintClick(); });
  // Qt emits activated only for the user's own choice, and also when the item already shown is
  // picked again. The handler therefore has to cope with an unchanged index.
  connect(cbDescription, &QComboBox::activated, this, &TfMCCGTGainLoss::cbDescriptionChange);
  LoadAsset();
}

TfMCCGTGainLoss::~TfMCCGTGainLoss() {
  // Deleting a child widget removes it from its parent, so the parent's destructor does not delete
  // it a second time.
  delete Grid;
}

TCGTAsset& TfMCCGTGainLoss::Asset() {
  return Assets(Doc).Current();
}

void TfMCCGTGainLoss::LoadAsset() {
  TCGTAssetList& assets = Assets(Doc);
  {
    // Clearing and refilling the combo box changes its index several times. Its signals are held
    // back until the current asset is selected again.
    const QSignalBlocker quiet(cbDescription);
    cbDescription->clear();
    for (const auto& asset : assets) cbDescription->addItem(ToQt(asset->Description));
    cbDescription->setCurrentIndex(assets.CurrentIndex);
  }
  const TCGTAsset& asset = Asset();
  ovcnInitialValue->SetItem(&asset);
  ovcnInitialValue->SetValue(asset.InitialValue);
  // A file may hold more expenses than the grid's rows: the grid grows.
  Rows.SetRowCount(std::max(ExpenseRows, asset.AllowableExpenses.Count()));
  // The rows are used again for each asset. Without this, going from an asset with five expenses
  // to one with two would leave three of the old rows on show.
  Rows.Clear();
  int row = 0;
  for (const auto& expense : asset.AllowableExpenses) {
    Rows.SetText(row, 0, GridDate(expense->DateIncurred));
    Rows.SetNumber(row, 1, expense->Amount);
    ++row;
  }
  Grid->Reload(&asset);
}

// A row without a date is dropped, whatever its amount.
void TfMCCGTGainLoss::StoreAsset() {
  TCGTAsset& asset = Asset();
  // An entry that is not accepted leaves the asset's former initial value in place.
  if (ovcnInitialValue->IsAccepted()) asset.InitialValue = ovcnInitialValue->Value();
  DoChange();
  // Editing is ended before the rows are read, so that an entry still open in a cell can be
  // counted.
  Grid->EndEditing();
  TCGTAllowableExpenseList& expenses = asset.AllowableExpenses;
  // The list is rebuilt from the grid and not updated in place, so pointers to its former expenses
  // must not be kept. Gaps close up: dates in rows 0 and 5 become expenses 0 and 1.
  expenses.Clear();
  for (int row = 0; row < Rows.RowCount(); ++row) {
    const std::string date = GridDate(Rows.Text(row, 0));
    if (date.empty()) continue;
    auto expense = std::make_unique<TCGTAllowableExpense>();
    expense->DateIncurred = date;
    expense->Amount = Rows.Number(row, 1);
    expenses.Append(std::move(expense));
  }
  // The list is left with at least one expense, so that the CurrentIndex of 0 set next refers to
  // an item.
  if (expenses.Count() == 0) expenses.Add();
  expenses.CurrentIndex = 0;
}

// The list shows the current asset until what is typed for it is taken.
void TfMCCGTGainLoss::cbDescriptionChange(int index) {
  TCGTAssetList& assets = Assets(Doc);
  {
    const QSignalBlocker quiet(cbDescription);
    cbDescription->setCurrentIndex(assets.CurrentIndex);
  }
  // If the pending entry cannot be settled, nothing is stored and the combo box still names the
  // asset on show.
  if (!SettleEntry(*this, Host.Prompts())) return;
  // Stored while CurrentIndex still points to the old asset. After the change, the same figures
  // would be written into the new one.
  StoreAsset();
  if (index < 0 || index >= assets.Count() || index == assets.CurrentIndex) return;
  assets.CurrentIndex = index;
  LoadAsset();
}

bool TfMCCGTGainLoss::Accept() {
  // The calculation reads the document and not the controls, so what is on screen has to be stored
  // first.
  StoreAsset();
  Result = ChargeableGainLoss(Rpi, IndexationDate, Asset());
  return true;
}

// The inputs only: the description, the initial value and the dated
// expenses. The expense rows are not stored.
void TfMCCGTGainLoss::vbPrintClick() {
  TCGTAsset& asset = Asset();
  if (ovcnInitialValue->IsAccepted()) asset.InitialValue = ovcnInitialValue->Value();
  DoChange();
  Grid->EndEditing();

  BeginReport(CalculatorTitle);
  for (const char* line : {"<CENTER>", "<TABLE BORDER=0>"}) AddReportLine(line);
  AddHeadingRow(ReportLines, "Asset description", EscapeMarkup(asset.Description), false);
  AddHeadingRow(ReportLines, "Initial value", FormatMoney(asset.InitialValue), true);
  for (const char* line : {"</TABLE>", "</CENTER>", "<P>",
                           "<CENTER><FONT FACE=\"Verdana\"><B>Allowable Expenses</B></FONT></CENTER>"})
    AddReportLine(line);
  // Starts with no rows and grows by one for each dated row, so the printed table has no gaps.
  TGridRows dated(ExpenseColumns(), 0);
  for (int row = 0; row < Rows.RowCount(); ++row) {
    if (Rows.Text(row, 0).empty()) continue;
    dated.SetRowCount(dated.RowCount() + 1);
    dated.SetText(dated.RowCount() - 1, 0, Rows.Text(row, 0));
    dated.SetNumber(dated.RowCount() - 1, 1, Rows.Number(row, 1));
  }
  KeyColumn = 0;
  AddReportTable(ReportLines, dated, KeyColumn);
  EndReport();
  ShowReport();
}

bool RunGainLossCalculator(TfEntryForm& page, std::string_view dialog) {
  if (dialog != "TfMCCGTGainLoss") throw std::logic_error("no calculator " + std::string(dialog));
  // As leaving the asset combo: the calculator sees the page's proceeds and
  // dates, and a typed description.
  page.CommitItemName();
  // The table has to outlive the try block, but building it may throw, so it is created empty and
  // filled inside.
  std::optional<TRpiTable> rpi;
  try {
    // Without a settings file every index is 0. The factors are then 0 too, and the gain is worked
    // out without indexation.
    rpi.emplace(SettingsIni ? TRpiTable(*SettingsIni) : TRpiTable());
  } catch (const TConvertError& e) {
    page.Prompts().Notice(&page, ToQt(e.what()));
    return false;
  }
  const TDate indexationDate = CalcEngine ? CalcEngine->Varia().E57 : ZeroDate;
  TfMCCGTGainLoss calculator(page, *rpi, indexationDate);
  const bool ok = page.RunMiniCalc(calculator);
  // The calculator may have made another asset current: the page shows it,
  // and never stores into an asset it does not show.
  if (ok) Assets(page.Doc).Current().GainOrLoss = calculator.Result;
  // Loaded after the result is written, so that the page shows it. This is done on Cancel as well,
  // since the dialog may already have changed the asset or its figures.
  page.LoadPage();
  if (ok) page.DoChange();
  return ok;
}
