#include "PageMakers.h"

#include "pages/personal/TfPersonalDetails.h"
#include "pages/partnershipreturn/DetailsPages.h"
#include "pages/partnershipreturn/PropertyPages.h"
#include "pages/partnershipreturn/TradingPages.h"
#include "pages/partnerships/PartnershipPages.h"
#include "pages/personal/TfTaxDetails.h"
#include "pages/savings/SavingsPages.h"
#include "pages/selfemployment/SelfEmploymentPages.h"
#include "shell/TPageFactory.h"

namespace {

template <class TPage>
std::unique_ptr<TfEntryForm> Make(TTaxDocument& doc, TPageHost& host, QWidget* parent) {
  return std::make_unique<TPage>(doc, host, parent);
}

struct TPageMaker {
  int ScreenId;
  TPageFactory::TMaker Maker;
};

}  // namespace

void RegisterPageMakers(TPageFactory& factory) {
  const TPageMaker makers[] = {
      {300, Make<TfPersonalDetails>},
      {400, Make<TfTaxDetails>},
      {3000, Make<TfSEBusinessDetails>},
      {3200, Make<TfSETurnover>},
      {3300, Make<TfSEExpenses>},
      {3500, Make<TfSECapAllow>},
      {3600, Make<TfSEAdProfitLoss>},
      {3700, Make<TfSELosses>},
      {3800, Make<TfSEOtherIncome>},
      {3900, Make<TfSEBalanceSheet>},
      {4100, Make<TfPIPartnershipDetails>},
      {4300, Make<TfPIProfits>},
      {4400, Make<TfPILossesDeductions>},
      {4500, Make<TfPITaxedIncome>},
      {4700, Make<TfPIUTILandAndProperty>},
      {4800, Make<TfPIUTIForeignIncome>},
      {4900, Make<TfPIUTIOther>},
      {5100, Make<TfSINatSavings>},
      {5200, Make<TfSIDiviUnits>},
      {5300, Make<TfSILifeInsurance>},
      {5400, Make<TfSIInterestAndOther>},
      {11800, Make<TfPRDetails>},
      {11900, Make<TfPRCGT>},
      {12100, Make<TfPRTradeDetails>},
      {12300, Make<TfPRTurnover>},
      {12400, Make<TfPRExpenses>},
      {12500, Make<TfPRCapitalAllowances>},
      {12600, Make<TfPRBalanceSheet>},
      {12800, Make<TfPRPropFurnHol>},
      {12900, Make<TfPRPropOther>},
  };
  for (const TPageMaker& page : makers) factory.SetMaker(page.ScreenId, page.Maker);
}
