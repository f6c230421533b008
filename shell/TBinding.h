// A page's controls declared as a table. Each row names the control (its
// objectName), its kind, its caption, hint and group, and the model field it
// edits on the record the table belongs to; the page base builds, lays out,
// styles, loads and stores the controls from it.
#pragma once

#include "platform/core/TStringList.h"
#include "platform/qt/DateText.h"
#include "platform/qt/NumberRule.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

enum class TKind {
  Text,         // one-line edit
  Memo,         // multi-line edit, one line per list line
  Money,        // amount with two decimals
  Integer,      // 32-bit whole number
  SmallInteger,  // 16-bit whole number
  Date,         // "dd/mm/yyyy", two-digit years from the options' epoch (1910)
  Picture,      // text held to the picture in the options
  Flag,         // check box, ticked when the field is 1; stored as 1 or 0
  TinyInteger,  // 8-bit whole number, 0 to 127
  Option,       // radio button, chosen when the field is 1; neighbours are exclusive
  OptionValue,  // radio button, chosen when the field holds the binding's Value; storing
                // puts the Value in when chosen, and a group with none chosen leaves it
  Choice,       // drop-down list whose item index is the field
  AddInfo,      // button that edits the string list through the additional-information dialog
  Label,        // text the page shows (a heading, a total), with its caption when given
  Button,       // a button the page handles itself
};

// The types a field can have, in the order of TField's alternatives. None
// is a control with no field: built and styled, never loaded or stored.
enum class TFieldType { None, Text, Number, Integer, Lines };

template <class R>
using TField =
    std::variant<std::monostate, std::string R::*, double R::*, int R::*, TStringList R::*>;

// The one field type each kind edits.
constexpr TFieldType FieldTypeFor(TKind kind) {
  switch (kind) {
  case TKind::Text:
  case TKind::Date:
  case TKind::Picture:
    return TFieldType::Text;
  case TKind::Money:
    return TFieldType::Number;
  case TKind::Memo:
  case TKind::AddInfo:
    return TFieldType::Lines;
  case TKind::Integer:
  case TKind::SmallInteger:
  case TKind::TinyInteger:
  case TKind::Flag:
  case TKind::Option:
  case TKind::OptionValue:
  case TKind::Choice:
    return TFieldType::Integer;
  case TKind::Label:
  case TKind::Button:
    return TFieldType::None;
  }
  return TFieldType::Text;
}

template <class R> constexpr TFieldType TypeOf(const TField<R>& field) {
  return TFieldType(field.index());
}

struct TFieldOptions {
  int MaxLength = 0;                       // a text stored cut to this many characters; 0 for none
  int Width = 0;                           // of the input in pixels; 0 for the kind's own
  std::span<const char* const> Items = {};  // the entries of a drop-down list
  const char* Picture = nullptr;           // of a picture field: 9 digit, X any, ! upper case
  const TNumberRule* Rule = nullptr;       // of a number, where not its kind's own
  const char* Label = nullptr;             // the caption's objectName; else Control + "Label"
  bool UpperCase = false;                  // a text typed in capitals (postcodes)
  bool SameRow = false;                    // beside the binding before, under its own heading
  const char* Text = nullptr;              // what a label shows first
  int Value = 0;                           // an OptionValue's value
  std::optional<int> DateEpoch = {};       // of a date: how two-digit years widen; else the form's
};

template <class R> struct TBinding {
  const char* Control;
  TKind Kind;
  const char* Caption;
  const char* Hint;  // "short|long": the hint window shows the short part
  const char* Group;  // neighbours with the same group share a box; "" for none
  TField<R> Field;
  TFieldOptions Options = {};
};

// A binding without its record: what the page builds a control from, and
// what the table check reads.
struct TBindingInfo {
  const char* Control;
  TKind Kind;
  const char* Caption;
  const char* Hint;
  const char* Group;
  TFieldOptions Options;
  TFieldType Field;
};

// A control with no field fits any kind but the string-list button.
inline bool KindFitsField(const TBindingInfo& info) {
  if (info.Field == TFieldType::None) return info.Kind != TKind::AddInfo;
  return FieldTypeFor(info.Kind) == info.Field;
}
