// A list totaller's list in the document, seen as grid rows: which items are
// the dialog's own, how an item fills a row, and how the kept rows rebuild
// the list. The columns name the model fields, so a configuration that names
// a field the item lacks does not compile.
#pragma once

#include "model/TOwningList.h"
#include "model/TTaxDocument.h"
#include "platform/qt/TGridRows.h"

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A column shows a text or an amount of the item.
template <class T> struct TTotallerColumn {
  const char* Heading;
  int Width;  // pixels
  std::variant<std::string T::*, double T::*> Field;
};

// The kind codes of an item of a shared list; -1 for a code the list does
// not use. A list without codes is the dialog's own.
struct TKindCodes {
  int RateBand = -1;
  int Repayable = -1;
  bool Shared() const { return RateBand >= 0; }
};

// Text cells take 127 characters as typed; a row keeps the 255 an item keeps.
inline constexpr int TotallerTextLength = 255;
inline constexpr int TotallerTypedLength = 127;

// A row is kept when its first text is not empty; a blank counts.
inline bool KeptRow(const TGridRows& rows, int row) {
  return !rows.Text(row, 0).empty();
}

class TTotallerList {
public:
  virtual ~TTotallerList() = default;
  virtual std::vector<TGridColumn> Columns() const = 0;
  // The dialog's own items in the list.
  virtual int OwnCount(TTaxDocument& doc) const = 0;
  // Empties the rows, then fills them from the dialog's own items, packed
  // from the first row.
  virtual void Load(TTaxDocument& doc, TGridRows& rows) const = 0;
  // The dialog's own items give way to one item per kept row, in row order,
  // after the other items; the list keeps at least one item of the kind.
  virtual void Rebuild(TTaxDocument& doc, const TGridRows& rows) const = 0;
  // The column's amounts over the dialog's own items.
  virtual double Sum(TTaxDocument& doc, int column) const = 0;
};

template <class T> class TTotallerListOf final : public TTotallerList {
public:
  using TListAt = TOwningList<T>& (*)(TTaxDocument&);

  template <std::size_t N>
  TTotallerListOf(TListAt list, const TTotallerColumn<T> (&columns)[N], TKindCodes codes = {})
      : List(list), Fields(columns), Codes(codes) {}

  std::vector<TGridColumn> Columns() const override {
    std::vector<TGridColumn> cells;
    for (const TTotallerColumn<T>& c : Fields) {
      if (IsText(c))
        cells.push_back({c.Heading, TCellKind::Text, c.Width, TotallerTextLength, false,
                         TotallerTypedLength});
      else
        cells.push_back({c.Heading, TCellKind::Money, c.Width});
    }
    return cells;
  }

  int OwnCount(TTaxDocument& doc) const override {
    int count = 0;
    for (const auto& item : List(doc))
      if (IsOwn(*item)) ++count;
    return count;
  }

  void Load(TTaxDocument& doc, TGridRows& rows) const override {
    rows.Clear();
    int row = 0;
    for (const auto& item : List(doc)) {
      if (!IsOwn(*item) || row >= rows.RowCount()) continue;
      for (int c = 0; c < int(Fields.size()); ++c)
        std::visit([&](auto field) { Put(rows, row, c, (*item).*field); }, Fields[std::size_t(c)].Field);
      ++row;
    }
  }

  void Rebuild(TTaxDocument& doc, const TGridRows& rows) const override {
    TOwningList<T>& list = List(doc);
    for (int i = list.Count() - 1; i >= 0; --i)
      if (IsOwn(list[i])) list.Extract(i);
    for (int row = 0; row < rows.RowCount(); ++row) {
      if (!KeptRow(rows, row)) continue;
      T& item = NewOwnItem(list);
      for (int c = 0; c < int(Fields.size()); ++c)
        std::visit([&](auto field) { Take(rows, row, c, item.*field); }, Fields[std::size_t(c)].Field);
    }
    if (OwnCount(doc) == 0) NewOwnItem(list);
    list.CurrentIndex = 0;
  }

  double Sum(TTaxDocument& doc, int column) const override {
    double sum = 0;
    const auto* amount = std::get_if<double T::*>(&Fields[std::size_t(column)].Field);
    if (!amount) return 0;
    for (const auto& item : List(doc))
      if (IsOwn(*item)) sum += (*item).**amount;
    return sum;
  }

private:
  static bool IsText(const TTotallerColumn<T>& c) {
    return std::holds_alternative<std::string T::*>(c.Field);
  }
  static void Put(TGridRows& rows, int row, int column, const std::string& text) {
    rows.SetText(row, column, text);
  }
  static void Put(TGridRows& rows, int row, int column, double amount) {
    rows.SetNumber(row, column, amount);
  }
  static void Take(const TGridRows& rows, int row, int column, std::string& text) {
    text = rows.Text(row, column).substr(0, TotallerTextLength);
  }
  static void Take(const TGridRows& rows, int row, int column, double& amount) {
    amount = rows.Number(row, column);
  }

  bool IsOwn(const T& item) const {
    if (!Codes.Shared()) return true;
    if constexpr (requires { item.RateBand; }) {
      if (item.RateBand != Codes.RateBand) return false;
      if constexpr (requires { item.Repayable; })
        return Codes.Repayable < 0 || item.Repayable == Codes.Repayable;
    }
    return true;
  }

  // The item's constructor clears the fields no column shows.
  T& NewOwnItem(TOwningList<T>& list) const {
    auto item = std::make_unique<T>();
    if constexpr (requires { item->RateBand; }) item->RateBand = Codes.RateBand;
    if constexpr (requires { item->Repayable; })
      if (Codes.Repayable >= 0) item->Repayable = Codes.Repayable;
    return list.Append(std::move(item));
  }

  TListAt List;
  std::span<const TTotallerColumn<T>> Fields;
  TKindCodes Codes;
};
