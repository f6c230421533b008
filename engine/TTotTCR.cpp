/*
 * Computes the credit for foreign tax one item at a time against a running picture of the UK tax
 * computation. BuildItems gathers the foreign income lists into Items and sorts them, and
 * SeedWorkingValues fills Work from the other calculators. The loop then asks for each entry's
 * relief and moves Work on before the next entry, so the order of the entries affects the result.
 * The total is held in a memo, while Items and Work stay behind from the run.
 */
#include "TTotTCR.h"

#include "engine/TBANDS.h"
#include "engine/TFiscora.h"
#include "engine/TForElse.h"
#include "engine/TForOthr.h"
#include "engine/TForProp.h"
#include "engine/TForRem.h"
#include "engine/TForSandI.h"
#include "engine/TMCA.h"
#include "engine/TMarried.h"
#include "engine/TPersonal.h"
#include "engine/TPersonal2.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TTOTINC.h"
#include "engine/TTOTTAX.h"
#include "engine/TTST.h"
#include "model/TTaxDocument.h"

#include <memory>

namespace {

// An item without a name never becomes an entry: a property goes by its own
// name, every other item by its country.
const std::string& EntryName(const TForeignProperty& property) {
  return property.Name;
}
// For a TForeignProperty the plain overload above is chosen, since a non-template wins over an
// equally good template. Another item type given to AddEntries needs a Country string.
template <class TItem> const std::string& EntryName(const TItem& item) {
  return item.Country;
}

// The taxable income category an entry of this kind leaves.
double TReliefWork::*CategoryOf(int incomeKind) {
  if (incomeKind == SavingsIncomeKind) return &TReliefWork::WorkSavings;
  if (incomeKind == DividendIncomeKind) return &TReliefWork::WorkDividends;
  return &TReliefWork::WorkNonSavings;
}

}  // namespace

double TTotTCR::TaxCreditReliefOnIncome() {
  return M.ReliefOnIncome.Get([&] {
    BuildItems();
    SeedWorkingValues();
    double total = 0;
    for (int i = 0; i < Items.Count(); ++i) {
      const TForeignItem entry = Items[i];  // a copy: no reference into the list is kept
      // Set before the two calls below, because both hand Work on. A claiming entry of 1000 with
      // deductions of 100 puts 900 here; one that does not claim puts 0.
      Work.WorkEntryIncome =
          entry.ClaimRelief ? entry.AmountChargeable - entry.RelevantDeductions : 0;
      // The relief has to be taken before Work advances, as it is measured with this entry's
      // income still in its category.
      total += EntryRelief(entry);
      AdvanceWorkingValues(entry);
    }
    return total;
  });
}

// The same sum as the summary's.
double TTotTCR::TaxCreditReliefOnGains() {
  return Root.TST().ForeignTaxCreditReliefOnGains();
}

// entryOf gives the item's amount chargeable, foreign tax, rate and claim.
template <class TList, class FEntry>
void TTotTCR::AddEntries(const TList& list, int incomeKind, FEntry&& entryOf) {
  for (const auto& item : list) {
    if (EntryName(*item).empty()) continue;
    // The callback supplies only four members; the deductions and the kind are the same for every
    // list and are filled in afterwards.
    auto entry = std::make_unique<TForeignItem>(entryOf(*item));
    entry->RelevantDeductions = item->RelevantDeductions;
    entry->IncomeKind = incomeKind;
    // Ownership passes to the list here, so entry must not be used after this line.
    Items.Append(std::move(entry));
  }
}

