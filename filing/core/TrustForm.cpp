/*
 * Adds the trusts and estates page to the return when the engine calls for it. Two constant tables
 * pair the element name of each income group with the calculator methods behind its three cells,
 * and one template walks either table and calls them on the matching calculator. Foreign tax and
 * the additional text come straight from the document instead.
 */
#include "TrustForm.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "model/TTaxDocument.h"

namespace {

// One income group of the page: its name and its three cells.
template <class C> struct TIncomeGroup {
  const char* Name;
  // Pointers to non-const methods, which is why the calculator is passed on by non-const
  // reference.
  double (C::*IncomeReceivable)();
  double (C::*TaxPaid)();
  double (C::*TaxableAmount)();
};

// The groups are added in the order of these rows, so moving a row changes the order within the
// message.
constexpr TIncomeGroup<TTRUSTS> TrustGroups[] = {
    {"IncomeTaxedAtRateApplicableToTrusts", &TTRUSTS::TrustRateIncomeReceivable,
     &TTRUSTS::TrustRateTaxPaid, &TTRUSTS::TrustRateTaxableAmount},
    {"IncomeTaxedAtBasicRate", &TTRUSTS::BasicRateIncomeReceivable, &TTRUSTS::BasicRateTaxPaid,
     &TTRUSTS::BasicRateTaxableAmount},
    {"IncomeTaxedAtTheSavingsRate", &TTRUSTS::SavingsRateIncomeReceivable,
     &TTRUSTS::SavingsRateTaxPaid, &TTRUSTS::SavingsRateTaxableAmount},
    {"IncomeTaxedAtTheDividendRate", &TTRUSTS::DividendRateIncomeReceivable,
     &TTRUSTS::DividendRateTaxPaid, &TTRUSTS::DividendRateTaxableAmount},
};

// A method pointer's type includes its class, so these rows cannot share one table with those of
// the trusts.
constexpr TIncomeGroup<TEstates> EstateGroups[] = {
    {"IncomeBearingBasicRateTax", &TEstates::BasicRateIncomeReceivable, &TEstates::BasicRateTaxPaid,
     &TEstates::BasicRateTaxableAmount},
    {"IncomeBearingSavingsRateTax", &TEstates::SavingsRateIncomeReceivable,
     &TEstates::SavingsRateTaxPaid, &TEstates::SavingsRateTaxableAmount},
    {"IncomeBearingRepayableDividendRateTax", &TEstates::RepayableDividendRateIncomeReceivable,
     &TEstates::RepayableDividendRateTaxPaid, &TEstates::RepayableDividendRateTaxableAmount},
    {"IncomeBearingNonRepayableBasicRateTax", &TEstates::NonRepayableBasicRateIncomeReceivable,
     &TEstates::NonRepayableBasicRateTaxPaid, &TEstates::NonRepayableBasicRateTaxableAmount},
    {"IncomeBearingNonRepayableSavingsRateTax", &TEstates::NonRepayableSavingsRateIncomeReceivable,
     &TEstates::NonRepayableSavingsRateTaxPaid, &TEstates::NonRepayableSavingsRateTaxableAmount},
    {"IncomeBearingNonRepayableDividendRateTax",
     &TEstates::NonRepayableDividendRateIncomeReceivable,
     &TEstates::NonRepayableDividendRateTaxPaid, &TEstates::NonRepayableDividendRateTaxableAmount},
};

// N is deduced from the table, so a new row is written with no change here. C ties table and
// calculator together: passing the trusts table with the estates calculator does not compile.
template <class C, std::size_t N>
TXMLObject& AddIncomeGroups(TXMLObject& form, const char* name, C& calc,
                            const TIncomeGroup<C> (&groups)[N]) {
  TXMLObject& parent = form.AddChild(name);
  for (const TIncomeGroup<C>& g : groups)
    AddAmountGroup(parent, g.Name,
                   {{"IncomeReceivable", (calc.*g.IncomeReceivable)()},
                    {"TaxPaid", (calc.*g.TaxPaid)()},
                    {"TaxableAmount", (calc.*g.TaxableAmount)()}});
  return parent;
}

} // namespace

void AddTrustForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  // Leaves before the first AddChild, so a return without this page gets no empty TrustForm
  // element.
  if (!engine.TrustsEtc()) return;
  const TOtherIncome& other = document.Income.OtherIncome;
  TXMLObject& form = sa100.AddChild("TrustForm");
  AddIncomeGroups(form, "IncomeFromTrusts", engine.TRUSTS(), TrustGroups);
  TXMLObject& estates =
      AddIncomeGroups(form, "IncomeFromEstatesOfDeceased", engine.Estates(), EstateGroups);
  // Added through the returned parent, so the total stands inside the estates element, behind its
  // groups.
  AddAmounts(estates, {{"TotalForeignTax", other.ForeignTaxNotClaimed}});
  AddFreeTextLines(form.AddChild("AdditionalInformationTrusts"), other.AdditionalInformation);
}
