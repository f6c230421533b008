#include "TGridPart.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

TGridPart::TGridPart(TfEntryForm& page, const char* name, std::vector<TGridColumn> columns,
                     int rowLimit)
    : Rows(std::move(columns), rowLimit), Page(page), RowLimit(rowLimit) {
  Grid = new TTableGrid(Rows, PageDateEpoch, &page);
  Grid->setObjectName(name);
  // Headings wider than their column take more lines; the heading row grows
  // to show them.
  QHeaderView* header = Grid->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
  int width = 2;
  int headingHeight = header->sizeHint().height();
  for (int c = 0; c < Rows.ColumnCount(); ++c) {
    const TGridColumn& column = Rows.Column(c);
    width += column.Width;
    const QRect heading = header->fontMetrics().boundingRect(
        QRect(0, 0, column.Width - 8, 0), Qt::TextWordWrap, QString::fromUtf8(column.Heading));
    headingHeight = std::max(headingHeight, heading.height() + 8);
  }
  header->setFixedHeight(headingHeight);
  Grid->setFixedWidth(width + Grid->verticalScrollBar()->sizeHint().width());
  Grid->setFixedHeight(headingHeight + Grid->verticalHeader()->defaultSectionSize() * ShownRows + 4);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page.AddWide(Grid);
  page.UseControlsMenu(Grid);
  Grid->viewport()->installEventFilter(&page); // a click into a cell marks the document
  QObject::connect(Grid, &TTableGrid::CellEdited, &page, &TfEntryForm::DoChange);
}

void AddGridCaption(TfEntryForm& page, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), &page);
  label->setStyleSheet("font-weight: bold");
  page.AddWide(label);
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
