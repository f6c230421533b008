// The numeric entry field: an amount with two decimals or a 16- or 32-bit
// whole number, held to its rule. The user's text stays as typed or pasted,
// commas, pound sign and all; a field left holding a text its rule refuses is
// marked with a hint saying what is wrong, and its owner keeps the model's
// value (TEntryField).
#pragma once

#include "NumberRule.h"
#include "TEntryField.h"

class TNumericField : public TEntryField {
  Q_OBJECT
public:
  explicit TNumericField(const TNumberRule& rule, QWidget* parent = nullptr);

  const TNumberRule& Rule() const { return NumberRule; }
  QString Refusal() const override;
  // The value of an accepted text.
  double Value() const;
  int IntegerValue() const;  // whole-number fields; their rules keep it inside 32 bits
  // Shows the value and keeps it as the owner's.
  void SetValue(double value);

protected:
  void Tidy() override;
  bool SameValue(const QString& a, const QString& b) const override;

private:
  TNumberRule NumberRule;
};
