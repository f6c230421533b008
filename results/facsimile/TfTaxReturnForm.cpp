/*
 * Shows the pages of an official form with page, zoom and item controls, and prints them. The page
 * buttons and keys only set the spin box, whose signal leads to ShowFormPage; that finds the
 * layout page, runs its filler and hands boxes and image to a window. Printing sends each sheet
 * through ShowFormPage too, but into a second, hidden window. Start supplies the page count and
 * form code, so it must run before pages can be shown. Screen and printing share the current page
 * and item, which are put back after a run.
 */
#include "TfTaxReturnForm.h"

#include "Copies.h"
#include "PageFiller.h"
#include "PrintPresets.h"
#include "engine/TFiscora.h"
#include "model/Globals.h"
#include "platform/qt/PrintTarget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"
#include "results/FormFaces.h"
#include "results/TKELTaxFormWindow2001.h"
#include "results/layouts/FormLayouts.h"
#include "shell/TDlgPrintProgress.h"
#include "shell/TDlgPrintSelection.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"
#include "shell/TfrmImageStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include <filesystem>

namespace {

const char* const ZoomItems[] = {"50%", "75%", "100%", "125%", "150%", "200%", "300%"};

QLabel* PanelLabel(QWidget* panel, const char* text) {
  auto* label = new QLabel(text, panel);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

}  // namespace

TfTaxReturnForm::TfTaxReturnForm(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  const TfrmImageStore& images = TfrmImageStore::Instance();
  Panel1 = new TKelPanel(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(22);
  Panel1->SetBitMap(images.imgMiniCalcTitle);
  auto* tools = new QHBoxLayout(Panel1);
  tools->setContentsMargins(4, 1, 4, 1);
  tools->setSpacing(6);

  vrPrevPage = new TKelButton(Panel1);
  vrPrevPage->setObjectName("vrPrevPage");
  vrPrevPage->setToolTip("Go to the previous page of this form");
  SetGlyph(*vrPrevPage, images.imgNavPrev, 20, 19);
  vrNextPage = new TKelButton(Panel1);
  vrNextPage->setObjectName("vrNextPage");
  vrNextPage->setToolTip("Go to the next page of this form");
  SetGlyph(*vrNextPage, images.imgNavNext, 20, 19);

  SpinEdit1 = new QSpinBox(Panel1);
  SpinEdit1->setObjectName("SpinEdit1");
  SpinEdit1->setToolTip("Change the page number");
  // A single page until Start sets the real range.
  SpinEdit1->setRange(1, 1);

  cbZoom = new QComboBox(Panel1);
  cbZoom->setObjectName("cbZoom");
  cbZoom->setToolTip("Change the zoom factor");
  for (const char* item : ZoomItems) cbZoom->addItem(item);
  // Chosen before the signals are connected, so cbZoomChange does not run for it; the constructor
  // sets the matching zoom itself further down.
  cbZoom->setCurrentText("100%");

  tools->addWidget(vrPrevPage);
  tools->addWidget(vrNextPage);
  tools->addWidget(PanelLabel(Panel1, "Page"));
  tools->addWidget(SpinEdit1);
  tools->addWidget(PanelLabel(Panel1, "Zoom"));
  tools->addWidget(cbZoom);
  tools->addStretch();

  KELTaxFormWindow1 = new TKELTaxFormWindow2001(this);
  KELTaxFormWindow1->setObjectName("KELTaxFormWindow1");
  KELTaxFormWindow1->installEventFilter(this);
  Panel1->installEventFilter(this);

  // The form window fills the page and scrolls by itself.
  auto* column = static_cast<QBoxLayout*>(layout());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Both go in at the front of the base class's layout, and the stretch of 1 gives the form window
  // the spare height.
  column->insertWidget(0, Panel1);
  column->insertWidget(1, KELTaxFormWindow1, 1);

  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TfTaxReturnForm::SpinEdit1Change);
  connect(vrPrevPage, &TKelButton::clicked, this, &TfTaxReturnForm::vbPrevPageClick);
  connect(vrNextPage, &TKelButton::clicked, this, &TfTaxReturnForm::vbNextPageClick);
  connect(cbZoom, &QComboBox::currentIndexChanged, this, &TfTaxReturnForm::cbZoomChange);

  // Half a device pixel per image unit is what cbZoomChange makes of "100%".
  KELTaxFormWindow1->SetZoom(0.5);
  // Without an engine (windows tested alone) there is nothing to refresh.
  if (CalcEngine) {
    CalcEngine->Refresh();
    CalcEngine->FindLargestTrade();
  }
}

TfTaxReturnForm::~TfTaxReturnForm() {
  delete PrintProgressDialog;
}

// Made at first use and then kept as a hidden child. Printing through it leaves the zoom and
// scroll position of the window on screen alone.
TKELTaxFormWindow2001& TfTaxReturnForm::PrintTaxFormWindow() {
  if (!PrintWindow) {
    PrintWindow = new TKELTaxFormWindow2001(Panel1);
    PrintWindow->setObjectName("PrintTaxFormWindow");
    PrintWindow->hide();
  }
  return *PrintWindow;
}

void TfTaxReturnForm::Start(int pageCount, std::string formCode) {
  PageCount = pageCount;
  FormCode = std::move(formCode);
  // The first item has to be selected before page 1 is filled at the end of this method.
  if (ItemCount() > 0) BuildItemList();
  CurrentPage = 1;
  // With signals blocked, setting the range and value shows no page. The direct call below then
  // shows page 1 exactly once, even if the value was 1 already and would have sent no signal.
  const QSignalBlocker quiet(SpinEdit1);
  // A page count of zero still needs a valid range, 1 to 1.
  SpinEdit1->setRange(1, std::max(1, PageCount));
  SpinEdit1->setValue(1);
  SpinEdit1Change();
}

// Until this is called, the event filter leaves key presses on the form window to their ordinary
// handling.
void TfTaxReturnForm::UsePageKeys() {
  PageKeys = true;
}

void TfTaxReturnForm::BuildItemList() {
  if (!cbItemList) {
    auto* tools = static_cast<QBoxLayout*>(Panel1->layout());
    // The tool row ends in a stretch, so count() - 1 places the label, and after it the list, just
    // before that stretch.
    tools->insertWidget(tools->count() - 1, PanelLabel(Panel1, ItemLabel().c_str()));
    cbItemList = new QComboBox(Panel1);
    cbItemList->setObjectName("cbItemList");
    cbItemList->setToolTip(ToQt(ItemHint()));
    cbItemList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    tools->insertWidget(tools->count() - 1, cbItemList);
    // The activated signal comes only from a user's choice, so an index set in code does not
    // select the item a second time.
    connect(cbItemList, &QComboBox::activated, this, &TfTaxReturnForm::cbItemListChange);
  }
  const QSignalBlocker quiet(cbItemList);
  cbItemList->clear();
  for (int i = 0; i < ItemCount(); ++i) cbItemList->addItem(ToQt(ItemName(i)));
  // Stands for no item, and remains when the list turns out empty.
  CurrentItem = -1;
  if (ItemCount() == 0) return;
  cbItemList->setCurrentIndex(0);
  SelectItem(0, true);
  CurrentItem = 0;
}

// SelectItem runs while CurrentItem still holds the index being left. The page is not shown again
// here; that is up to the caller.
void TfTaxReturnForm::ChooseItem(int index) {
  SelectItem(index, true);
  CurrentItem = index;
}

void TfTaxReturnForm::cbItemListChange(int index) {
  if (index < 0 || index >= ItemCount()) return;
  ChooseItem(index);
  ShowFormPage(CurrentPage, *KELTaxFormWindow1);
}

void TfTaxReturnForm::SpinEdit1Change() {
  CurrentPage = SpinEdit1->value();
  ShowFormPage(CurrentPage, *KELTaxFormWindow1);
  vrPrevPage->setEnabled(CurrentPage > 1);
  vrNextPage->setEnabled(CurrentPage < PageCount);
}

void TfTaxReturnForm::ShowPage(int page) {
  // The value's change signal runs SpinEdit1Change. The spin box holds the number within its
  // range, and setting the page already shown sends no signal and so redraws nothing.
  SpinEdit1->setValue(page);
}

void TfTaxReturnForm::vbNextPageClick() {
  if (CurrentPage < PageCount) ShowPage(CurrentPage + 1);
}

void TfTaxReturnForm::vbPrevPageClick() {
  if (CurrentPage > 1) ShowPage(CurrentPage - 1);
}

void TfTaxReturnForm::cbZoomChange() {
  QString item = cbZoom->currentText();
  if (!item.contains('%')) return;
  item.chop(1);
  bool read = false;
  const double x = item.trimmed().toDouble(&read);
  if (!read) return;
  // "150%" gives 150 / 100 / 2 = 0.75 device pixels per image unit.
  KELTaxFormWindow1->SetZoom(x / 100 / 2);
  // Takes the focus back from the zoom box, so the next keys go to the form window.
  if (KELTaxFormWindow1->isEnabled() && KELTaxFormWindow1->isVisible())
    KELTaxFormWindow1->setFocus();
}

// True means the key is used up and does not reach the scroll area. Page Up on the first page and
// Page Down on the last are used up too, though the page stays. Home and End count only with Ctrl.
bool TfTaxReturnForm::KELTaxFormWindow1KeyDown(const QKeyEvent& key) {
  const bool ctrl = key.modifiers() & Qt::ControlModifier;
  if (key.key() == Qt::Key_PageUp) {
    if (CurrentPage >= 2) ShowPage(SpinEdit1->value() - 1);
  } else if (key.key() == Qt::Key_PageDown) {
    if (CurrentPage < PageCount) ShowPage(SpinEdit1->value() + 1);
  } else if (ctrl && key.key() == Qt::Key_End) {
    ShowPage(PageCount);
  } else if (ctrl && key.key() == Qt::Key_Home) {
    ShowPage(1);
  } else {
    return false;
  }
  return true;
}

// Queued: the screen change that shows the page ends before a notice opens.
void TfTaxReturnForm::showEvent(QShowEvent* event) {
  TfEntryForm::showEvent(event);
  QMetaObject::invokeMethod(this, &TfTaxReturnForm::TellMissingFaces, Qt::QueuedConnection);
}

// A machine without the forms' faces hears so once, on a form page that is
// up; a print run keeps it for the next page shown.
void TfTaxReturnForm::TellMissingFaces() {
  // This check must come before MissingNotice, which counts the notice as told once it has
  // returned it.
  if (PrintRunActive || !isVisible()) return;
  if (const QString notice = FormFaces().MissingNotice(); !notice.isEmpty())
    Prompts().Notice(this, notice);
}

// Clicks on the page, its window and its tool panel change nothing.
bool TfTaxReturnForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == KELTaxFormWindow1 && PageKeys && event->type() == QEvent::KeyPress)
    return KELTaxFormWindow1KeyDown(static_cast<QKeyEvent&>(*event));
  if ((watched == KELTaxFormWindow1 || watched == Panel1) &&
      event->type() == QEvent::MouseButtonRelease) {
    event->accept();
    return true;
  }
  return TfEntryForm::eventFilter(watched, event);
}

