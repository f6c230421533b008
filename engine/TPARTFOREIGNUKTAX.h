// Partnership return: foreign savings and dividends with UK tax deducted.
#pragma once

#include "engine/TTaxBase.h"

// Declared only, as the methods take it by reference; a caller that builds or reads a record needs
// the model header.
class TPForeignIncomeTax;

class TPARTFOREIGNUKTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  // TMemos has no fields, so there is nothing stored to clear and each call works from the
  // document again.
  void Reset() noexcept override { M = {}; }

  double SavingsItemAmount(const TPForeignIncomeTax& item);
  double SavingsItemUKTax(const TPForeignIncomeTax& item);
  double SavingsItemForeignTax(const TPForeignIncomeTax& item);
  double SavingsIncome();
  double SavingsUKTax();
  double SavingsForeignTax();
  double DividendItemAmount(const TPForeignIncomeTax& item);
  double DividendItemUKTax(const TPForeignIncomeTax& item);
  double DividendItemForeignTax(const TPForeignIncomeTax& item);
  double DividendIncome();
  double DividendUKTax();
  double DividendForeignTax();

private:
  struct TMemos {
  } M;
};
