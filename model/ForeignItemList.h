// The working list of the foreign tax credit relief calculator: one entry per
// foreign income item, highest foreign tax rate first. Never stored and never
// exported.
#pragma once

#include <memory>
#include <vector>

class TForeignItem {
public:
  double AmountChargeable = 0;  // as the engine works it out for the item's kind
  double ForeignTax = 0;
  double ForeignTaxRate = 0;  // foreign tax over the item's base amount; the sort key
  bool ClaimRelief = false;
  double RelevantDeductions = 0;  // the source item's, unchanged
  int IncomeKind = 0;  // the income category the entry leaves, one of the three below
};

// Foreign savings interest.
inline constexpr int SavingsIncomeKind = 1;
// Dividends, also those received by an overseas trust or company.
inline constexpr int DividendIncomeKind = 2;
// Every other kind.
inline constexpr int OtherIncomeKind = 3;

// Starts empty, unlike the document's lists.
class TForeignItemList {
public:
  int Count() const { return int(Items.size()); }
  TForeignItem& operator[](int i) { return *Items.at(std::size_t(i)); }
  const TForeignItem& operator[](int i) const { return *Items.at(std::size_t(i)); }

  // At the end; takes ownership.
  TForeignItem& Append(std::unique_ptr<TForeignItem> item);
  // Highest rate first; equal rates keep the order they came in.
  void SortByRate();
  void Clear() noexcept { Items.clear(); }

private:
  std::vector<std::unique_ptr<TForeignItem>> Items;
};
