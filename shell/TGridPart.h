// A grid page's table grid over a model list: a fixed array of rows held in
// the page. Loading clears every row and copies the list in; storing makes
// the list afresh from the rows that pass the keep-row test (a text that is
// not blank, or an amount above zero, in the first column), and never leaves
// it empty.
#pragma once

#include "TListPart.h"
#include "platform/qt/TGridRows.h"
#include "platform/qt/TTableGrid.h"

#include <algorithm>

// The caption of a grid: a bold line across the page, above the grid added
// next.
void AddGridCaption(TfEntryForm& page, const char* text);

template <class T> struct TGridColumnOf {
  const char* Heading;
  TKind Kind; // Text, Money, Integer, SmallInteger, TinyInteger, Date or Flag
  int Width;
  TField<T> Field;
  int MaxLength = 0; // of a text cell as typed; the row keeps what a short text holds
  bool Locked = false;
  bool Signed = false; // an amount that may be negative
  double Blank = 0;    // a cleared cell's value: 1 for a check cell ticked when blank
};

class TGridPart : public TPagePart {
public:
  TGridPart(TfEntryForm& page, const char* name, std::vector<TGridColumn> columns, int rowLimit);

  TGridRows Rows;
  TTableGrid* Grid = nullptr;

protected:
  static constexpr int ShownRows = 10; // in sight before scrolling
  // Tall enough for every row, with no scroll bar.
  void ShowEveryRow();
  static bool IsCellKind(TKind kind);
  static TCellKind CellKind(TKind kind, bool isSigned);
  static TKind KindOf(TCellKind cell);

  template <class V> void PutCell(int row, int column, const V& value) {
    if constexpr (std::is_same_v<V, std::string>)
      Rows.SetText(row, column, value);
    else if constexpr (std::is_arithmetic_v<V>)
      Rows.SetNumber(row, column, value);
  }
  template <class V> void TakeCell(int row, int column, V& value) const {
    if constexpr (std::is_same_v<V, std::string>)
      value = Rows.Text(row, column);
    else if constexpr (std::is_same_v<V, double>)
      value = Rows.Number(row, column);
    else if constexpr (std::is_same_v<V, int>)
      value = int(Rows.Number(row, column));
  }

  TfEntryForm& Page;
  const int RowLimit;
};

// A grid over a list: a row per item, at least the row limit, more when the
// list holds more (only a file can give it more). Storing keeps the rows that
// pass the grid's keep-row test, each on the item it was loaded from, so the
// fields no column shows travel with their row.
template <class T> class TGridPartOf : public TGridPart {
public:
  template <std::size_t N>
  TGridPartOf(TfEntryForm& page, const char* name, const TGridColumnOf<T> (&columns)[N],
              int rowLimit, TListOf<T> list, TKeepRow keep = {})
      : TGridPart(page, name, Columns(columns), rowLimit), Name(name), Fields(columns), List(list),
        Keep(keep) {
    for (const TBindingInfo& info : Infos())
      if (!IsCellKind(info.Kind) || !KindFitsField(info))
        throw std::logic_error(std::string(name) + ": the column \"" + info.Caption +
                               "\" cannot show its field");
  }

  void Load() override;
  void Store() override;
  std::vector<TBindingInfo> Infos() const override {
    std::vector<TBindingInfo> infos;
    for (const auto& c : Fields)
      infos.push_back({Name, c.Kind, c.Heading, "", "", {}, TypeOf(c.Field)});
    return infos;
  }

private:
  template <std::size_t N>
  static std::vector<TGridColumn> Columns(const TGridColumnOf<T> (&columns)[N]) {
    std::vector<TGridColumn> cells;
    for (const auto& c : columns)
      cells.push_back({c.Heading, CellKind(c.Kind, c.Signed), c.Width,
                       c.MaxLength > 0 ? std::max(c.MaxLength, TListPart::NameLength) : 0, c.Locked,
                       c.MaxLength, c.Blank});
    return cells;
  }

  const char* Name;
  std::span<const TGridColumnOf<T>> Fields;
  TListOf<T> List;
  TKeepRow Keep;
  std::vector<int> RowItem; // the item each row was loaded from; -1 for none
};

