// The typed table grid: its rows, the way the cursor moves, and typing.
#include "QtApplication.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

std::vector<TGridColumn> Columns(bool lockMiddle = false) {
  return {{"Name", TCellKind::Text, 120, 5},
          {"Amount", TCellKind::Money, 80, 0, lockMiddle},
          {"Paid", TCellKind::Check, 40}};
}

class TableGrid : public QtTest {
protected:
  static void TypeOver(TTableGrid& grid, const char* text) {
    auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
  }
};

}  // namespace

TEST(GridRows, TheCursorWrapsBetweenRowsAndStopsAtTheEnds) {
  const TGridRows rows(Columns(), 3);
  const TGridRows locked(Columns(true), 3);
  const struct {
    const TGridRows& Rows;
    TCellPos At;
    TCellMove Move;
    TCellPos To;
  } cases[] = {
      {rows, {0, 0}, TCellMove::Right, {0, 1}},  {rows, {0, 2}, TCellMove::Right, {1, 0}},
      {rows, {1, 0}, TCellMove::Left, {0, 2}},   {rows, {0, 0}, TCellMove::Left, {0, 0}},
      {rows, {2, 2}, TCellMove::Right, {2, 2}},  {rows, {2, 1}, TCellMove::Down, {2, 1}},
      {rows, {1, 1}, TCellMove::Up, {0, 1}},     {locked, {0, 0}, TCellMove::Right, {0, 2}},
      {locked, {1, 2}, TCellMove::Left, {1, 0}}, {locked, {1, 1}, TCellMove::Down, {2, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MoveCell(c.Rows, c.At, c.Move), c.To) << c.At.Row << "," << c.At.Column;
}

TEST(GridRows, ARowIsKeptForATextOrAnAmountAboveZeroInItsFirstColumn) {
  TGridRows texts(Columns(), 3);
  texts.SetText(0, 0, "Acme");
  texts.SetText(1, 0, "  ");
  texts.SetNumber(2, 1, 5);
  EXPECT_TRUE(texts.Filled(0));
  EXPECT_FALSE(texts.Filled(1));
  EXPECT_FALSE(texts.Filled(2));

  TGridRows amounts({{"Amount", TCellKind::Money, 80}, {"Name", TCellKind::Text, 80}}, 3);
  amounts.SetNumber(0, 0, 0.01);
  amounts.SetNumber(1, 0, -5);
  amounts.SetText(2, 1, "text");
  EXPECT_TRUE(amounts.Filled(0));
  EXPECT_FALSE(amounts.Filled(1));
  EXPECT_FALSE(amounts.Filled(2));
}

TEST(GridRows, ATextCellKeepsItsLengthAndClearingEmptiesEveryCell) {
  TGridRows rows(Columns(), 2);
  rows.SetText(0, 0, "Longer than five");
  EXPECT_EQ(rows.Text(0, 0), "Longe");
  rows.SetNumber(1, 1, 3);
  rows.Clear();
  EXPECT_EQ(rows.Text(0, 0), "");
  EXPECT_EQ(rows.Number(1, 1), 0);
}

TEST_F(TableGrid, TypingGoesToTheRowsAndTabWrapsToTheNextRow) {
  TGridRows rows(Columns(), 3);
  TTableGrid grid(rows);
  QSignalSpy edits(&grid, &TTableGrid::CellEdited);
  grid.resize(300, 200);
  grid.show();
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(0, 1));
  auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);  // always editing
  QTest::keyClicks(editor, "-12.5");
  EXPECT_EQ(edits.count(), 0);  // no minus in an amount: refused, not dropped
  editor->selectAll();
  QTest::keyClicks(editor, "12.5");
  EXPECT_GE(edits.count(), 1);
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(rows.Number(0, 1), 12.5);
  EXPECT_EQ(grid.currentIndex().column(), 2);

  grid.Move(TCellMove::Right);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  EXPECT_EQ(grid.currentIndex().column(), 0);
  editor = qobject_cast<QLineEdit*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "Acme");
  QTest::keyClick(editor, Qt::Key_Return);  // Enter moves on as Tab does
  EXPECT_EQ(rows.Text(1, 0), "Acme");
  EXPECT_EQ(grid.currentIndex().column(), 1);
}

