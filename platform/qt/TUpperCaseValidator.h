// A one-line edit whose text is typed in capitals (postcodes): every
// keystroke and paste is turned to upper case as it arrives.
#pragma once

#include <QValidator>

class TUpperCaseValidator : public QValidator {
public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};
