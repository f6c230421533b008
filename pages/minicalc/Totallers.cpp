// The 35 list totallers: each one's list, columns, rows, totals and the page
// fields the totals go to.
#include "TfListTotaller.h"

#include "model/TTaxDocument.h"

namespace {

template <class T> using TColumns = const TTotallerColumn<T>[];

// Lists.

TOwningList<TSubContractor>& BusinessSubcontractors(TTaxDocument& doc) {
  return doc.Income.SelfEmployment.Businesses.Current().Subcontractors;
}
TOwningList<TSubContractor>& TradeSubcontractors(TTaxDocument& doc) {
  return doc.Partnership.Trades.Current().Subcontractors;
}
TOwningList<TDividend>& CompanyDividends(TTaxDocument& doc) {
  return doc.Income.Savings.Dividends.CompanyDividends;
}
TOwningList<TDividend>& ScripDividends(TTaxDocument& doc) {
  return doc.Income.Savings.Dividends.ScripDividends;
}
TOwningList<TUKDividendUnit>& DividendUnits(TTaxDocument& doc) {
  return doc.Income.Savings.UnitTrusts.UKDividendUnits;
}
TOwningList<TInterestDividendUnit>& InterestUnits(TTaxDocument& doc) {
  return doc.Income.Savings.UnitTrusts.InterestUnits;
}
TOwningList<TInterestGross>& InterestGross(TTaxDocument& doc) {
  return doc.Income.Savings.Interest.GrossItems;
}
TOwningList<TInterestNet>& InterestNet(TTaxDocument& doc) {
  return doc.Income.Savings.Interest.NetItems;
}
TOwningList<TOtherSaving>& OtherSavings(TTaxDocument& doc) {
  return doc.Income.Savings.OtherSavings;
}
TOwningList<TCurrentPension>& OtherPensions(TTaxDocument& doc) {
  return doc.Income.Pensions.OtherPensions;
}
TOwningList<TTrust>& Trusts(TTaxDocument& doc) {
  return doc.Income.OtherIncome.Trusts;
}
TOwningList<TEstate>& Estates(TTaxDocument& doc) {
  return doc.Income.OtherIncome.Estates;
}
TOwningList<TOutLoan>& Loans(TTaxDocument& doc) {
  return doc.Outgoings.Loans;
}
TOwningList<TOutPersonalPension>& SelfEmployedPensions(TTaxDocument& doc) {
  return doc.Outgoings.Pension.SEPensions;
}
TOwningList<TOutPersonalPension>& EmployeePensions(TTaxDocument& doc) {
  return doc.Outgoings.Pension.EmployeePensions;
}
TOwningList<TOutCovenant>& Covenants(TTaxDocument& doc) {
  return doc.Outgoings.Other.Covenants;
}
TOwningList<TOutGiftAidDonation>& GiftAid(TTaxDocument& doc) {
  return doc.Outgoings.Other.GiftAidDonations;
}
TPSavings& PSavings(TTaxDocument& doc) {
  return doc.Partnership.Savings;
}
TOwningList<TPDividend>& PCompanyDividends(TTaxDocument& doc) {
  return PSavings(doc).Dividends.CompanyDividends;
}
TOwningList<TPDividend>& PScripDividends(TTaxDocument& doc) {
  return PSavings(doc).Dividends.ScripDividends;
}
TOwningList<TPUKDividendUnit>& PDividendUnits(TTaxDocument& doc) {
  return PSavings(doc).UnitTrusts.UKDividendUnits;
}
TOwningList<TPInterestDividendUnit>& PInterestUnits(TTaxDocument& doc) {
  return PSavings(doc).UnitTrusts.InterestUnits;
}
TOwningList<TInterestNet>& PInterestNet(TTaxDocument& doc) {
  return PSavings(doc).Interest.InterestPaidNet;
}
TOwningList<TOtherSaving>& POtherInterestNet(TTaxDocument& doc) {
  return PSavings(doc).Interest.OtherInvestmentIncome;
}
TOwningList<TPInterestGross>& PBankGross(TTaxDocument& doc) {
  return PSavings(doc).Interest.BankAndBuildingSocietyGross;
}
TOwningList<TPInterestGross>& PNationalSavingsGross(TTaxDocument& doc) {
  return PSavings(doc).Interest.NationalSavingsGross;
}
TOwningList<TPInterestGross>& POtherSavingsGross(TTaxDocument& doc) {
  return PSavings(doc).Interest.OtherSavingsGross;
}
TOwningList<TPOtherIncomeItem>& POtherIncome(TTaxDocument& doc) {
  return PSavings(doc).OtherIncome.Items;
}

// Columns.

TColumns<TSubContractor> SESubcontractorColumns = {
    {"Contractor", 286, &TSubContractor::ContractorName},
    {"Amount of deduction", 146, &TSubContractor::Deduction}};
TColumns<TSubContractor> PRSubcontractorColumns = {
    {"Contractor", 286, &TSubContractor::ContractorName},
    {"Amount of deduction", 140, &TSubContractor::Deduction}};

template <class T> const TTotallerColumn<T> UKDividendColumns[] = {
    {"Company", 300, &T::CompanyName}, {"Dividend", 90, &T::Dividend}};
template <class T> const TTotallerColumn<T> ScripColumns[] = {
    {"Company", 237, &T::CompanyName},
    {"Dividend", 89, &T::Dividend},
    {"Notional tax", 89, &T::NotionalTax}};
template <class T> const TTotallerColumn<T> DividendUnitColumns[] = {
    {"Name of unit trust", 304, &T::TrustName}, {"Dividend", 110, &T::Dividend}};
template <class T> const TTotallerColumn<T> InterestUnitColumns[] = {
    {"Name of unit trust", 237, &T::TrustName},
    {"Amount after tax", 126, &T::AmountAfterTax},
    {"Tax deducted", 106, &T::TaxDeducted}};

TColumns<TInterestGross> IntGrossColumns = {
    {"Name of bank/building society", 220, &TInterestGross::BankName},
    {"Account number", 120, &TInterestGross::AccountNumber},
    {"Amount received", 118, &TInterestGross::Amount}};
TColumns<TInterestNet> IntNetColumns = {
    {"Name of bank/building society", 235, &TInterestNet::BankName},
    {"Account number", 120, &TInterestNet::AccountNumber},
    {"Amount received", 120, &TInterestNet::AmountAfterTax}};
TColumns<TPInterestGross> PRBankGrossColumns = {
    {"Name of bank/building society", 235, &TPInterestGross::BankName},
    {"Account number", 120, &TPInterestGross::AccountNumber},
    {"Amount received", 120, &TPInterestGross::Amount}};
TColumns<TPInterestGross> PRAccountColumns = {
    {"Account name", 304, &TPInterestGross::BankName}, {"Amount", 110, &TPInterestGross::Amount}};

TColumns<TOtherSaving> OtherSavingColumns = {
    {"Source", 185, &TOtherSaving::Source},
    {"Amount after tax", 100, &TOtherSaving::AmountReceived},
    {"Tax deducted", 100, &TOtherSaving::TaxDeducted},
    {"Amount before tax", 100, &TOtherSaving::GrossAmount}};
TColumns<TCurrentPension> PensionColumns = {
    {"Name of payer", 139, &TCurrentPension::PayerName},
    {"Gross amount", 110, &TCurrentPension::GrossAmount},
    {"Tax deducted", 110, &TCurrentPension::TaxDeducted},
    {"Exempt amount", 110, &TCurrentPension::ExemptAmount}};

TColumns<TTrust> TrustColumns = {
    {"Name of trust/details of trust/settlement", 286, &TTrust::Name},
    {"Income receivable", 132, &TTrust::IncomeReceivable}};
TColumns<TTrust> ATTrustColumns = {
    {"Name of trust/details of trust/settlement", 306, &TTrust::Name},
    {"Income receivable", 140, &TTrust::IncomeReceivable}};
TColumns<TTrust> DRTrustColumns = {
    {"Name of trust/details of trust/settlement", 284, &TTrust::Name},
    {"Income receivable", 132, &TTrust::IncomeReceivable}};
TColumns<TEstate> EstateColumns = {
    {"Name of deceased", 286, &TEstate::Name},
    {"Income receivable", 132, &TEstate::IncomeReceivable}};
TColumns<TEstate> DREstateColumns = {
    {"Reference", 284, &TEstate::Name}, {"Income receivable", 132, &TEstate::IncomeReceivable}};

TColumns<TOutLoan> LoanColumns = {
    {"Name of lender", 286, &TOutLoan::Name}, {"Interest paid", 132, &TOutLoan::InterestPaid}};
TColumns<TOutPersonalPension> PersonalPensionColumns = {
    {"Pension provider", 236, &TOutPersonalPension::Provider},
    {"Policy reference", 119, &TOutPersonalPension::Reference},
    {"Payments made", 115, &TOutPersonalPension::Payments}};
template <class T> const TTotallerColumn<T> CharityColumns[] = {
    {"Name of charity", 286, &T::Name}, {"Amount paid", 132, &T::Amount}};

TColumns<TPOtherIncomeItem> PROtherIncomeColumns = {
    {"Account name", 128, &TPOtherIncomeItem::Name},
    {"Amount after tax", 120, &TPOtherIncomeItem::AmountAfterTax},
    {"Tax deducted", 95, &TPOtherIncomeItem::TaxDeducted},
    {"Amount before tax", 130, &TPOtherIncomeItem::AmountBeforeTax}};

// The lists as the dialogs see them; trusts and estates by their kind codes.

const TTotallerListOf<TSubContractor> SESubcontractorList(BusinessSubcontractors,
                                                          SESubcontractorColumns);
const TTotallerListOf<TDividend> UKDividendList(CompanyDividends, UKDividendColumns<TDividend>);
const TTotallerListOf<TUKDividendUnit> DividendUnitList(DividendUnits,
                                                        DividendUnitColumns<TUKDividendUnit>);
const TTotallerListOf<TDividend> ScripList(ScripDividends, ScripColumns<TDividend>);
const TTotallerListOf<TInterestDividendUnit> InterestUnitList(
    InterestUnits, InterestUnitColumns<TInterestDividendUnit>);
const TTotallerListOf<TInterestGross> IntGrossList(InterestGross, IntGrossColumns);
const TTotallerListOf<TInterestNet> IntNetList(InterestNet, IntNetColumns);
const TTotallerListOf<TOtherSaving> OtherSavingList(OtherSavings, OtherSavingColumns);
const TTotallerListOf<TCurrentPension> PensionList(OtherPensions, PensionColumns);
const TTotallerListOf<TTrust> BRTrustList(Trusts, TrustColumns, {1});
const TTotallerListOf<TTrust> ATTrustList(Trusts, ATTrustColumns, {2});
const TTotallerListOf<TTrust> LRTrustList(Trusts, TrustColumns, {0});
const TTotallerListOf<TTrust> DRTrustList(Trusts, DRTrustColumns, {3});
const TTotallerListOf<TEstate> BREstateList(Estates, EstateColumns, {1, 1});
const TTotallerListOf<TEstate> LREstateList(Estates, EstateColumns, {0, 1});
const TTotallerListOf<TEstate> NRBREstateList(Estates, EstateColumns, {1, 0});
const TTotallerListOf<TEstate> NRLREstateList(Estates, EstateColumns, {0, 0});
const TTotallerListOf<TEstate> DREstateList(Estates, DREstateColumns, {2, 1});
const TTotallerListOf<TEstate> NRDREstateList(Estates, DREstateColumns, {2, 0});
const TTotallerListOf<TOutLoan> LoanList(Loans, LoanColumns);
const TTotallerListOf<TOutPersonalPension> SEPensionList(SelfEmployedPensions,
                                                         PersonalPensionColumns);
const TTotallerListOf<TOutPersonalPension> ECPensionList(EmployeePensions, PersonalPensionColumns);
const TTotallerListOf<TOutCovenant> CovenantList(Covenants, CharityColumns<TOutCovenant>);
const TTotallerListOf<TOutGiftAidDonation> GiftAidList(GiftAid,
                                                       CharityColumns<TOutGiftAidDonation>);
const TTotallerListOf<TSubContractor> PRSubcontractorList(TradeSubcontractors,
                                                          PRSubcontractorColumns);
const TTotallerListOf<TPDividend> PRUKDividendList(PCompanyDividends,
                                                   UKDividendColumns<TPDividend>);
const TTotallerListOf<TPUKDividendUnit> PRDividendUnitList(PDividendUnits,
                                                           DividendUnitColumns<TPUKDividendUnit>);
const TTotallerListOf<TPDividend> PRScripList(PScripDividends, ScripColumns<TPDividend>);
const TTotallerListOf<TPInterestDividendUnit> PRInterestUnitList(
    PInterestUnits, InterestUnitColumns<TPInterestDividendUnit>);
const TTotallerListOf<TInterestNet> PRIntNetList(PInterestNet, IntNetColumns);
const TTotallerListOf<TOtherSaving> PROtherInterestList(POtherInterestNet, OtherSavingColumns);
const TTotallerListOf<TPInterestGross> PRBankGrossList(PBankGross, PRBankGrossColumns);
const TTotallerListOf<TPInterestGross> PRNationalSavingsList(PNationalSavingsGross,
                                                             PRAccountColumns);
const TTotallerListOf<TPInterestGross> PROtherSavingsList(POtherSavingsGross, PRAccountColumns);
const TTotallerListOf<TPOtherIncomeItem> PROtherIncomeList(POtherIncome, PROtherIncomeColumns);

const char* const ContractorsTitle = "Deductions made by contractors on account of tax";
const char* const UKDividendsTitle =
    "Dividends and other qualifying distributions from UK companies";
const char* const DividendUnitsTitle = "Dividend distributions from UK authorised unit trusts/OEICs";
const char* const InterestUnitsTitle = "Interest income from UK authorised unit trusts/OEICs ";

const TTotaller AllTotallers[] = {
    {"TfMCSESubcontractors", ContractorsTitle, 10039, 49, SESubcontractorList,
     {{1, "ovcnSubcontractors"}}},
    {"TfMCUKDividends", UKDividendsTitle, 10003, 150, UKDividendList,
     {{1, "ovcnUKShareTotalValue"}}, 15, "gridUKDividends"},
    {"TfMCUKDiviUnits", DividendUnitsTitle, 10004, 149, DividendUnitList,
     {{1, "ovcnUKDividendTotalValue"}}, 16, "gridUKDividends"},
    {"TfMCUKScripDividends", "Scrip dividends from UK companies", 10034, 149, ScripList,
     {{1, "ovcnUKStockTotalValue"}, {2, "ovcnUKStockTotalTax"}}, 16, "gridUKDividends"},
    {"TfMCInterestUnits", InterestUnitsTitle, 10029, 149, InterestUnitList,
     {{1, "ovcnInterestIncomeTotalValue"}, {2, "ovcnInterestIncomeTotalTax"}}},
    {"TfMCIntGross", "Interest paid gross", 10008, 49, IntGrossList,
     {{2, "ovcnInterestPaidGrossTotal"}}},
    {"TfMCIntNet", "Interest paid after tax", 10009, 49, IntNetList,
     {{2, "ovcnInterestPaidNetTotal"}}},
    {"TfMCSIOther", "Other investment income", 10010, 149, OtherSavingList,
     {{1, "ovcnOtherNetAmount"}, {2, "ovcnOtherTaxDeducted"}, {3, "ovcnOtherGrossAmount"}}},
    {"TfMCOthPen", "Other pensions and retirement annuities", 10011, 49, PensionList,
     {{1, "ovcnOPGrossAmount"}, {2, "ovcnOPTaxDeducted"}, {3, "ovcnOPExemptionDeduction"}}},
    {"TfMCBRTrusts", "Income from trusts taxed at the basic rate", 10012, 49, BRTrustList,
     {{1, "ovcnTBRIncomeReceived"}}},
    {"TfMCATTrusts", "Income from trusts taxed at the 'rate applicable to trusts'", 10013, 49,
     ATTrustList, {{1, "ovcnTATIncomeReceived"}}},
    {"TfMCLRTrusts", "Income from trusts taxed at the savings rate (20%)", 10014, 49, LRTrustList,
     {{1, "ovcnTLRIncomeReceived"}}},
    {"TfMCDRTrusts", "Income from trusts taxed at the dividend rate", 10035, 49, DRTrustList,
     {{1, "ovcnTDRIncomeReceived"}}},
    {"TfMCBREstates", "Income from estates bearing tax at the basic rate", 10015, 49,
     BREstateList, {{1, "ovcnEBRIncomeReceived"}}},
    {"TfMCLREstates", "Income from estates bearing tax at the savings rate", 10016, 49,
     LREstateList, {{1, "ovcnELRIncomeReceived"}}},
    {"TfMCNRBREstates", "Income from estates bearing non-repayable basic rate tax", 10017, 49,
     NRBREstateList, {{1, "ovcnENRBRIncomeReceived"}}},
    {"TfMCNRLREstates", "Income from estates with non-repayable savings rate tax", 10018, 49,
     NRLREstateList, {{1, "ovcnENRLRIncomeReceived"}}},
    {"TfMCDREstates", "Income from estates taxed at the dividend rate", 10036, 49, DREstateList,
     {{1, "ovcnEDRIncomeReceived"}}},
    {"TfMCNRDREstates", "Income from estates bearing non-repayable dividend rate tax", 10037, 49,
     NRDREstateList, {{1, "ovcnENRDRIncomeReceived"}}, 15},
    {"TfMCOutOtherLoans", "Other loans qualifying for tax relief", 10021, 49, LoanList,
     {{1, "ovcnOtherLoans"}}},
    {"TfMCSEPersonalPensions", "Self-employed personal pension contributions", 10022, 49,
     SEPensionList, {{2, "ovcnSEPaymentsMade"}}},
    {"TfMCECPersonalPensions", "Employed personal pension contributions", 10023, 49,
     ECPensionList, {{2, "ovcnECPaymentsMade"}}},
    {"TfMCCovenants", "Charitable covenants or annuities", 10024, 49, CovenantList,
     {{1, "ovcnTotalCovenants"}}},
    {"TfMCGiftAid", "Gifts to charity", 10025, 49, GiftAidList, {{1, "ovcnTotalGiftAid"}}},
    {"TfMCPRSubcontractors", ContractorsTitle, 10050, 49, PRSubcontractorList,
     {{1, "ovcnContractors"}}},
    {"TfPRMCUKDividends", UKDividendsTitle, 10051, 150, PRUKDividendList,
     {{1, "ovcnUKShareTotalValue"}}, 15, "gridUKDividends"},
    {"TfPRMCUKDiviUnits", DividendUnitsTitle, 10052, 149, PRDividendUnitList,
     {{1, "ovcnUKDividendTotalValue"}}},
    {"TfPRMCScripDividends", "Partnership Shares and Unit Trusts", 10053, 149, PRScripList,
     {{1, "ovcnUKStockTotalValue"}, {2, "ovcnUKStockTotalTax"}}},
    {"TfPRMCInterestUnits", InterestUnitsTitle, 10054, 149, PRInterestUnitList,
     {{1, "ovcnInterestIncomeTotalValue"}, {2, "ovcnInterestIncomeTotalTax"}}},
    {"TfPRMCInterestPaidNet", "Partnership interest paid after tax", 10057, 49, PRIntNetList,
     {{2, "ovcnInterestPaidNetTotal"}}},
    {"TfPRMCOtherInterestNet", "Other investment income paid net", 10059, 149,
     PROtherInterestList,
     {{1, "ovcnOtherInvestmentIncomeNet"},
      {2, "ovcnOtherInvestmentIncometaxDeducted"},
      {3, "ovcnOtherInvestmentIncomeGross"}}},
    {"TfPRMCBuildingSocietyGrossInterest", "Partnership Bank/Building Society interest paid gross",
     10055, 49, PRBankGrossList, {{2, "ovcnBankAndBuildingSocietyGrossTotal"}}},
    {"TfPRMCNationalSavings", "Partnership Income from National Savings Paid Gross", 10056, 49,
     PRNationalSavingsList, {{1, "ovcnNationalSavingsGrossTotal"}}},
    {"TfPRMCOtherSavingsGross", "Partnership Other Savings Income Paid Gross", 10058, 49,
     PROtherSavingsList, {{1, "ovcnOtherSavingsGrossTotal"}}},
    {"TfPRMCOtherInvestmentIncomePaidNet", "Partnership Other Income Paid Net", 10059, 49,
     PROtherIncomeList,
     {{1, "ovcnOtherIncomeNetTotal"},
      {2, "ovcnOtherIncomeTaxDeductedTotal"},
      {3, "ovcnOtherIncomeGrossTotal"}}},
};

}  // namespace

std::span<const TTotaller> Totallers() {
  return AllTotallers;
}
