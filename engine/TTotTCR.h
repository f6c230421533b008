// Foreign tax credit relief on income and on gains. The relief on income is
// given entry by entry, the income taxed abroad at the highest rate first:
// each entry is relieved by the smaller of its foreign tax and the fall in UK
// tax when its income leaves the computation, and its income stays out for the
// entries after it.
#pragma once

#include "engine/ReliefWork.h"
#include "engine/TMemo.h"
#include "engine/TTaxBase.h"
#include "model/ForeignItemList.h"

class TTotTCR : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override {
    M = {};
    Items.Clear();
  }

  // Computed once per Reset: every entry recomputes the whole band stack. It
  // reads only figures that do not depend on this relief.
  double TaxCreditReliefOnIncome();
  double TaxCreditReliefOnGains();

  // The entries of the last run, highest rate first; empty until the relief
  // on income is read after a Reset.
  const TForeignItemList& ReliefItems() const { return Items; }

private:
  void BuildItems();
  template <class TList, class FEntry>
  void AddEntries(const TList& list, int incomeKind, FEntry&& entryOf);
  void SeedWorkingValues();
  double EntryRelief(const TForeignItem& entry);
  void AdvanceWorkingValues(const TForeignItem& entry);

  TForeignItemList Items;
  TReliefWork Work;  // kept from the last entry until the next run seeds it again
  struct TMemos {
    TMemo<double> ReliefOnIncome;
  } M;
};