template <class T> void TGridPartOf<T>::Load() {
  TOwningList<T>& list = List(Page.Doc);
  Rows.SetRowCount(std::max(RowLimit, list.Count()));
  Rows.Clear();
  RowItem.assign(std::size_t(Rows.RowCount()), -1);
  for (int i = 0; i < list.Count(); ++i) {
    RowItem[std::size_t(i)] = i;
    for (int c = 0; c < int(Fields.size()); ++c)
      std::visit(
          [&](auto field) {
            if constexpr (!std::is_same_v<decltype(field), std::monostate>)
              PutCell(i, c, list[i].*field);
          },
          Fields[std::size_t(c)].Field);
  }
  Grid->Reload(&list);
}

template <class T> void TGridPartOf<T>::Store() {
  Grid->EndEditing();
  TOwningList<T>& list = List(Page.Doc);
  std::vector<std::unique_ptr<T>> loaded;
  while (list.Count() > 0) loaded.push_back(list.Extract(0));
  for (int row = 0; row < Rows.RowCount(); ++row) {
    if (!Rows.Keeps(row, Keep)) continue;
    const int from = row < int(RowItem.size()) ? RowItem[std::size_t(row)] : -1;
    std::unique_ptr<T> item = from >= 0 && from < int(loaded.size()) && loaded[std::size_t(from)]
                                  ? std::move(loaded[std::size_t(from)])
                                  : std::make_unique<T>();
    for (int c = 0; c < int(Fields.size()); ++c)
      std::visit(
          [&](auto field) {
            if constexpr (!std::is_same_v<decltype(field), std::monostate>)
              TakeCell(row, c, (*item).*field);
          },
          Fields[std::size_t(c)].Field);
    list.Append(std::move(item));
  }
  if (list.Count() == 0) list.Add();
  list.CurrentIndex = 0;
}

// A grid of fixed rows over one record: a row per line of the record (the
// expense categories), the locked first column its heading, the other
// columns the line's fields, every row in sight. Every row is stored; none
// is added or dropped.
template <class R> struct TFixedRowOf {
  std::string Heading;
  std::vector<TField<R>> Cells; // one per column after the heading
};

template <class R> class TFixedGridPartOf : public TGridPart {
public:
  TFixedGridPartOf(TfEntryForm& page, const char* name, std::vector<TGridColumn> columns,
                   std::vector<TFixedRowOf<R>> rows, TRecordOf<R> record)
      : TGridPart(page, name, Locked(std::move(columns)), int(rows.size())), Name(name),
        Lines(std::move(rows)), Record(record) {
    ShowEveryRow();
    for (const TBindingInfo& info : Infos())
      if (!KindFitsField(info))
        throw std::logic_error(std::string(name) + ": the column \"" + info.Caption +
                               "\" cannot show its field");
  }

  void Load() override {
    R& record = Record(Page.Doc);
    Rows.Clear();
    for (int r = 0; r < int(Lines.size()); ++r) {
      Rows.SetText(r, 0, Lines[std::size_t(r)].Heading);
      ForCells(r, [&](int c, auto field) { PutCell(r, c, record.*field); });
    }
    Grid->Reload(&record);
  }

  void Store() override {
    Grid->EndEditing();
    R& record = Record(Page.Doc);
    for (int r = 0; r < int(Lines.size()); ++r)
      ForCells(r, [&](int c, auto field) { TakeCell(r, c, record.*field); });
  }

  std::vector<TBindingInfo> Infos() const override {
    std::vector<TBindingInfo> infos;
    for (const TFixedRowOf<R>& line : Lines)
      for (std::size_t c = 0; c < line.Cells.size(); ++c)
        infos.push_back({Name,
                         KindOf(Rows.Column(int(c) + 1).Kind),
                         line.Heading.c_str(),
                         "",
                         "",
                         {},
                         TypeOf(line.Cells[c])});
    return infos;
  }

private:
  static std::vector<TGridColumn> Locked(std::vector<TGridColumn> columns) {
    columns.at(0).Locked = true;
    return columns;
  }
  template <class F> void ForCells(int row, F&& f) {
    const TFixedRowOf<R>& line = Lines[std::size_t(row)];
    for (int c = 0; c < int(line.Cells.size()); ++c)
      std::visit(
          [&](auto field) {
            if constexpr (!std::is_same_v<decltype(field), std::monostate>) f(c + 1, field);
          },
          line.Cells[std::size_t(c)]);
  }

  const char* Name;
  std::vector<TFixedRowOf<R>> Lines;
  TRecordOf<R> Record;
};
