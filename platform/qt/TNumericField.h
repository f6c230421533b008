// The numeric entry field: an amount with two decimals or a 16- or 32-bit
// whole number, held to its rule as the user types or pastes, so a value
// outside the rule never reaches the model. Only the user's edits send
// textEdited; setting a value from code sends nothing.
#pragma once

#include "NumberRule.h"

#include <QLineEdit>

class TNumericField : public QLineEdit {
  Q_OBJECT
public:
  explicit TNumericField(const TNumberRule& rule, QWidget* parent = nullptr);

  const TNumberRule& Rule() const { return NumberRule; }
  double Value() const;
  int IntegerValue() const;  // whole-number fields; their rules keep it inside 32 bits
  void SetValue(double value);

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  TNumberRule NumberRule;
};
