// A grid page's table grid over a model list: a fixed array of rows held in
// the page. Loading clears every row and copies the list in; storing makes
// the list afresh from the rows that pass the keep-row test (a text that is
// not blank, or an amount above zero, in the first column), and never leaves
// it empty.
#pragma once

#include "TListPart.h"
#include "platform/qt/TGridRows.h"
#include "platform/qt/TTableGrid.h"

template <class T> struct TGridColumnOf {
  const char* Heading;
  TKind Kind;  // Text, Money, Integer, SmallInteger, Date or Flag
  int Width;
  TField<T> Field;
  int MaxLength = 0;
  bool Locked = false;
};

class TGridPart : public TPagePart {
public:
  TGridPart(TfEntryForm& page, const char* name, std::vector<TGridColumn> columns, int rowLimit);

  TGridRows Rows;
  TTableGrid* Grid = nullptr;

protected:
  static bool IsCellKind(TKind kind);
  static TCellKind CellKind(TKind kind);
  TfEntryForm& Page;
};

template <class T> class TGridPartOf : public TGridPart {
public:
  template <std::size_t N>
  TGridPartOf(TfEntryForm& page, const char* name, const TGridColumnOf<T> (&columns)[N],
              int rowLimit, TListOf<T> list)
      : TGridPart(page, name, Columns(columns), rowLimit), Name(name), Fields(columns), List(list) {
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
      cells.push_back({c.Heading, CellKind(c.Kind), c.Width, c.MaxLength, c.Locked});
    return cells;
  }
  void ToRow(const T& item, int row);
  void FromRow(int row, T& item) const;

  const char* Name;
  std::span<const TGridColumnOf<T>> Fields;
  TListOf<T> List;
};

template <class T> void TGridPartOf<T>::ToRow(const T& item, int row) {
  for (int c = 0; c < int(Fields.size()); ++c) {
    std::visit(
        [&](auto field) {
          const auto& value = item.*field;
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::string>)
            Rows.SetText(row, c, value);
          else if constexpr (std::is_arithmetic_v<V>)
            Rows.SetNumber(row, c, value);
        },
        Fields[std::size_t(c)].Field);
  }
}

template <class T> void TGridPartOf<T>::FromRow(int row, T& item) const {
  for (int c = 0; c < int(Fields.size()); ++c) {
    std::visit(
        [&](auto field) {
          auto& value = item.*field;
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::string>)
            value = Rows.Text(row, c);
          else if constexpr (std::is_same_v<V, double>)
            value = Rows.Number(row, c);
          else if constexpr (std::is_same_v<V, int>)
            value = int(Rows.Number(row, c));
        },
        Fields[std::size_t(c)].Field);
  }
}

template <class T> void TGridPartOf<T>::Load() {
  Rows.Clear();
  TOwningList<T>& list = List(Page.Doc);
  for (int i = 0; i < list.Count() && i < Rows.RowCount(); ++i) ToRow(list[i], i);
  Grid->Reload();
}

// Items beyond the last row were never shown; they stay, after the rows.
template <class T> void TGridPartOf<T>::Store() {
  Grid->EndEditing();
  TOwningList<T>& list = List(Page.Doc);
  std::vector<std::unique_ptr<T>> beyond;
  while (list.Count() > Rows.RowCount()) beyond.push_back(list.Extract(Rows.RowCount()));
  list.Clear();
  for (int row = 0; row < Rows.RowCount(); ++row)
    if (Rows.Filled(row)) FromRow(row, list.Add());
  for (auto& item : beyond) list.Append(std::move(item));
  if (list.Count() == 0) list.Add();
  list.CurrentIndex = 0;
}
