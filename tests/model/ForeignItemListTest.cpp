#include "model/ForeignItemList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Appends one entry per rate, each tagged with its order, sorts the list and
// gives back the tags in list order.
std::vector<int> Order(const std::vector<double>& rates) {
  TForeignItemList list;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    auto item = std::make_unique<TForeignItem>();
    item->ForeignTaxRate = rates[i];
    item->IncomeKind = int(i);
    list.Append(std::move(item));
  }
  list.SortByRate();
  std::vector<int> order;
  for (int i = 0; i < list.Count(); ++i) order.push_back(list[i].IncomeKind);
  return order;
}

}  // namespace

TEST(ForeignItemList, HighestRateFirstAndEqualRatesInTheOrderTheyCame) {
  struct Case {
    std::vector<double> Rates;
    std::vector<int> Order;
  };
  const Case cases[] = {
      {{}, {}},
      {{0.10, 0.30, 0.20}, {1, 2, 0}},
      {{0.15, 0.15, 0.15}, {0, 1, 2}},
      {{0.15, 0.30, 0.15}, {1, 0, 2}},
      {{0, 0.2, 0, 0.1}, {1, 3, 0, 2}},
      {{0.2, 0.2000001, -0.1, 0}, {1, 0, 3, 2}},  // no tolerance; a negative rate goes last
  };
  for (const auto& c : cases)
    EXPECT_EQ(Order(c.Rates), c.Order) << ::testing::PrintToString(c.Rates);
}

TEST(ForeignItemList, StartsEmptyAndOwnsWhatItHolds) {
  TForeignItemList list;
  EXPECT_EQ(list.Count(), 0);
  auto item = std::make_unique<TForeignItem>();
  EXPECT_EQ(item->ForeignTaxRate, 0);
  EXPECT_FALSE(item->ClaimRelief);
  TForeignItem* raw = item.get();
  TForeignItem& appended = list.Append(std::move(item));
  EXPECT_EQ(&appended, raw);
  EXPECT_EQ(&list[0], raw);
}
