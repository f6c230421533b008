// The fixed array of rows behind a table grid, and the way the cursor moves
// through it. Free of Qt, so grid pages and mini-calculators keep their rows
// here and the rules are tested without a display.
#pragma once

#include <string>
#include <vector>

enum class TCellKind { Text, Money, SignedMoney, Integer, SmallInteger, TinyInteger, Date, Check };

struct TGridColumn {
  const char* Heading;
  TCellKind Kind;
  int Width;           // pixels
  int MaxLength = 0;   // of a text cell; 0 for no limit
  bool Locked = false; // shown, never entered or edited
  int EditLength = 0;  // what a text cell takes when typed into, if less than it holds
  double Blank = 0;    // a cleared number cell's value: 1 for a check cell ticked when blank
  int ShownWith = -1;  // the cell shows its value only once this column of its row holds a text
};

// Which rows a grid keeps when its page is stored.
struct TKeepRow {
  enum TTest {
    FirstColumn,  // by the first column's kind: a text not blank, or a number above zero
    Text,         // Column holds a text that is not blank
    AboveZero,    // Column holds an amount above zero
    NotZero,      // Column holds an amount other than zero
    TextWithDate, // Column holds a text that is not blank and DateColumn a real date
  };
  TTest Test = FirstColumn;
  int Column = 0;
  int DateColumn = 0;
};

class TGridRows {
public:
  TGridRows(std::vector<TGridColumn> columns, int rowCount);

  int RowCount() const { return int(Cells.size()); }
  int ColumnCount() const { return int(Columns.size()); }
  const TGridColumn& Column(int column) const { return Columns.at(std::size_t(column)); }

  // Text and date cells hold Windows-1252 text; the others a number (a
  // ticked check cell is 1).
  const std::string& Text(int row, int column) const { return At(row, column).Text; }
  void SetText(int row, int column, std::string text);
  double Number(int row, int column) const { return At(row, column).Number; }
  void SetNumber(int row, int column, double value) { At(row, column).Number = value; }

  // Every text empty and every number its column's blank value.
  void Clear();
  // More rows, blank, or fewer from the end.
  void SetRowCount(int rows);
  // The keep-row test of grid pages: the first column holds a text that is
  // not blank, or an amount above zero.
  bool Filled(int row) const { return Keeps(row, {}); }
  bool Keeps(int row, const TKeepRow& test) const;

private:
  struct TCell {
    std::string Text;
    double Number = 0;
  };
  TCell& At(int row, int column);
  const TCell& At(int row, int column) const;

  std::vector<TGridColumn> Columns;
  std::vector<std::vector<TCell>> Cells;
};

struct TCellPos {
  int Row;
  int Column;
  bool operator==(const TCellPos&) const = default;
};

enum class TCellMove { Left, Right, Up, Down };

// Left from the first column goes to the last column of the row above, right
// from the last column to the first column of the row below; locked columns
// are passed over, and nothing moves beyond the first or the last row.
TCellPos MoveCell(const TGridRows& rows, TCellPos at, TCellMove move);
