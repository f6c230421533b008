#include "TNumericField.h"

#include "QtText.h"
#include "platform/core/Numbers.h"

#include <algorithm>

TNumericField::TNumericField(const TNumberRule& rule, QWidget* parent)
    : TEntryField(parent), NumberRule(rule) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetValue(0);
}

QString TNumericField::Refusal() const {
  return ToQt(NumberRefusal(FromQt(text()), NumberRule));
}

double TNumericField::Value() const {
  return ReadNumber(FromQt(text()));
}

// Clamped, so even a refused text read by mistake gives a whole number.
int TNumericField::IntegerValue() const {
  return int(Round(std::clamp(Value(), NumberRule.Min, NumberRule.Max)));
}

void TNumericField::SetValue(double value) {
  Load(ToQt(NumberText(value, NumberRule)));
}

// An unfinished "-" or "12.", or "1,000", shows as the value it stands for;
// the owner has not taken it yet.
void TNumericField::Tidy() {
  setText(ToQt(NumberText(Value(), NumberRule)));
}

bool TNumericField::SameValue(const QString& a, const QString& b) const {
  return ReadNumber(FromQt(a)) == ReadNumber(FromQt(b));
}
