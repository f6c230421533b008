// A partner's statement items as the partnership page tests compare them:
// each item's name and whole profit, "position:profit", in list order.
#pragma once

#include "model/Partners.h"

#include <string>
#include <vector>

inline std::vector<std::string> StatementNames(const TPartner& partner) {
  std::vector<std::string> names;
  for (const auto& item : partner.StatementItems)
    names.push_back(item->TradeIndex + ":" + std::to_string(int(item->Profit)));
  return names;
}
