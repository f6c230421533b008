#include "TTableGrid.h"

#include "QtText.h"
#include "TDateField.h"
#include "TNumericField.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

bool IsNumeric(TCellKind kind) {
  return kind == TCellKind::Money || kind == TCellKind::SignedMoney || kind == TCellKind::Integer ||
         kind == TCellKind::SmallInteger || kind == TCellKind::TinyInteger;
}

// Integer cells take the grid's own 32-bit rule: mini-calculators stop
// sooner than pages.
const TNumberRule& RuleOf(TCellKind kind, const TNumberRule& integerRule) {
  switch (kind) {
  case TCellKind::Integer:
    return integerRule;
  case TCellKind::SmallInteger:
    return SmallIntegerRule;
  case TCellKind::TinyInteger:
    return TinyIntegerRule;
  case TCellKind::SignedMoney:
    return SignedMoneyRule;
  default:
    return MoneyRule;
  }
}

}  // namespace

class TGridModel : public QAbstractTableModel {
public:
  TGridModel(TGridRows& rows, const TNumberRule& integerRule, QObject* parent)
      : QAbstractTableModel(parent), Rows(rows), IntegerRule(integerRule) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : Rows.RowCount();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : Rows.ColumnCount();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const TGridColumn& column = Rows.Column(index.column());
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (column.Kind == TCellKind::Check) return {};
      if (role == Qt::DisplayRole && column.ShownWith >= 0 && Rows.Text(r, column.ShownWith).empty())
        return QString();
      if (IsNumeric(column.Kind)) {
        const double value = Rows.Number(r, c);
        if (role == Qt::EditRole) return value;
        return ToQt(NumberText(value, RuleOf(column.Kind, IntegerRule)));
      }
      return ToQt(Rows.Text(r, c));
    case Qt::CheckStateRole:
      if (column.Kind != TCellKind::Check) return {};
      return Rows.Number(r, c) == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      return IsNumeric(column.Kind) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                    : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
    }
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid()) return false;
    const TGridColumn& column = Rows.Column(index.column());
    if (column.Locked) return false;
    const int r = index.row(), c = index.column();
    if (role == Qt::CheckStateRole && column.Kind == TCellKind::Check) {
      Rows.SetNumber(r, c, value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0);
    } else if (role == Qt::EditRole && IsNumeric(column.Kind)) {
      Rows.SetNumber(r, c, value.toDouble());
    } else if (role == Qt::EditRole && column.Kind != TCellKind::Check) {
      Rows.SetText(r, c, FromQt(value.toString()));
    } else {
      return false;
    }
    emit dataChanged(index, index, {role});
    return true;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QString::fromUtf8(Rows.Column(section).Heading);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    const TGridColumn& column = Rows.Column(index.column());
    if (column.Locked) return Qt::ItemIsEnabled;
    if (column.Kind == TCellKind::Check)
      return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }

  void Reset() {
    beginResetModel();
    endResetModel();
  }

private:
  TGridRows& Rows;
  const TNumberRule& IntegerRule;
};

class TCellDelegate : public QStyledItemDelegate {
public:
  explicit TCellDelegate(TTableGrid& grid) : QStyledItemDelegate(&grid), Grid(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    const TGridColumn& column = Grid.Rows().Column(index.column());
    QLineEdit* editor = nullptr;
    if (IsNumeric(column.Kind)) {
      editor = new TNumericField(RuleOf(column.Kind, Grid.IntegerRule()), parent);
    } else if (column.Kind == TCellKind::Date) {
      editor = new TDateField(Grid.DateEpoch(), parent);
    } else {
      editor = new QLineEdit(parent);
      const int typed = column.EditLength > 0 ? column.EditLength : column.MaxLength;
      if (typed > 0) editor->setMaxLength(typed);
    }
    editor->setFrame(false);
    // A date or number cell's refused text leaves the rows as they were, here
    // and below; so does a text of the value the cell holds.
    if (auto* entry = qobject_cast<TEntryField*>(editor)) {
      entry->SetBoxName(QString("%1, row %2")
                            .arg(QString::fromUtf8(column.Heading))
                            .arg(index.row() + 1));
      connect(entry, &TEntryField::Edited, &Grid, [this, entry] {
        if (entry->IsChanged()) emit Grid.CellEdited();
      });
    } else {
      connect(editor, &QLineEdit::textEdited, &Grid, &TTableGrid::CellEdited);
    }
    Grid.Editor = editor;
    Grid.EditorCell = index;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const TGridRows& rows = Grid.Rows();
    const int r = index.row(), c = index.column();
    if (auto* number = qobject_cast<TNumericField*>(editor))
      number->SetValue(rows.Number(r, c));
    else if (auto* picture = qobject_cast<TPictureField*>(editor))
      picture->SetText(rows.Text(r, c));
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(ToQt(rows.Text(r, c)));
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* entry = qobject_cast<TEntryField*>(editor); entry && !entry->IsAccepted()) return;
    if (auto* number = qobject_cast<TNumericField*>(editor))
      model->setData(index, number->Value(), Qt::EditRole);
    else if (auto* picture = qobject_cast<TPictureField*>(editor))
      model->setData(index, ToQt(picture->Text()), Qt::EditRole);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      model->setData(index, line->text(), Qt::EditRole);
  }