void TfTaxReturnForm::mouseReleaseEvent(QMouseEvent* event) {
  // Calls QWidget's handler and not TfEntryForm's, so a click released here sets off nothing in
  // the base form.
  QWidget::mouseReleaseEvent(event);
}

void TfTaxReturnForm::LoadPage() {
  ShowFormPage(CurrentPage, *KELTaxFormWindow1);
}

void TfTaxReturnForm::LookupFormLayout() {
  FormLayout = FindForm(Host.FormLayouts(), FormCode);
}

void TfTaxReturnForm::ShowFormPage(int n, TKELTaxFormWindow2001& window) {
  using TFiller = void (TfTaxReturnForm::*)();
  static constexpr TFiller Fillers[] = {
      &TfTaxReturnForm::FillPage1, &TfTaxReturnForm::FillPage2, &TfTaxReturnForm::FillPage3,
      &TfTaxReturnForm::FillPage4, &TfTaxReturnForm::FillPage5, &TfTaxReturnForm::FillPage6,
      &TfTaxReturnForm::FillPage7, &TfTaxReturnForm::FillPage8};
  LookupFormLayout();
  LayoutPage = FormLayout ? FindPage(FormLayout->Pages, n) : nullptr;
  // The window keeps what it showed before. PrintSheets relies on LayoutPage being null here to
  // leave the sheet out.
  if (!LayoutPage) return;
  // The layout's own page number picks the filler, 1 to 8 for entries 0 to 7; a page numbered
  // outside that is shown without being filled.
  if (const int number = LayoutPage->PageNumber; number >= 1 && number <= 8)
    (this->*Fillers[number - 1])();
  window.SetLandscape(LayoutPage->Landscape != 0);
  // The window copies the records, so they are handed over only after the filler has run. The
  // image comes last, as loading it sizes the page and repaints with the new boxes and orientation
  // in place.
  window.SetBoxes(LayoutPage->Records);
  window.LoadPageImage(Host.FormImageFolder() + LayoutPage->ImageFile);
}

