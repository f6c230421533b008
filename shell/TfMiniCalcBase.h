// The base of every mini-calculator: a modal dialog a page opens beside one
// of its amounts. It edits the page's document, marks it modified at every
// change (also when the dialog is then cancelled), offers the help at its
// own context on the right mouse button and builds an HTML report of its
// tables. The page copies the dialog's results only after OK.
#pragma once

#include "TKelDialog.h"
#include "platform/core/TStringList.h"

#include <functional>
#include <string>

class QLineEdit;
class QMenu;
class TTableGrid;
class TTaxDocument;
class TPageHost;
class TfEntryForm;

class TfMiniCalcBase : public TKelDialog {
  Q_OBJECT
public:
  TfMiniCalcBase(TfEntryForm& page, const QString& title, int helpContext);

  // The report: a heading, tables and lines, shown in the report viewer.
  void BeginReport(const std::string& title);
  void AddReportLine(const std::string& line);
  // The grid's rows as they stand, the cell being typed included.
  void TableToHtml(TTableGrid& grid, int keyColumn);
  void EndReport();
  // The report built so far, in the report viewer.
  void ShowReport();
  void ShowTableReport(TTableGrid& grid, int keyColumn, const std::string& title);

  void DoChange();
  void DoOnEnter();
  void Contexthelp1Click();

  TTaxDocument& Doc;  // the opening page's; the page outlives the dialog
  const int HelpContext;
  TStringList ReportLines;
  std::string ReportTitle;
  int KeyColumn = 0;
  QMenu* ContextMenu = nullptr;
  TKelButton* vbPrint = nullptr;  // only on a calculator that prints
  TKelButton* vbOK = nullptr;
  TKelButton* vbCancel = nullptr;

signals:
  // Every edit the user makes; the opening page marks its document modified.
  void Edited();

protected:
  // Cell edits mark the document; entering a cell updates the commands.
  void WatchGrid(TTableGrid& grid);
  // The same for an entry field; a date field's calendar takes the
  // program's look.
  void WatchField(QLineEdit& field);
  // The shared table look: bold Verdana headings on lavender.
  static void StyleGrid(TTableGrid& grid);
  // OK and Cancel; with a print handler, the Print button on the bar too.
  void AddDialogButtons(std::function<void()> print = {});
  // The dialog ends with OK only when every field takes its text and this
  // agrees; the dialog's results are written here.
  virtual bool Accept() { return true; }

  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

  TPageHost& Host;
};
