// The ministers of religion pages: one post, its income, benefits (the car
// figures from the minister's car calculator), expenses and lump sums.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 1800: the post's income and UK tax paid.
class TfMORIncome : public TfEntryForm {
  Q_OBJECT
public:
  TfMORIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void Loaded() override;

private:
  void PaidAtRateClicked();
};

// Screen 1900: the benefits.
class TfMORBenefits : public TfEntryForm {
  Q_OBJECT
public:
  TfMORBenefits(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2000: expenses claimed beside the amounts received.
class TfMORExpenses : public TfEntryForm {
  Q_OBJECT
public:
  TfMORExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2100: lump sums and their exemptions.
class TfMORLumpSums : public TfEntryForm {
  Q_OBJECT
public:
  TfMORLumpSums(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
