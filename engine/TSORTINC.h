// Income sorted into rows by source and into the six tax categories:
//   1 non-savings income;
//   2 lump sums and gains, taxed like 1 but set off and banded after it;
//   3 savings income;
//   4 dividend-type income;
//   5 income carrying a notional basic-rate credit, taxed with 1;
//   6 life-insurance gains carrying notional basic-rate tax.
// Nothing is floored here, so a loss in a source reduces its row and category.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TSORTINC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double EmploymentIncome();    // 1
  double EmploymentLumpSums();  // 2
  double EmploymentTotal();
  double ShareSchemeGains();  // 1
  double ShareSchemeGainsTotal();
  double SelfEmploymentProfits();  // 1
  double SelfEmploymentTotal();
  double PartnershipTradingProfits();  // 1
  double PartnershipSavings();         // 3
  double PartnershipDividends();       // 4
  double PartnershipTotal();
  double PropertyProfits();  // 1
  double PropertyTotal();
  double ForeignNonSavings();        // 1
  double ForeignLifeGains();         // 2
  double ForeignSavings();           // 3
  double ForeignDividends();         // 4
  double ForeignNotionalTaxGains();  // 6
  double ForeignTotal();
  double NonSavingsFromTrustsAndEstates();  // 1
  double SavingsFromTrustsAndEstates();     // 3
  double DividendsFromTrustsAndEstates();   // 4
  double EstatesNotionalTaxIncome();        // 5
  double TrustsAndEstatesTotal();
  double UKInterest();  // 3
  double UKInterestTotal();
  double UKDividends();  // 4
  double UKDividendsTotal();
  double PensionsAndBenefits();  // 1
  double PensionsAndBenefitsTotal();
  double LifeGainsNoTaxTreatedAsPaid();  // 2
  double AVCRefunds();                   // 5
  double LifeGainsTaxTreatedAsPaid();    // 6
  double LifeInsuranceTotal();
  double OtherIncome();  // 1
  double OtherIncomeTotal();

  double NonSavingsIncome();   // category 1
  double LumpSumsAndGains();   // category 2
  double SavingsIncome();      // category 3
  double DividendIncome();     // category 4
  double NotionalTaxIncome();  // category 5
  double NotionalTaxGains();   // category 6
  double TotalIncome();        // the rows added, equal to the six categories added

private:
  struct TMemos {
    TMemo<double> ForeignTotal, TrustsAndEstatesTotal, NonSavingsIncome, LumpSumsAndGains,
        SavingsIncome, DividendIncome, NotionalTaxIncome, NotionalTaxGains, TotalIncome;
  } M;
};
