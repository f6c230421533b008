// The item records of the foreign section, one per country, policy or gain,
// and their lists. The property item has a file of its own.
#pragma once

#include "model/TOwningList.h"

#include <string>

// The layout that seven kinds of foreign income share; each kind only sets
// its tag. Two kinds share the tag "[Foreign Trust Income]": the list that
// holds an item tells them apart.
class TForeignStandardItem {
public:
  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Country;  // where the income arises; the item name, at most 255 characters
  int Unremittable;
  double AmountBeforeTax;
  double UKTax;
  double ForeignTax;        // already paid
  double AmountChargeable;  // where it differs; 0 when none is entered
  int ClaimRelief;          // claim tax credit relief; 1 after Clear
  double RelevantDeductions;  // reliefs claimed elsewhere for this income

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Country);
    ar.Integer(Unremittable);
    ar.Money(AmountBeforeTax);
    ar.Money(UKTax);
    ar.Money(ForeignTax);
    ar.Money(AmountChargeable);
    ar.Integer(ClaimRelief);
    ar.Money(RelevantDeductions);
  }

protected:
  explicit TForeignStandardItem(const char* tag) : DefaultTag(tag) { Clear(); }

private:
  const char* DefaultTag;
};

// Interest and other savings income.
class TForeignSaving : public TForeignStandardItem {
public:
  TForeignSaving() : TForeignStandardItem("[Foreign Saving]") {}
};

class TForeignDividend : public TForeignStandardItem {
public:
  TForeignDividend() : TForeignStandardItem("[Foreign Dividend]") {}
};

// Dividends received by an overseas trust or company.
class TForeignTrustIncome : public TForeignStandardItem {
public:
  TForeignTrustIncome() : TForeignStandardItem("[Foreign Trust Income]") {}
};

// Other income received by an overseas trust or company.
class TForeignTrustOtherIncome : public TForeignStandardItem {
public:
  TForeignTrustOtherIncome() : TForeignStandardItem("[Foreign Trust Income]") {}
};

class TForeignOtherIncomePension : public TForeignStandardItem {
public:
  TForeignOtherIncomePension() : TForeignStandardItem("[Foreign Pension]") {}
};

class TForeignOtherIncomeSSBenefit : public TForeignStandardItem {
public:
  TForeignOtherIncomeSSBenefit() : TForeignStandardItem("[Foreign SSBenefit]") {}
};

// Kept in the file only: no page edits it.
class TForeignOtherIncomeTrustCo : public TForeignStandardItem {
public:
  TForeignOtherIncomeTrustCo() : TForeignStandardItem("[Foreign Trust Co.]") {}
};

// Dividends, interest and other savings income taxable on the remittance
// basis: the standard layout without Unremittable.
class TForeignRemittanceDividend {
public:
  TForeignRemittanceDividend() { Clear(); }

  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Country;  // the item name, at most 255 characters
  double AmountBeforeTax;
  double UKTax;
  double ForeignTax;
  double AmountChargeable;
  int ClaimRelief;  // 1 after Clear
  double RelevantDeductions;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Country);
    ar.Money(AmountBeforeTax);
    ar.Money(UKTax);
    ar.Money(ForeignTax);
    ar.Money(AmountChargeable);
    ar.Integer(ClaimRelief);
    ar.Money(RelevantDeductions);
  }
};

// A foreign life insurance gain.
class TForeignOtherIncomeLifeIns {
public:
  TForeignOtherIncomeLifeIns() { Clear(); }

  std::string Tag;
  int ItemNumber;      // kept in the file only
  std::string Policy;  // the item name, at most 255 characters
  double AmountOfGain;
  double NotionalTax;
  int NumberOfYears;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Policy);
    ar.Money(AmountOfGain);
    ar.Money(NotionalTax);
    ar.Integer(NumberOfYears);
  }
};

// Tax credit relief for foreign income entered elsewhere in the return.
class TForeignTaxCredit {
public:
  TForeignTaxCredit() { Clear(); }

  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Country;  // the item name, at most 255 characters
  int Unremittable;     // no page sets it
  double ForeignTax;
  double AmountChargeable;
  int ClaimRelief;  // 1 after Clear
  double RelevantDeductions;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Country);
    ar.Integer(Unremittable);
    ar.Money(ForeignTax);
    ar.Money(AmountChargeable);
    ar.Integer(ClaimRelief);
    ar.Money(RelevantDeductions);
  }
};

// Tax credit relief for one foreign capital gain.
class TForeignTaxCreditCG {
public:
  TForeignTaxCreditCG() { Clear(); }

  std::string Tag;
  int ItemNumber;  // kept in the file only
  double UKRulesGain;
  std::string UKRulesPeriod;  // over which the gain accrued; at most 255 characters
  double ForeignRulesGain;
  std::string ForeignRulesPeriod;  // at most 255 characters
  double ForeignTax;
  int ClaimRelief;  // 1 after Clear
  double TaxCreditRelief;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Money(UKRulesGain);
    ar.ShortText(UKRulesPeriod);
    ar.Money(ForeignRulesGain);
    ar.ShortText(ForeignRulesPeriod);
    ar.Money(ForeignTax);
    ar.Integer(ClaimRelief);
    ar.Money(TaxCreditRelief);
  }
};

using TForeignSavingsList = TOwningList<TForeignSaving>;
using TForeignDividendList = TOwningList<TForeignDividend>;
using TForeignTrustIncomeList = TOwningList<TForeignTrustIncome>;
using TForeignTrustOtherIncomeList = TOwningList<TForeignTrustOtherIncome>;
using TForeignOtherIncomePensionList = TOwningList<TForeignOtherIncomePension>;
using TForeignOtherIncomeSSBenefitList = TOwningList<TForeignOtherIncomeSSBenefit>;
using TForeignOtherIncomeTrustCoList = TOwningList<TForeignOtherIncomeTrustCo>;
using TForeignRemittanceDividendList = TOwningList<TForeignRemittanceDividend>;
using TForeignOtherIncomeLifeInsList = TOwningList<TForeignOtherIncomeLifeIns>;
using TForeignTaxCreditList = TOwningList<TForeignTaxCredit>;
using TForeignTaxCreditCGList = TOwningList<TForeignTaxCreditCG>;
