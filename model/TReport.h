// The lines of the ASCII export, with the shapes every section block shares.
#pragma once

#include "platform/core/TLineWriter.h"
#include "platform/core/TStringList.h"

#include <cstddef>
#include <string>
#include <string_view>

// A row of an amount table: a label and one or two amounts of a record R.
template <class R> struct TAmountRow {
  const char* Label;
  double R::*Amount;
  double R::*Second = nullptr;  // none for a row of one amount
};

class TReport {
public:
  explicit TReport(TLineWriter& writer) : W(writer) {}

  void Line(std::string_view text = "") { W.WriteLine(text); }
  // The heading, then a line of as many underline characters.
  void Heading(std::string_view title, char underline);
  // The label followed by an amount as the document file writes it.
  void Money(std::string_view label, double value);
  // Nothing for an empty text; otherwise its first line after the label and
  // every further line after indent blanks.
  void Block(std::string_view label, const TStringList& lines, int indent);
  // A row of the amount tables: the label in 50 places, then the amount with
  // two decimals left-aligned in 12, then the second one right-aligned in 12.
  void TableRow(std::string_view label, double amount);
  void TableRow(std::string_view label, double amount, double second);
  template <class R, std::size_t N>
  void TableRows(const R& record, const TAmountRow<R> (&rows)[N]) {
    for (const auto& row : rows) {
      if (row.Second)
        TableRow(row.Label, record.*row.Amount, record.*row.Second);
      else
        TableRow(row.Label, record.*row.Amount);
    }
  }
  // The text when the answer is 1.
  void Flag(int answer, std::string_view text);
  // "Additional information", its rule and the lines, only when there are any.
  void AdditionalInformation(const TStringList& lines);
  // The block of every list item whose name is not empty, in list order.
  template <class List, class Item> void NamedItems(const List& list, std::string Item::*name) {
    for (const auto& item : list)
      if (!((*item).*name).empty()) item->Report(*this);
  }

private:
  TLineWriter& W;
};