std::string TfTaxReturnForm::DocumentFileName() const {
  return std::filesystem::path(Host.Caption()).filename().string();
}

int TfTaxReturnForm::ShowPrintSelection() {
  TDlgPrintSelection& dialog = Host.PrintSelectionDialog();
  // Each opening starts from the current form and fresh presets, whatever was chosen last time.
  // CalcEngine must be set, as it is dereferenced here.
  dialog.PrintCurrentForm = true;
  dialog.Flags = PrintPresets(Doc, *CalcEngine);
  return Prompts().Exec(dialog);
}

bool TfTaxReturnForm::ChooseTarget(TPrintSession& session, bool withRange, int& from, int& to) {
  // The full range is set first, since only the range dialog at the end can narrow it. A recording
  // session goes ahead without a dialog, and without a printer the user chooses a target with a
  // PDF name suggested. False ends the command.
  from = 1;
  to = PageCount;
  if (session.Recording()) return true;
  if (!TPrintSession::PrinterAvailable()) {
    // The suggested file lies beside the document and keeps its extension in the name:
    // "return.tax" with form SA100 gives "return.tax-SA100.pdf".
    const std::filesystem::path document(Host.Caption());
    return ChoosePrintTarget(Prompts(), this, session,
                             PathToQt(document.parent_path().string()),
                             PathToQt(document.filename().string() + "-" + FormCode + ".pdf"));
  }
  return ChoosePrintRange(Prompts(), this, session, PageCount, withRange, from, to);
}

