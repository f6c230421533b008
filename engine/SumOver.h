// A figure added up over the items of a document list, first to last.
#pragma once

template <class TList, class F> double SumOver(const TList& list, F&& figure) {
  double total = 0;
  for (const auto& item : list) total += figure(*item);
  return total;
}
