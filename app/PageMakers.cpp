#include "PageMakers.h"

#include "pages/allowances/AllowancesPages.h"
#include "pages/capitalgains/CapitalGainsPages.h"
#include "pages/employment/EmploymentPages.h"
#include "pages/employment/MinisterPages.h"
#include "pages/employment/SharePages.h"
#include "pages/foreign/ForeignPages.h"
#include "pages/nonresidence/NonResidencePages.h"
#include "pages/otherincome/OtherIncomePages.h"
#include "pages/otherinformation/OtherInformationPages.h"
#include "pages/personal/TfPersonalDetails.h"
#include "pages/partnershipreturn/DetailsPages.h"
#include "pages/partnershipreturn/ForeignPages.h"
#include "pages/partnershipreturn/PropertyPages.h"
#include "pages/partnershipreturn/SavingsPages.h"
#include "pages/partnershipreturn/StatementPages.h"
#include "pages/partnershipreturn/TradingPages.h"
#include "pages/partnerships/PartnershipPages.h"
#include "pages/pensions/PensionPages.h"
#include "pages/personal/TfTaxDetails.h"
#include "pages/property/PropertyPages.h"
#include "pages/reliefs/ReliefPages.h"
#include "pages/savings/SavingsPages.h"
#include "pages/sections/TfSectionHeader.h"
#include "pages/selfemployment/SelfEmploymentPages.h"
#include "results/forms/Tf11CTC.h"
#include "results/forms/TfR40.h"
#include "results/forms/TfSA100.h"
#include "results/forms/TfSA101.h"
#include "results/forms/TfSA101M.h"
#include "results/forms/TfSA102.h"
#include "results/forms/TfSA103.h"
#include "results/forms/TfSA104.h"
#include "results/forms/TfSA104F.h"
#include "results/forms/TfSA105.h"
#include "results/forms/TfSA106.h"
#include "results/forms/TfSA107.h"
#include "results/forms/TfSA108.h"
#include "results/forms/TfSA109.h"
#include "results/forms/TfSA303.h"
#include "results/forms/TfSA800.h"
#include "results/forms/TfSA800PS.h"
#include "results/forms/TfSA800TP.h"
#include "results/forms/TfSA801.h"
#include "results/forms/TfSA802.h"
#include "results/forms/TfSA803.h"
#include "results/forms/TfSA804.h"
#include "results/review/ReviewMessages.h"
#include "results/review/ReviewMessagesPages.h"
#include "results/summary/TfTaxReviewWFTCDPTC.h"
#include "results/summary/TfTaxSumm.h"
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
      {1200, Make<TfEmployerDetails>},
      {1300, Make<TfEmployerIncomeAndTaxPaid>},
      {1400, Make<TfEmpFringeBenefits>},
      {1500, Make<TfEmpExpenses>},
      {1600, Make<TfEmpLumpSums>},
      {1800, Make<TfMORIncome>},
      {1900, Make<TfMORBenefits>},
      {2000, Make<TfMORExpenses>},
      {2100, Make<TfMORLumpSums>},
      {2300, Make<TfEmpShareASR>},
      {2400, Make<TfEmpShareAD>},
      {2500, Make<TfEmpShareEMI>},
      {2600, Make<TfEmpShareUNAP>},
      {2700, Make<TfEmpShareAESP>},
      {2800, Make<TfEmpShareACQ>},
      {600, Make<TfNonRes_1>},
      {700, Make<TfNonRes_2>},
      {800, Make<TfNonRes_3>},
      {900, Make<TfNonRes_4>},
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
      {10400, Make<TfSA102>},
      {10500, Make<TfSA103>},
      {10600, Make<TfSA104>},
      {10700, Make<TfSA104F>},
      {11300, Make<TfR40>},
      {11400, Make<Tf11CTC>},
      {11500, Make<TfSA303>},
      {11800, Make<TfPRDetails>},
      {11900, Make<TfPRCGT>},
      {12100, Make<TfPRTradeDetails>},
      {12300, Make<TfPRTurnover>},
      {12400, Make<TfPRExpenses>},
      {12500, Make<TfPRCapitalAllowances>},
      {12600, Make<TfPRBalanceSheet>},
      {12800, Make<TfPRPropFurnHol>},
      {12900, Make<TfPRPropOther>},
      {13100, Make<TfPRForeignUKTax>},
      {13200, Make<TfPRForeignNoUKTax>},
      {13300, Make<TfPRForeignProperty>},
      {13500, Make<TfPRSIDividends>},
      {13600, Make<TfPRSIInterest>},
      {13700, Make<TfPROther>},
      {13900, Make<TfPRStatement>},
      {14000, Make<TfPRStateOther>},
      {14200, Make<TfSA800>},
      {14300, Make<TfSA800PS>},
      {14400, Make<TfSA800TP>},
      {14500, Make<TfSA801>},
      {14600, Make<TfSA802>},
      {14700, Make<TfSA803>},
      {14800, Make<TfSA804>},
      {14900, Make<TfPRMessages>},
      {5600, Make<TfFISavings>},
      {5700, Make<TfFIProperty>},
      {5800, Make<TfForeignTrusts>},
      {5900, Make<TfFIOther>},
      {6000, Make<TfFIElsewhere>},
      {6200, Make<TfBenefits>},
      {6300, Make<TfPensions>},
      {6500, Make<TfPropertyBackgroundInfo>},
      {6600, Make<TfFurnishedHoliday>},
      {6700, Make<TfOtherProperty>},
      {6900, Make<TfOITrusts>},
      {7000, Make<TfOIOther>},
      {7200, Make<TfOutLoansMortgages>},
      {7400, Make<TfOutPenPersonal>},
      {7500, Make<TfOutPenOther>},
      {7600, Make<TfOutCharity>},
      {7700, Make<TfOutOther>},
      {7900, Make<TfAllowancesMCA>},
      {8000, Make<TfAllowancesBlind>},
      {8100, Make<TfAllowancesTaxCredits>},
      {8300, Make<TfCGTDisposals>},
      {8400, Make<TfCGTTrustGains>},
      {8500, Make<TfCGTLosses>},
      {8700, Make<TfTaxAlreadyPaid>},
      {8800, Make<TfTaxRefund>},
      {10100, Make<TfSA100>},
      {10200, Make<TfSA101>},
      {10300, Make<TfSA101M>},
      {10800, Make<TfSA105>},
      {10900, Make<TfSA106>},
      {11000, Make<TfSA107>},
      {11100, Make<TfSA108>},
      {11200, Make<TfSA109>},
      {9000, Make<TfTaxReviewSection>},
      {9100, Make<TfTaxSumm>},
      {9200, Make<TfTaxReviewWFTCDPTC>},
  };
  for (const TPageMaker& page : makers) factory.SetMaker(page.ScreenId, page.Maker);
  RegisterSectionHeaders(factory);
  InstallReviewCollectors(factory);
}
