/*
 * Stores a grid's cells as a text and a number each, and works out which rows count as filled and
 * where the cursor goes next. The columns given at construction set each cell's blank number and
 * text limit, and every row holds one cell for each of them. Row tests and cursor moves only read
 * the store.
 */
#include "TGridRows.h"

#include "platform/core/DateTime.h"
#include "platform/core/Strings.h"

TGridRows::TGridRows(std::vector<TGridColumn> columns, int rowCount) : Columns(std::move(columns)) {
  SetRowCount(rowCount);
}

void TGridRows::SetRowCount(int rows) {
  // Rows already there keep their contents. Going from 3 to 5 blanks rows 3 and 4 only; going down
  // drops rows from the end and the loop does nothing.
  const std::size_t before = Cells.size();
  Cells.resize(std::size_t(rows), std::vector<TCell>(Columns.size()));
  for (std::size_t r = before; r < Cells.size(); ++r)
    for (std::size_t c = 0; c < Columns.size(); ++c) Cells[r][c].Number = Columns[c].Blank;
}

TGridRows::TCell& TGridRows::At(int row, int column) {
  // A position outside the grid throws; a negative index turns into a huge one in the cast and is
  // caught the same way.
  return Cells.at(std::size_t(row)).at(std::size_t(column));
}

const TGridRows::TCell& TGridRows::At(int row, int column) const {
  return Cells.at(std::size_t(row)).at(std::size_t(column));
}

void TGridRows::SetText(int row, int column, std::string text) {
  const int limit = Column(column).MaxLength;
  if (limit > 0 && int(text.size()) > limit) text.resize(std::size_t(limit));
  At(row, column).Text = std::move(text);
}

void TGridRows::Clear() {
  for (auto& row : Cells)
    for (std::size_t c = 0; c < Columns.size(); ++c) row[c] = {{}, Columns[c].Blank};
}

bool TGridRows::Keeps(int row, const TKeepRow& test) const {
  const int column = test.Column;
  // This is read before the test is chosen, so Column must be a real column even for FirstColumn,
  // which otherwise ignores it.
  const bool hasText = !Trim(Text(row, column)).empty();
  switch (test.Test) {
  case TKeepRow::FirstColumn:
    if (Column(0).Kind == TCellKind::Text || Column(0).Kind == TCellKind::Date)
      return !Trim(Text(row, 0)).empty();
    return Number(row, 0) > 0;
  case TKeepRow::Text:
    return hasText;
  case TKeepRow::AboveZero:
    return Number(row, column) > 0;
  case TKeepRow::NotZero:
    return Number(row, column) != 0;
  case TKeepRow::TextWithDate: {
    TDate date{};
    return hasText && TryStrToDate(Text(row, test.DateColumn), date);
  }
  }
  return false;
}

namespace {

// The result may lie outside the grid, and the caller has to check it. With four columns, Right
// from row 0, column 3 gives row 1, column 0.
TCellPos Step(const TGridRows& rows, TCellPos at, TCellMove move) {
  const int lastColumn = rows.ColumnCount() - 1;
  switch (move) {
  case TCellMove::Left:
    if (at.Column > 0) return {at.Row, at.Column - 1};
    return {at.Row - 1, lastColumn};
  case TCellMove::Right:
    if (at.Column < lastColumn) return {at.Row, at.Column + 1};
    return {at.Row + 1, 0};
  case TCellMove::Up:
    return {at.Row - 1, at.Column};
  case TCellMove::Down:
    return {at.Row + 1, at.Column};
  }
  return at;
}

bool Inside(const TGridRows& rows, TCellPos at) {
  return at.Row >= 0 && at.Row < rows.RowCount() && at.Column >= 0 &&
         at.Column < rows.ColumnCount();
}

} // namespace

TCellPos MoveCell(const TGridRows& rows, TCellPos at, TCellMove move) {
  TCellPos next = Step(rows, at, move);
  // Up and down keep the column even when it is locked: the row is what moves.
  const bool passLocked = move == TCellMove::Left || move == TCellMove::Right;
  // If column 1 is locked, Right from column 0 lands on column 2. When only locked cells remain
  // that way, the walk runs off the grid and the cursor stays where it was.
  while (passLocked && Inside(rows, next) && rows.Column(next.Column).Locked)
    next = Step(rows, next, move);
  return Inside(rows, next) ? next : at;
}
