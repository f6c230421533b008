// Foreign income: savings, dividends, remittance-basis income, property
// abroad, pensions and benefits from abroad, foreign life insurance gains,
// income of overseas trusts and companies, and the tax credit relief claims.
#pragma once

#include "model/ForeignItems.h"
#include "model/ForeignProperty.h"
#include "model/TReport.h"
#include "platform/core/TStringList.h"

#include <string>

class TForeignOtherIncome {
public:
  TForeignOtherIncome() { Clear(); }

  std::string Tag;
  TForeignOtherIncomePensionList Pensions;
  TForeignOtherIncomeSSBenefitList SocialSecurityBenefits;
  TForeignOtherIncomeLifeInsList LifeInsurance;
  TForeignOtherIncomeTrustCoList TrustsAndCompanies;  // kept in the file only
  // Offshore funds, non-resident trusts, income of trusts or companies abroad.
  double OffshoreIncome;
  int OmittedIncome;  // income or benefits of those omitted

  // Leaves the four lists as they are.
  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Pensions.Io(ar);
    SocialSecurityBenefits.Io(ar);
    LifeInsurance.Io(ar);
    TrustsAndCompanies.Io(ar);
    ar.Money(OffshoreIncome);
    ar.Integer(OmittedIncome);
  }
};

class TForeign {
public:
  TForeign() { Clear(); }

  std::string Tag;
  TForeignSavingsList Savings;
  TForeignRemittanceDividendList RemittanceDividends;
  TForeignDividendList Dividends;
  TForeignPropertyList Properties;
  TStringList PropertyAdditionalInformation;
  TForeignTrustIncomeList TrustDividends;  // received by an overseas trust or company
  TForeignTrustOtherIncomeList TrustOtherIncome;
  TForeignOtherIncome OtherIncome;
  TForeignTaxCreditList TaxCredits;  // for foreign income entered elsewhere
  TForeignTaxCreditCGList CapitalGainsTaxCredits;
  TStringList AdditionalInformation;

  // Empties the two additional-information texts; leaves every list and
  // OtherIncome as they are.
  void Clear();
  // Every item of every list, blank ones included.
  void Report(TReport& out) const;

  // What overseas trusts and companies received, with the offshore income,
  // adds up to more than zero.
  bool HasForeignTrustIncome() const;

  // The file order differs from the order above.
  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Savings.Io(ar);
    RemittanceDividends.Io(ar);
    Properties.Io(ar);
    OtherIncome.Io(ar);
    TaxCredits.Io(ar);
    CapitalGainsTaxCredits.Io(ar);
    if (ar.Version() >= 6) {
      // Both trust lists carry the same item tag: only their place tells them apart.
      TrustDividends.Io(ar);
      TrustOtherIncome.Io(ar);
      Dividends.Io(ar);
    }
    ar.Lines(AdditionalInformation);
    if (ar.Version() >= 6) ar.Lines(PropertyAdditionalInformation);
  }
};
