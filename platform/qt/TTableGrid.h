// The typed table grid of grid pages and mini-calculators: a view over a
// fixed TGridRows array held by its owner. The current cell is always being
// edited; Tab and Enter move like the arrow keys, from the last column on to
// the next row's first and back. A number or date cell holding a text it
// refuses is not left: the cursor stays on it with its text and mark until
// the text is put right or Esc puts the cell's value back.
#pragma once

#include "DateText.h"
#include "NumberRule.h"
#include "TGridRows.h"

#include <QPointer>
#include <QTableView>

class TCellDelegate;
class TGridModel;

class TTableGrid : public QTableView {
  Q_OBJECT
public:
  // The epoch says whose grid it is: a mini-calculator's (MiniCalcDateEpoch)
  // also stops its 32-bit integers at nine digits.
  explicit TTableGrid(TGridRows& rows, int dateEpoch = PageDateEpoch, QWidget* parent = nullptr);

  TGridRows& Rows() { return GridRows; }
  int DateEpoch() const { return Epoch; }
  const TNumberRule& IntegerRule() const { return Integers; }
  // Shows the rows afresh after code has changed them: the rows of the item
  // given (a cell's refused text stays only with the same item's).
  void Reload(const void* item = nullptr);
  // The cell being typed reaches the rows.
  void EndEditing();
  // The same move a key makes, for the current cell.
  void Move(TCellMove move);
  // The editor of the cell being typed into; none between cells.
  QWidget* CellEditor() const { return Editor; }

signals:
  // Every keystroke and tick of the user's that changes a value, at once.
  void CellEdited();

protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  friend class TCellDelegate;

  // The cell being typed holds a text it refuses: it is marked, and true.
  bool HoldsRefusal();

  TGridRows& GridRows;
  int Epoch;
  TNumberRule Integers;
  TGridModel* Model = nullptr;
  QPointer<QWidget> Editor;  // of the cell being edited
  QPersistentModelIndex EditorCell;
  const void* Item = nullptr;  // whose rows are shown
};
