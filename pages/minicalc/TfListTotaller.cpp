#include "TfListTotaller.h"

#include "shell/Style.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"
#include "shell/TfEntryForm.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TTableGrid.h"

#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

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
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(Grid);

  AddDialogButtons([this] { vbPrintClick(); });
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
