// A figure added up over the items of a document list, first to last. The
// figure is a callable or a pointer to the item's field.
#pragma once

#include <functional>

template <class TList, class F> double SumOver(const TList& list, F&& figure) {
  double total = 0;
  for (const auto& item : list) total += std::invoke(figure, *item);
  return total;
}

// Whether some item of a document list meets the condition: first to last,
// stopping at the first that does.
template <class TList, class F> bool AnyOf(const TList& list, F&& condition) {
  for (const auto& item : list)
    if (std::invoke(condition, *item)) return true;
  return false;
}

// Where a page takes both a total and the items of a mini-calculator: the
// total when it is above 0, else the items added up (blank ones add 0).
template <class TList, class F>
double TotalElseSumOver(double total, const TList& list, F&& figure) {
  if (total > 0) return total;
  return SumOver(list, std::forward<F>(figure));
}

// Amounts of one record added up in the order of the list of its fields,
// onto a figure that comes before them in the sum.
template <class R, class TFields>
double SumOfFields(const R& record, const TFields& fields, double before = 0) {
  double total = before;
  for (const auto field : fields) total += record.*field;
  return total;
}

// A calculator's per-item cell added up over the items of a document list,
// first to last: SumOfCell(list, *this, &TCALC::Cell).
template <class TList, class C, class TItem>
double SumOfCell(const TList& list, C& calculator, double (C::*cell)(const TItem&)) {
  return SumOver(list, [&](const TItem& item) { return (calculator.*cell)(item); });
}
