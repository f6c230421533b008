#include "TGridPart.h"

#include <QHeaderView>
#include <QScrollBar>

TGridPart::TGridPart(TfEntryForm& page, const char* name, std::vector<TGridColumn> columns,
                     int rowLimit)
    : Rows(std::move(columns), rowLimit), Page(page), RowLimit(rowLimit) {
  Grid = new TTableGrid(Rows, PageDateEpoch, &page);
  Grid->setObjectName(name);
  int width = 2;
  for (int c = 0; c < Rows.ColumnCount(); ++c) width += Rows.Column(c).Width;
  Grid->setFixedWidth(width + Grid->verticalScrollBar()->sizeHint().width());
  Grid->setFixedHeight(Grid->horizontalHeader()->sizeHint().height() +
                       Grid->verticalHeader()->defaultSectionSize() * ShownRows + 4);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page.AddWide(Grid);
  page.UseControlsMenu(Grid);
  Grid->viewport()->installEventFilter(&page); // a click into a cell marks the document
  QObject::connect(Grid, &TTableGrid::CellEdited, &page, &TfEntryForm::DoChange);
}

void TGridPart::ShowEveryRow() {
  const int section = Grid->verticalHeader()->defaultSectionSize();
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setFixedWidth(Grid->maximumWidth() - Grid->verticalScrollBar()->sizeHint().width());
  Grid->setFixedHeight(Grid->maximumHeight() + section * (Rows.RowCount() - ShownRows));
}

bool TGridPart::IsCellKind(TKind kind) {
  switch (kind) {
  case TKind::Text:
  case TKind::Money:
  case TKind::Integer:
  case TKind::SmallInteger:
  case TKind::TinyInteger:
  case TKind::Date:
  case TKind::Flag:
    return true;
  default:
    return false;
  }
}

TCellKind TGridPart::CellKind(TKind kind, bool isSigned) {
  switch (kind) {
  case TKind::Money:
    return isSigned ? TCellKind::SignedMoney : TCellKind::Money;
  case TKind::TinyInteger:
    return TCellKind::TinyInteger;
  case TKind::Integer:
    return TCellKind::Integer;
  case TKind::SmallInteger:
    return TCellKind::SmallInteger;
  case TKind::Date:
    return TCellKind::Date;
  case TKind::Flag:
    return TCellKind::Check;
  default:
    return TCellKind::Text;
  }
}

TKind TGridPart::KindOf(TCellKind cell) {
  switch (cell) {
  case TCellKind::Money:
  case TCellKind::SignedMoney:
    return TKind::Money;
  case TCellKind::Integer:
    return TKind::Integer;
  case TCellKind::SmallInteger:
    return TKind::SmallInteger;
  case TCellKind::TinyInteger:
    return TKind::TinyInteger;
  case TCellKind::Date:
    return TKind::Date;
  case TCellKind::Check:
    return TKind::Flag;
  case TCellKind::Text:
    break;
  }
  return TKind::Text;
}