private:
  TTableGrid& Grid;
};

TTableGrid::TTableGrid(TGridRows& rows, int dateEpoch, QWidget* parent)
    : QTableView(parent),
      GridRows(rows),
      Epoch(dateEpoch),
      Integers(dateEpoch == MiniCalcDateEpoch ? MiniCalcIntegerRule : ::IntegerRule),
      Model(new TGridModel(rows, Integers, this)) {
  // Hidden before the rows come: a row heading in sight is measured for
  // every row the model brings.
  verticalHeader()->hide();
  setModel(Model);
  setItemDelegate(new TCellDelegate(*this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::AllEditTriggers);  // the cell the cursor reaches opens
  setTabKeyNavigation(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < rows.ColumnCount(); ++c) setColumnWidth(c, rows.Column(c).Width);
  connect(Model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles.contains(Qt::CheckStateRole)) emit CellEdited();
          });
}

// A cell's refused text is the rows' own, as a field's is its item's
// (TEntryField::SetItem): the same rows shown afresh keep it in the cell,
// still being typed and marked; another item's rows discard it.
void TTableGrid::Reload(const void* item) {
  auto* refused = qobject_cast<TEntryField*>(Editor.data());
  const bool keep = refused && !refused->IsAccepted() && item == Item;
  const QString typed = keep ? refused->text() : QString();
  const QModelIndex current = keep ? QModelIndex(EditorCell) : currentIndex();
  const int row = current.row(), column = current.column();
  Item = item;
  Editor = nullptr;
  Model->Reset();
  if (!current.isValid()) return;
  setCurrentIndex(Model->index(row, column));
  if (auto* cell = qobject_cast<TEntryField*>(Editor.data()); keep && cell) {
    cell->setText(typed);
    cell->ShowRefusal();
  }
}

void TTableGrid::EndEditing() {
  if (Editor) commitData(Editor);
}

bool TTableGrid::HoldsRefusal() {
  auto* entry = qobject_cast<TEntryField*>(Editor.data());
  if (!entry || entry->IsAccepted()) return false;
  entry->ShowRefusal();
  return true;
}

void TTableGrid::Move(TCellMove move) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  const TCellPos next = MoveCell(GridRows, {current.row(), current.column()}, move);
  setCurrentIndex(Model->index(next.Row, next.Column));
}

QModelIndex TTableGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return QTableView::moveCursor(action, modifiers);
  const TCellPos at{current.row(), current.column()};
  auto to = [&](TCellMove move) {
    const TCellPos next = MoveCell(GridRows, at, move);
    return Model->index(next.Row, next.Column);
  };
  switch (action) {
  case MoveNext:
  case MoveRight:
    return to(TCellMove::Right);
  case MovePrevious:
  case MoveLeft:
    return to(TCellMove::Left);
  case MoveUp:
    return to(TCellMove::Up);
  case MoveDown:
    return to(TCellMove::Down);
  default:
    return QTableView::moveCursor(action, modifiers);
  }
}

// Enter leaves a cell as Tab does. A move to another row closes the editor
// with the same hint, once the cursor is already on its new cell. Only Esc
// closes a cell holding a refused text: it puts the cell's value back.
void TTableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor == Editor && hint != QAbstractItemDelegate::RevertModelCache && HoldsRefusal())
    return;
  // Its mark goes now, not with the editor once events run: whoever shows
  // the reason hears of it.
  if (auto* entry = qobject_cast<TEntryField*>(editor);
      entry && hint == QAbstractItemDelegate::RevertModelCache)
    entry->Discard();
  const bool enter = hint == QAbstractItemDelegate::SubmitModelCache && editor == Editor &&
                     currentIndex() == EditorCell;
  QTableView::closeEditor(editor, hint);
  if (editor == Editor) Editor = nullptr;  // gone once events run
  if (enter) Move(TCellMove::Right);
}

// However the cursor was sent on, it comes back to a cell holding a refused
// text, whose editor is still open.
void TTableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (Editor && current != QModelIndex(EditorCell) && HoldsRefusal()) {
    selectionModel()->setCurrentIndex(EditorCell, QItemSelectionModel::NoUpdate);
    return;
  }
  QTableView::currentChanged(current, previous);
}

// A click on another cell does not leave one holding a refused text.
void TTableGrid::mousePressEvent(QMouseEvent* event) {
  if (Editor && indexAt(event->position().toPoint()) != QModelIndex(EditorCell) &&
      HoldsRefusal()) {
    Editor->setFocus(Qt::MouseFocusReason);
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void TTableGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Move(TCellMove::Right);
    return;
  }
  QTableView::keyPressEvent(event);
}