// The lists in this order, so that entries of equal rates keep it, then one
// sort by rate.
void TTotTCR::BuildItems() {
  // The lists below only append, so entries left from an earlier run would otherwise be relieved a
  // second time.
  Items.Clear();
  const TForeign& f = Document().Income.Foreign;
  TForSandI& sandi = Root.ForSandI();
  TForProp& prop = Root.ForProp();
  TForOthr& othr = Root.ForOthr();
  TForElse& elsewhere = Root.ForElse();
  TForRem& remitted = Root.ForRem();
  AddEntries(f.Savings, SavingsIncomeKind, [&](const TForeignSaving& i) {
    return TForeignItem{sandi.InterestAmountChargeable(i), sandi.InterestReliefForeignTax(i),
                        sandi.InterestForeignTaxRate(i), sandi.InterestClaimForTaxCreditRelief(i)};
  });
  AddEntries(f.Dividends, DividendIncomeKind, [&](const TForeignDividend& i) {
    return TForeignItem{sandi.DividendAmountChargeable(i), sandi.DividendReliefForeignTax(i),
                        sandi.DividendForeignTaxRate(i), sandi.DividendClaimForTaxCreditRelief(i)};
  });
  // Trust dividends share the dividend kind, so a claiming entry leaves the same category as an
  // ordinary dividend.
  AddEntries(f.TrustDividends, DividendIncomeKind, [&](const TForeignTrustIncome& i) {
    return TForeignItem{
        sandi.TrustDividendAmountChargeable(i), sandi.TrustDividendReliefForeignTax(i),
        sandi.TrustDividendForeignTaxRate(i), sandi.TrustDividendClaimForTaxCreditRelief(i)};
  });
  // A premium claims by its own flag too, though it has no foreign tax here.
  AddEntries(f.Properties, OtherIncomeKind, [&](const TForeignProperty& i) {
    return TForeignItem{prop.AmountChargeable(i), prop.ForeignTax(i), prop.ForeignTaxRate(i),
                        i.ClaimRelief == 1};
  });
  AddEntries(f.OtherIncome.Pensions, OtherIncomeKind, [&](const TForeignOtherIncomePension& i) {
    return TForeignItem{othr.PensionAmountChargeable(i), othr.PensionForeignTax(i),
                        othr.PensionForeignTaxRate(i), othr.PensionClaimForTaxCreditRelief(i)};
  });
  AddEntries(f.OtherIncome.SocialSecurityBenefits, OtherIncomeKind,
             [&](const TForeignOtherIncomeSSBenefit& i) {
               return TForeignItem{othr.BenefitAmountChargeable(i), othr.BenefitForeignTax(i),
                                   othr.BenefitForeignTaxRate(i),
                                   othr.BenefitClaimForTaxCreditRelief(i)};
             });
  AddEntries(f.TaxCredits, OtherIncomeKind, [&](const TForeignTaxCredit& i) {
    return TForeignItem{elsewhere.AmountChargeable(i), elsewhere.ForeignTax(i),
                        elsewhere.ForeignTaxRate(i), elsewhere.ClaimForTaxCreditRelief(i)};
  });
  AddEntries(f.TrustOtherIncome, OtherIncomeKind, [&](const TForeignTrustOtherIncome& i) {
    return TForeignItem{othr.TrustOtherIncomeAmountChargeable(i),
                        othr.TrustOtherIncomeForeignTax(i), othr.TrustOtherIncomeForeignTaxRate(i),
                        othr.TrustOtherIncomeClaimForTaxCreditRelief(i)};
  });
  // Tagged as other income in spite of the list's name: a claiming entry comes out of
  // WorkNonSavings, not WorkDividends.
  AddEntries(f.RemittanceDividends, OtherIncomeKind, [&](const TForeignRemittanceDividend& i) {
    return TForeignItem{remitted.AmountChargeable(i), remitted.ForeignTax(i),
                        remitted.ForeignTaxRate(i), remitted.ClaimForTaxCreditRelief(i)};
  });
  Items.SortByRate();
}

void TTotTCR::SeedWorkingValues() {
  TTOTTAX& liability = Root.TOTTAX();
  TSETOFFDEDS& taxable = Root.SETOFFDEDS();
  // The last term turns an amount of gains into tax: 10000 of notional-tax gains with C9 at 0.22
  // adds 2200.
  Work.WorkReductions = liability.VocationalTrainingReduction() + liability.VctAndEisReduction() +
                        liability.RestrictedRateReduction() + liability.NotionalTaxCredits() +
                        liability.TopSlicingRelief() +
                        taxable.NotionalTaxGainsTaxable() * Root.Varia().C9;
  // Needs WorkReductions from the line above. Reductions of 3500 against tax of 3000 leave 0, not
  // a negative tax.
  Work.WorkUKTax = MaxDouble(0, liability.TaxAtBands() - Work.WorkReductions);
  Work.WorkMarriedCouplesAllowance = Root.Married().MarriedCouplesAllowance();
  Work.WorkIncomeForAgeAllowance = Root.TOTINC().IncomeForAgeAllowance();
  Work.WorkPersonalAllowance = Root.Personal().PersonalAllowance();
  // The categories start from the taxable amounts. Entries are taken out of non-savings, savings
  // and dividends only; lump sums and the notional-tax figures are no entry's category.
  Work.WorkNonSavings = taxable.NonSavingsTaxable();
  Work.WorkLumpSumsAndGains = taxable.LumpSumsAndGainsTaxable();
  Work.WorkSavings = taxable.SavingsTaxable();
  Work.WorkDividends = taxable.DividendsTaxable();
  Work.WorkNotionalTaxIncome = taxable.NotionalTaxIncomeTaxable();
  Work.WorkNotionalTaxGains = taxable.NotionalTaxGainsTaxable();
}

double TTotTCR::EntryRelief(const TForeignItem& entry) {
  return Root.BANDS().ItemRelief(Work, entry);
}

// Each figure is measured on the values as they stood before the entry, and
// they change in this order. A non-claiming entry's income stays in.
void TTotTCR::AdvanceWorkingValues(const TForeignItem& entry) {
  Work.WorkUKTax = Root.BANDS().TaxAfterItem(Work, entry);
  Work.WorkMarriedCouplesAllowance = Root.MCA().AllowanceAfterItem(Work);
  Work.WorkPersonalAllowance = Root.Personal2().AllowanceAfterItem(Work);
  // Assigned after both allowances, so that their calls are given the income for age allowance
  // from before this entry.
  Work.WorkIncomeForAgeAllowance = Root.Personal2().IncomeAfterItem(Work);
  if (!entry.ClaimRelief) return;
  double& category = Work.*CategoryOf(entry.IncomeKind);
  // A category of 5000 with an entry of 1000 and deductions of 100 becomes 4100, a fall equal to
  // WorkEntryIncome. The floor applies before the deductions go back: a category of 600 becomes
  // 100, not 0.
  category = MaxDouble(0, category - entry.AmountChargeable) + entry.RelevantDeductions;
}