// One file or print dialog for the whole command; the session's run ends
// with it.
void TfTaxReturnForm::PrintPage() {
  if (ShowPrintSelection() != QDialog::Accepted) return;
  const TPrintRun run;
  TPrintSession& session = Host.PrintSession();
  const bool current = Host.PrintSelectionDialog().PrintCurrentForm;
  int from = 1;
  int to = PageCount;
  if (!ChooseTarget(session, current, from, to)) return;
  if (current)
    PrintPages(from, to);
  else
    PrintSelection();
  session.EndRun();
}

// Each ticked form prints from a hidden facsimile of its own, made afresh.
void TfTaxReturnForm::PrintSelection() {
  // A copy, so a change to the dialog's flags while events are processed does not alter which
  // forms print.
  const TPrintFlags flags = Host.PrintSelectionDialog().Flags;
  for (std::size_t i = 0; i < PrintOrder.size(); ++i) {
    if (!flags[i]) continue;
    std::unique_ptr<TfEntryForm> page = Host.CreatePage(PrintOrder[i].ScreenId, this);
    // A ticked form whose page is no facsimile is passed over. The page is owned by this round of
    // the loop and destroyed at its end, before the next one is made.
    if (auto* form = dynamic_cast<TfTaxReturnForm*>(page.get())) {
      form->hide();
      form->PrintAllPages();
    }
  }
}

void TfTaxReturnForm::PrintPages(int from, int to) {
  std::vector<TPrintSheet> sheets;
  // The meter is measured against the last page, not the number of pages: printing 3 to 4 shows 75
  // and then 100.
  for (int n = from; n <= to; ++n) sheets.push_back({n, 0, PrintMeter(n, to), {}});
  PrintSheets(sheets);
}

void TfTaxReturnForm::PrintSheets(const std::vector<TPrintSheet>& sheets, TRunTitle title) {
  // Each form of a selection prints through here, so a pending exit also stops the forms still to
  // come.
  if (PrintExitPending) return;
  const TPrintRun run;
  QApplication::processEvents();
  const std::string name = FormCode + " - " + DocumentFileName();
  auto* dialog = new TDlgPrintProgress(this);
  PrintProgressDialog = dialog;
  dialog->SetTitle(ToQt(name));
  dialog->SetMeter(0);
  dialog->show();
  dialog->update();
  QApplication::processEvents();

  const int kept = CurrentPage;
  // A cancel left over from before must not stop this run at its first sheet.
  PrintCancelled = false;
  TPrintSession& session = Host.PrintSession();
  for (const TPrintSheet& sheet : sheets) {
    const QString sheetTitle =
        ToQt(PrintTitle(FormCode, DocumentFileName(), sheet.Page, sheet.Copy));
    if (title == TRunTitle::Sheet) dialog->SetTitle(sheetTitle);
    if (sheet.Prepare) sheet.Prepare();
    ShowFormPage(sheet.Page, PrintTaxFormWindow());
    // A page without a layout prints nothing, not the page before it again.
    const bool laidOut = LayoutPage != nullptr;
    dialog->SetMeter(sheet.Meter);
    dialog->update();
    // Handlers run from here may show another page and change LayoutPage; laidOut, read earlier,
    // keeps the answer for this sheet.
    QApplication::processEvents();
    if (laidOut) PrintTaxFormWindow().PrintFormPage(session, sheetTitle);
    QApplication::processEvents();
    // Looked at once per sheet, after PrintFormPage has ended that sheet's document, so a cancel
    // leaves out the sheets that follow.
    if (PrintCancelled || PrintExitPending) {
      session.AbortDocument();
      break;
    }
  }
  PrintCancelled = false;
  CurrentPage = kept;
  dialog->close();
  delete dialog;
}

void TfTaxReturnForm::PrintAllPages() {
  // A form without items prints its pages once. Otherwise each item prints all of them in a run of
  // its own: three items on a two-page form make three runs of two sheets.
  if (ItemCount() == 0) return PrintPages(1, PageCount);
  const int kept = CurrentItem;
  for (int i = 0; i < ItemCount(); ++i) {
    SelectItem(i, false);
    CurrentItem = i;
    PrintPages(1, PageCount);
  }
  // Selects the item chosen before printing again, so the next page shown is filled for it and not
  // for the last one printed.
  SelectItem(kept, false);
  CurrentItem = kept;
}
