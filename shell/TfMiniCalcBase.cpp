/*
 * Carries the behaviour the calculator dialogs share. Edits in watched grids and fields pass
 * through DoChange to the Edited signal, which the constructor ties to the opening page's
 * DoChange, so the document is marked before OK or Cancel is chosen. Focus and cell moves go to
 * the host's UpdateCommandStates instead. A report is built in order: BeginReport, then tables and
 * lines, then EndReport, and ShowReport displays what has gathered. OK and Print both settle the
 * typed entry first.
 */
#include "TfMiniCalcBase.h"

#include "MiniCalcReport.h"
#include "Style.h"
#include "THelpViewer.h"
#include "TKelButton.h"
#include "TfEntryForm.h"
#include "TfrmImageStore.h"
#include "TfrmViewMinicalcReport.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/TDateField.h"
#include "platform/qt/TPrompts.h"
#include "platform/qt/TTableGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

TfMiniCalcBase::TfMiniCalcBase(TfEntryForm& page, const QString& title, int helpContext)
    : TKelDialog(title, &page), Doc(page.Doc), HelpContext(helpContext), Host(page.PageHost()) {
  resize(530, 400);
  ContextMenu = new QMenu(this);
  QAction* help = ContextMenu->addAction("&Context help");
  help->setObjectName("Contexthelp1");
  connect(help, &QAction::triggered, this, &TfMiniCalcBase::Contexthelp1Click);
  connect(this, &TfMiniCalcBase::Edited, &page, &TfEntryForm::DoChange);
}

void TfMiniCalcBase::DoChange() {
  emit Edited();
}

void TfMiniCalcBase::DoOnEnter() {
  Host.UpdateCommandStates();
}

// A context without a page of its own shows the contents.
void TfMiniCalcBase::Contexthelp1Click() {
  Host.Help().ShowContext(HelpContext);
}

void TfMiniCalcBase::WatchGrid(TTableGrid& grid) {
  connect(&grid, &TTableGrid::CellEdited, this, &TfMiniCalcBase::DoChange);
  connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TfMiniCalcBase::DoOnEnter);
}

void TfMiniCalcBase::WatchField(QLineEdit& field) {
  // An entry field marks the document only when IsChanged confirms the edit; a plain line edit has
  // no such test, so each user edit counts. textEdited stays silent when code calls setText, so
  // filling a plain field does not mark anything.
  if (auto* entry = qobject_cast<TEntryField*>(&field))
    connect(entry, &TEntryField::Edited, this, [this, entry] {
      if (entry->IsChanged()) DoChange();
    });
  else
    connect(&field, &QLineEdit::textEdited, this, &TfMiniCalcBase::DoChange);
  if (auto* date = qobject_cast<TDateField*>(&field))
    date->SetCalendarLook(ProgramFont(9), Colour(LabelColour));
  // Brings the field's FocusIn to eventFilter below, which updates the commands.
  field.installEventFilter(this);
}

void TfMiniCalcBase::StyleGrid(TTableGrid& grid) {
  grid.setStyleSheet(
      QString("QHeaderView::section { background: %1; color: %2; font-family: Verdana; "
              "font-weight: bold; border: 1px solid #a0a0a0; padding: 2px; }")
          .arg(Colour(0xDCDCF0).name(), Colour(LabelColour).name()));
  grid.horizontalHeader()->setStretchLastSection(false);
}

bool TfMiniCalcBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) DoOnEnter();
  return TKelDialog::eventFilter(watched, event);
}

// OK takes what is typed, or stops at the box that refuses it.
void TfMiniCalcBase::done(int result) {
  // The order matters: Accept writes the results, so it runs only once SettleEntry has taken the
  // typed text. Returning without the base call keeps the dialog open. Cancel skips both checks.
  if (result == Accepted && (!SettleEntry(*this, Host.Prompts()) || !Accept())) return;
  TKelDialog::done(result);
}

void TfMiniCalcBase::contextMenuEvent(QContextMenuEvent* event) {
  ContextMenu->popup(event->globalPos());
}

void TfMiniCalcBase::BeginReport(const std::string& title) {
  // Without this a second report would be appended to the first.
  ReportLines.Clear();
  ReportTitle = title;
  AddReportHead(ReportLines, title);
}

void TfMiniCalcBase::AddReportLine(const std::string& line) {
  ReportLines.Add(line);
}

void TfMiniCalcBase::TableToHtml(TTableGrid& grid, int keyColumn) {
  // Must come before Rows() is read, or the cell still in its editor would be missing from the
  // table.
  grid.EndEditing();
  KeyColumn = keyColumn;
  AddReportTable(ReportLines, grid.Rows(), keyColumn);
}

void TfMiniCalcBase::EndReport() {
  AddReportTail(ReportLines);
}

void TfMiniCalcBase::ShowTableReport(TTableGrid& grid, int keyColumn, const std::string& title) {
  BeginReport(title);
  TableToHtml(grid, keyColumn);
  EndReport();
  ShowReport();
}

void TfMiniCalcBase::ShowReport() {
  TfrmViewMinicalcReport viewer(Host, this);
  viewer.SetReport(ReportTitle, ReportLines);
  Host.Prompts().Exec(viewer);
}

void TfMiniCalcBase::AddDialogButtons(std::function<void()> print) {
  const TfrmImageStore& images = TfrmImageStore::Instance();
  // An empty function tests false, so by default there is no Print button and vbPrint stays null.
  if (print) {
    vbPrint = AddBarButton("vbPrint", images.imgMCPrintButton);
    // The print shows what OK would take, or stops where OK would.
    connect(vbPrint, &TKelButton::clicked, this, [this, print = std::move(print)] {
      if (SettleEntry(*this, Host.Prompts())) print();
    });
  }
  vbOK = AddButton("vbOK", images.imgOKButton, Accepted);
  vbCancel = AddButton("vbCancel", images.imgCancelButton, Rejected);
}
