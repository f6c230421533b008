#include "TfListTotaller.h"

#include "shell/Style.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"
#include "shell/TfEntryForm.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TTableGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int BodyMargin = 8;   // around the grid
constexpr int FrameMargin = 1;  // around the title, body and button bar
constexpr int TitleInset = 6;   // each side of the title's text: bevel, gap and shadow

}  // namespace

TfListTotaller::TfListTotaller(TfEntryForm& page, const TTotaller& totaller)
    : TfMiniCalcBase(page, ToQt(totaller.Title), totaller.HelpContext),
      Config(totaller),
      Rows(totaller.List.Columns(), std::max(totaller.Rows, totaller.List.OwnCount(page.Doc))),
      Totals(totaller.Totals.size(), 0.0) {
  setObjectName(totaller.ClassName);
  QFont titleFont = TitleBar()->font();
  titleFont.setPixelSize(totaller.TitlePixels);
  TitleBar()->setFont(titleFont);
  QPalette titleColours = TitleBar()->palette();
  titleColours.setColor(QPalette::Window, Colour(TitleBarColour));
  TitleBar()->setPalette(titleColours);

  Config.List.Load(Doc, Rows);
  Grid = new TTableGrid(Rows, MiniCalcDateEpoch, Body());
  Grid->setObjectName(totaller.GridName);
  StyleGrid(*Grid);
  WatchGrid(*Grid);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(BodyMargin, BodyMargin, BodyMargin, BodyMargin);
  layout->addWidget(Grid);

  AddDialogButtons([this] { vbPrintClick(); });
  FitHeadingsAndTitle();
}

TfListTotaller::~TfListTotaller() {
  delete Grid;
}

// The widths of the configuration are the least a column takes: a heading
// wider than its column widens it, and the dialog widens to show every column
// and the whole title.
void TfListTotaller::FitHeadingsAndTitle() {
  QHeaderView& headings = *Grid->horizontalHeader();
  int columns = 0;
  for (int c = 0; c < headings.count(); ++c) {
    Grid->setColumnWidth(c, std::max(Grid->columnWidth(c), headings.sectionSizeHint(c)));
    columns += Grid->columnWidth(c);
  }
  const int grid = columns + Grid->verticalScrollBar()->sizeHint().width() +
                   2 * Grid->frameWidth() + 2 * BodyMargin;
  const int title =
      TitleBar()->fontMetrics().horizontalAdvance(TitleBar()->Caption()) + 2 * TitleInset;
  resize(std::max({width(), grid + 2 * FrameMargin, title + 2 * FrameMargin}), height());
}

void TfListTotaller::vbPrintClick() {
  ShowTableReport(*Grid, 0, Config.Title);
}

// The list is rebuilt from the kept rows, then the totals are summed over
// what the list now holds.
bool TfListTotaller::Accept() {
  Grid->EndEditing();
  Config.List.Rebuild(Doc, Rows);
  for (std::size_t i = 0; i < Config.Totals.size(); ++i)
    Totals[i] = Config.List.Sum(Doc, Config.Totals[i].Column);
  return true;
}

const TTotaller& FindTotaller(std::string_view className) {
  for (const TTotaller& totaller : Totallers())
    if (totaller.ClassName == className) return totaller;
  throw std::logic_error("no list totaller " + std::string(className));
}

// The page's fields are found first: a page without them is a fault in the
// program, and the list must not change for it.
bool RunTotaller(TfEntryForm& page, std::string_view className) {
  const TTotaller& totaller = FindTotaller(className);
  std::vector<TBoundControl*> fields;
  for (const TTotal& total : totaller.Totals) {
    fields.push_back(page.Control(total.Control));
    if (!fields.back())
      throw std::logic_error(std::string(totaller.ClassName) + ": the page has no field " +
                             total.Control);
  }
  TfListTotaller dialog(page, totaller);
  if (!page.RunMiniCalc(dialog)) return false;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetNumber(dialog.Totals[i]);
  return true;
}
