#include "TNumericField.h"

#include "QtText.h"
#include "platform/core/Numbers.h"

#include <QValidator>

namespace {

class TNumberValidator : public QValidator {
public:
  TNumberValidator(const TNumberRule& rule, QObject* parent) : QValidator(parent), Rule(rule) {}

  State validate(QString& input, int& /*pos*/) const override {
    switch (CheckNumber(FromQt(input), Rule)) {
    case TInputState::Acceptable:
      return Acceptable;
    case TInputState::Intermediate:
      return Intermediate;
    case TInputState::Invalid:
      return Invalid;
    }
    return Invalid;
  }

private:
  TNumberRule Rule;
};

}  // namespace

TNumericField::TNumericField(const TNumberRule& rule, QWidget* parent)
    : QLineEdit(parent), NumberRule(rule) {
  setValidator(new TNumberValidator(rule, this));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetValue(0);
}

double TNumericField::Value() const {
  return ReadNumber(FromQt(text()));
}

int TNumericField::IntegerValue() const {
  return int(Round(Value()));
}

void TNumericField::SetValue(double value) {
  setText(ToQt(NumberText(value, NumberRule)));
}

// An unfinished "-" or "12." shows as the value it stands for.
void TNumericField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  SetValue(Value());
}
