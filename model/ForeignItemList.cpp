/*
 * Adds owned entries to the relief calculator's list and puts them in order of foreign tax rate.
 */
#include "ForeignItemList.h"

#include <algorithm>

TForeignItem& TForeignItemList::Append(std::unique_ptr<TForeignItem> item) {
  Items.push_back(std::move(item));
  return *Items.back();
}

void TForeignItemList::SortByRate() {
  std::stable_sort(Items.begin(), Items.end(), [](const auto& a, const auto& b) {
    // The comparison must stay strict: >= would break the ordering that std::stable_sort requires.
    return a->ForeignTaxRate > b->ForeignTaxRate;
  });
}
