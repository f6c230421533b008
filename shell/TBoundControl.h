// The input a binding made, with its caption, and its value in the model's
// types. Setting a value from code never counts as the user's edit.
#pragma once

#include "TBinding.h"

#include <string>
#include <string_view>

class QLabel;
class QWidget;

class TBoundControl {
public:
  TBoundControl(const TBindingInfo& info, QWidget* input, QLabel* label)
      : Info(info), Input(input), Label(label) {}

  TBindingInfo Info;
  QWidget* Input;
  QLabel* Label;  // none for a radio button or a button

  // False for a date or number field holding a text it refuses: its field
  // keeps its value.
  bool Accepted() const;
  // The record the next loads come from: a refused text stays with its own
  // (TEntryField::SetItem).
  void SetItem(const void* record);
  // Texts are Windows-1252; a text is cut to the binding's MaxLength.
  std::string Text() const;
  void SetText(std::string_view text);
  double Number() const;
  void SetNumber(double value);
  // Whole numbers; 1 or 0 for check boxes and radio buttons; the item index
  // of a drop-down list, -1 for none.
  int Integer() const;
  void SetInteger(int value);
  TStringList Lines() const;
  void SetLines(const TStringList& lines);
  // Empty text, zero, not ticked, nothing chosen.
  void Clear();

  // Enabled inputs take the tab key and their labels the label colour;
  // disabled ones are passed over and their labels grey.
  // A disabled or hidden field puts back a text it refused.
  void SetEnabledLook(bool enabled);
  void SetShown(bool shown);

private:
  void PutBackRefused();
};