// A refused text stays in its cell, marked, whichever way the user tries
// to leave; Esc puts the cell's value back.
TEST_F(TableGrid, ACellHoldingARefusedTextIsNotLeftAndEscPutsItsValueBack) {
  TGridRows rows(Columns(), 3);
  rows.SetNumber(0, 1, 75);
  TTableGrid grid(rows);
  QSignalSpy edits(&grid, &TTableGrid::CellEdited);
  grid.resize(300, 200);
  grid.show();
  grid.setFocus();
  const QModelIndex cell = grid.model()->index(0, 1);
  grid.setCurrentIndex(cell);
  auto* editor = qobject_cast<TEntryField*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->BoxName(), "Amount, row 1");
  editor->selectAll();
  QTest::keyClicks(editor, "1,00");
  const std::function<void()> leavings[] = {
      [&] { QTest::keyClick(editor, Qt::Key_Tab); },
      [&] { QTest::keyClick(editor, Qt::Key_Return); },
      [&] { grid.Move(TCellMove::Down); },
      [&] {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(1, 0)).center());
      },
  };
  for (std::size_t i = 0; i < std::size(leavings); ++i) {
    leavings[i]();
    EXPECT_EQ(grid.currentIndex(), cell) << "leaving " << i;
    EXPECT_EQ(grid.CellEditor(), editor) << "leaving " << i;
    EXPECT_EQ(editor->text(), "1,00");
    EXPECT_TRUE(editor->IsMarked());
  }
  EXPECT_EQ(rows.Number(0, 1), 75);

  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(rows.Number(0, 1), 75);
  grid.setCurrentIndex(grid.model()->index(1, 1));
  editor = qobject_cast<TEntryField*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "1,000");
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(rows.Number(1, 1), 1000);
  EXPECT_GE(edits.count(), 1);
}

// The rows shown afresh keep a cell's refused text when they are the same
// item's, and the cell is still being typed; another item's rows discard it.
// Esc takes the mark away at once, not once the editor is gone.
TEST_F(TableGrid, AReloadKeepsARefusedCellOnItsOwnItemOnly) {
  TGridRows rows(Columns(), 3);
  const int acme = 0, beta = 0;
  TTableGrid grid(rows);
  grid.resize(300, 200);
  grid.show();
  grid.setFocus();
  grid.Reload(&acme);
  const QModelIndex cell = grid.model()->index(1, 1);
  grid.setCurrentIndex(cell);
  TypeOver(grid, "1,00");
  rows.SetNumber(1, 1, 80);
  grid.Reload(&acme);
  auto* editor = qobject_cast<TEntryField*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(grid.currentIndex(), cell);
  EXPECT_EQ(editor->text(), "1,00");
  EXPECT_TRUE(editor->IsMarked());
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(grid.currentIndex(), cell);

  QSignalSpy marks(&EntryMarks(), &TEntryMarks::Changed);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_FALSE(editor->IsMarked());
  EXPECT_GE(marks.count(), 1);
  rows.SetNumber(0, 1, 90);
  grid.setCurrentIndex(grid.model()->index(0, 1));
  TypeOver(grid, "1,00");
  grid.Reload(&beta);
  editor = qobject_cast<TEntryField*>(grid.CellEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "90.00");
  EXPECT_FALSE(editor->IsMarked());
}

// Leaving a cell being edited for another row goes to that row's cell and
// no further.
TEST_F(TableGrid, MovingToAnotherRowKeepsToTheCellMovedTo) {
  TGridRows rows(Columns(), 3);
  TTableGrid grid(rows);
  grid.show();
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(0, 1));
  grid.Move(TCellMove::Down);
  EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1));
  grid.setCurrentIndex(grid.model()->index(1, 0));
  grid.Move(TCellMove::Left);
  EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 2));
}

TEST_F(TableGrid, ACheckCellTicksAndReportsIt) {
  TGridRows rows(Columns(), 2);
  TTableGrid grid(rows);
  QSignalSpy edits(&grid, &TTableGrid::CellEdited);
  grid.model()->setData(grid.model()->index(0, 2), Qt::Checked, Qt::CheckStateRole);
  EXPECT_EQ(rows.Number(0, 2), 1);
  EXPECT_EQ(edits.count(), 1);
}

// Pages take 32-bit integers to ten digits, mini-calculators to nine; 8-bit
// cells stop at 127 in both.
TEST_F(TableGrid, IntegerCellsTakeTheRuleOfTheirGridsOwner) {
  const struct {
    int Epoch;
    TCellKind Kind;
    double Max;
  } cases[] = {
      {PageDateEpoch, TCellKind::Integer, 2147483647},
      {MiniCalcDateEpoch, TCellKind::Integer, 999999999},
      {PageDateEpoch, TCellKind::TinyInteger, 127},
      {MiniCalcDateEpoch, TCellKind::TinyInteger, 127},
  };
  for (const auto& c : cases) {
    TGridRows rows({{"Count", c.Kind, 80}}, 2);
    TTableGrid grid(rows, c.Epoch);
    grid.show();
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 0));
    auto* editor = qobject_cast<TNumericField*>(grid.CellEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Rule().Max, c.Max) << c.Epoch;
  }
}
