// The layout source of one form, "<FormCode>.boxes", in UTF-8:
//
//   # a comment; blank lines are passed over
//   form SA999
//   text <first text line of the form record>
//   text <second text line>
//   page 1 portrait <title>          (or landscape)
//   $ Interest from UK banks - gross   one box: type, caption, optional "| hint"
//   table 3 <heading>                 rows: the next lines up to "end" are its
//     T Name of account | 3           columns, and its boxes run B + rW + c
//     / <heading>                     the columns after it stand in a grid of
//     $ Private part                  their own under the first, the same rows
//   end
//
// Types: T text, M multi-line, $ money, N number, K tick, D date. The hint is
// a box's width in quarters of the page (tick and labelled boxes), a
// multi-line box's lines, or a table column's share of the table's width.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TSourceBox {
  char Type = 'T';
  std::string Caption;  // UTF-8
  int Hint = 0;         // 0: the type's own
  int Line = 0;         // in the source, for messages
};

struct TSourceTable {
  int Rows = 0;
  std::string Heading;
  std::vector<TSourceBox> Columns;  // of every band, in box order
  // Where each further band starts: its first column and its heading.
  std::vector<std::pair<std::size_t, std::string>> Breaks;
};

// A page's boxes in index order: a table block stands for Rows x Columns boxes.
struct TSourceItem {
  TSourceBox Box;
  TSourceTable Table;  // Rows 0: a single box
  bool IsTable() const { return Table.Rows > 0; }
  int BoxCount() const { return IsTable() ? Table.Rows * int(Table.Columns.size()) : 1; }
};

struct TSourcePage {
  int Number = 0;
  bool Landscape = false;
  std::string Title;
  std::vector<TSourceItem> Items;
  int Line = 0;
};

struct TFormSource {
  std::string FileName;
  std::string Code;
  std::string Text1, Text2;
  std::vector<TSourcePage> Pages;
};

// TInOutError naming the file and the line of anything it cannot read.
TFormSource ParseFormSource(const std::string& bytes, const std::string& fileName);
