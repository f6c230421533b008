#include "LargeDocument.h"

#include <sstream>

namespace {

std::string Numbered(const char* text, int i) { return text + std::to_string(i); }

TStringList ManyLines(const char* text, int count) {
  TStringList lines;
  for (int i = 0; i < count; ++i) lines.Add(Numbered(text, i));
  return lines;
}

void FillPersonalDetails(TPersonalDetails& p, int scale) {
  p.Title = "Mrs";
  p.FirstNames = "Ann Beth";
  p.Surname = "Smith";
  p.DateOfBirth = "05/04/1960";
  p.Address = ManyLines("Address line ", 4);
  p.TaxOfficeAddress = ManyLines("Tax office line ", 4);
  p.NonResidence.ReliefUnderDTA = 1234.56;
  p.NonResidence.AdditionalInformation = ManyLines("Additional information line ", scale);
}

// The first call fills the blank item every list starts with.
template <class T> T& Next(TOwningList<T>& list, int i) {
  return i == 0 ? list.Current() : list.Add();
}

void FillCars(TCompanyCarList& cars, int count) {
  for (int i = 0; i < count; ++i) {
    TCompanyCar& car = Next(cars, i);
    car.Registration = Numbered("REG ", i);
    car.ListPrice = 15000 + i;
    car.DateFirstAvailable = "06/04/2000";
    car.FuelForPrivateUse = car.Petrol = car.Capacity1401To2000 = 1;
    car.BusinessMileage = 12000;
  }
}

void FillJob(TJob& job, int i) {
  job.EmployerName = Numbered("Employer ", i);
  job.Address = ManyLines("Employer address line ", 3);
  job.DateStarted = "06/05/2000";
  job.TaxablePay = 25000.5 + i;
  job.TaxDeducted = 5200.25;
  job.Expenses.OwnCarClaimed = 450.75;
  job.Expenses.SubExpenses.Add().Name = "Stationery";
  job.FringeBenefits.OtherBenefits.PrivateMedical = 350;
  FillCars(job.FringeBenefits.CompanyCars, 3);
  job.LumpSums.TermsOfEmployment = 12000;
  job.LumpSums.ExemptionPortion = 30000;
  job.WorkAbroad.Periods.Current().DateFrom = "01/06/2000";
  job.WorkAbroad.Periods.Add().DateFrom = "01/01/2001";
}

// Every kind of event has these fields.
template <class T> void FillEvents(TOwningList<T>& events, int count) {
  for (int i = 0; i < count; ++i) {
    T& event = Next(events, i);
    event.Event = Numbered("Event ", i);
    event.Company = Numbered("Company ", i);
    event.ClassOfShare = "Ordinary 10p";
    event.TaxableAmount = 1750.5 + i;
    event.EnteredElsewhere = 250;
  }
}

void FillEmployment(TEmployment& e, int scale) {
  const int jobs = 1 + scale / 100;
  for (int i = 0; i < jobs; ++i) FillJob(Next(e.JobList, i), i);
  TShareSchemes& s = e.ShareSchemes;
  const int events = 1 + scale / 10;
  FillEvents(s.ApprovedEvents, events);
  FillEvents(s.DiscretionaryEvents, events);
  FillEvents(s.UnapprovedEvents, events);
  FillEvents(s.AcquiredEvents, events);
  FillEvents(s.EMIEvents, events);
  FillEvents(s.AllEmployeeEvents, events);
  e.MinistersOfReligion.Income.SalaryOrStipend = 15000;
  FillCars(e.MinistersOfReligion.Benefits.CompanyCars, 3);
}

void FillSavings(TSavings& s, int scale) {
  const int items = 1 + scale / 10;
  for (int i = 0; i < items; ++i) {
    TInterestGross& gross = Next(s.Interest.GrossItems, i);
    gross.BankName = Numbered("Bank ", i);
    gross.AccountNumber = Numbered("Account ", i);
    gross.Amount = 120.5 + i;
    TInterestNet& net = Next(s.Interest.NetItems, i);
    net.BankName = Numbered("Building society ", i);
    net.AmountAfterTax = 80.25 + i;
    TDividend& dividend = Next(s.Dividends.CompanyDividends, i);
    dividend.CompanyName = Numbered("Company ", i);
    dividend.Dividend = 900 + i;
    dividend.NotionalTax = 100;
    TLifeInsuranceGainNoTax& gain = Next(s.LifeInsurance.NoTaxGains, i);
    gain.PolicyName = Numbered("Bond ", i);
    gain.Gain = 2500.5 + i;
    gain.Years = 1 + i % 5;
    TLifeInsuranceGain& taxedGain = Next(s.LifeInsurance.TaxPaidGains, i);
    taxedGain.PolicyName = Numbered("Endowment ", i);
    taxedGain.Gain = 1800.25 + i;
    taxedGain.Years = i % 4;
  }
  s.Interest.GrossTotal = 5000;
  s.SavingsBonds.FixedRateSavingsBond = 45.5;
  s.UnitTrusts.UKDividendUnits.Current().TrustName = "Growth Trust";
  TLifeInsuranceISA& isa = s.LifeInsurance.VoidISAs.Current();
  isa.PolicyName = "ISA policy";
  isa.Gain = 600;
  isa.TaxDeducted = 132;
  isa.Years = 2;
}

// Every kind of standard foreign item has these fields.
template <class T> void FillForeignItems(TOwningList<T>& items, int count) {
  for (int i = 0; i < count; ++i) {
    T& item = Next(items, i);
    item.Country = Numbered("Country ", i);
    item.AmountBeforeTax = 1000.5 + i;
    item.ForeignTax = 150.25;
  }
}

void FillForeign(TForeign& f, int scale) {
  const int items = 1 + scale / 10;
  FillForeignItems(f.Savings, items);
  FillForeignItems(f.Dividends, items);
  FillForeignItems(f.TrustDividends, items);
  FillForeignItems(f.OtherIncome.Pensions, items);
  for (int i = 0; i < items; ++i) {
    TForeignOtherIncomeLifeIns& gain = Next(f.OtherIncome.LifeInsurance, i);
    gain.Policy = Numbered("Offshore bond ", i);
    gain.AmountOfGain = 3000.5 + i;
    gain.NotionalTax = 330;
    gain.NumberOfYears = 1 + i % 6;
  }
  const int properties = 1 + scale / 100;
  for (int i = 0; i < properties; ++i) {
    TForeignProperty& property = Next(f.Properties, i);
    property.Name = Numbered("Property ", i);
    property.Country = "Portugal";
    property.Address = ManyLines("Property address line ", 3);
    property.TotalRents = 6000 + i;
    property.Repairs = 200.5;
    property.SeveralProperties = 1;
  }
  f.PropertyAdditionalInformation = ManyLines("Property note ", 3);
  f.AdditionalInformation = ManyLines("Foreign note ", 3);
}

void FillSubcontractors(TSubContractorList& contractors) {
  for (int c = 0; c < 3; ++c) {
    TSubContractor& contractor = Next(contractors, c);
    contractor.ContractorName = Numbered("Contractor ", c);
    contractor.Deduction = 120.5 + c;
  }
}

void FillBusiness(TBusiness& b, int i) {
  b.Details.Name = Numbered("Business ", i);
  b.Details.Address = ManyLines("Business address line ", 3);
  b.Details.AccountPeriodStart = "06/04/2000";
  b.Details.AdditionalInformation = ManyLines("Business note ", 2);
  b.Income.Turnover = 42000.5 + i;
  b.Income.CostOfSalesTotal = 12000;
  b.Income.MotorExpensesDisallowable = 350.25;
  b.Allowance.CapAllMotorCars = 1500;
  b.NI.NICOtherAdjustments = 75;
  b.Balance.Drawings = 18000;
  FillSubcontractors(b.Subcontractors);
}

void FillPartner(TIndPartner& p, int i) {
  p.PartnershipName = Numbered("Partnership ", i);
  p.DateAppointed = "01/05/2000";
  p.ShareOfProfits = 25000.75 + i;
  p.ShareOfSC60 = 320;
  p.DividendShare = 150;
  p.LPAllocatedProfit = 2200;
  p.UntaxedBasisPeriodStart = "06/04/2000";
  p.AdditionalInformation = ManyLines("Partnership note ", 2);
}

void FillSelfEmployment(TSelfEmployment& s, int scale) {
  const int businesses = 1 + scale / 10;
  for (int i = 0; i < businesses; ++i) FillBusiness(Next(s.Businesses, i), i);
}

void FillPartnerships(TIndPartnershipList& partners, int scale) {
  const int count = 1 + scale / 10;
  for (int i = 0; i < count; ++i) FillPartner(Next(partners, i), i);
}

void FillPensions(TPensions& p, int scale) {
  p.StateRetirementPension = 3770.4;
  for (int i = 0; i < 1 + scale / 10; ++i) {
    TCurrentPension& pension = Next(p.OtherPensions, i);
    pension.PayerName = Numbered("Pension payer ", i);
    pension.GrossAmount = 6000 + i;
    pension.TaxDeducted = 1200.5;
  }
}

void FillOtherIncome(TOtherIncome& o, int scale) {
  const int items = 1 + scale / 10;
  for (int i = 0; i < items; ++i) {
    TTrust& trust = Next(o.Trusts, i);
    trust.Name = Numbered("Trust ", i);
    trust.IncomeReceivable = 1000.25 + i;
    trust.RateBand = i % 4;
    TEstate& estate = Next(o.Estates, i);
    estate.Name = Numbered("Estate of ", i);
    estate.IncomeReceivable = 750.5 + i;
    estate.RateBand = i % 3;
    estate.Repayable = i % 2;
    TOtherIncomeItem& item = Next(o.OtherItems, i);
    item.Source = Numbered("Other income source ", i);
    item.TaxDeducted = 12.5;
    item.AmountAfterTax = 87.5 + i;
    item.AmountBeforeTax = 100 + i;
  }
  o.AdditionalInformation = ManyLines("Trusts note ", 3);
  o.TrustBasicRateIncome = 1000.25;
  o.TrustRateIncome = 660.5;
  o.TrustSavingsRateIncome = 400.75;
  o.TrustDividendRateIncome = 900;
  o.EstateBasicRateIncome = 750.5;
  o.EstateSavingsRateIncome = 320;
  o.EstateDividendRateIncome = 450.25;
  o.EstateNonRepayableBasicRateIncome = 390;
}

void FillProperty(TProperty& p) {
  p.HolidayLetsIncome = 8000;
  p.HolidayLetsRepairs = 1200.5;
  p.HolidayLetsCapitalAllowances = 400;
  p.RentsAndOtherIncome = 9500.25;
  p.TaxDeducted = 150;
  p.ChargeablePremiums = 500;
  p.Repairs = 800;
  p.WearAndTear = 950;
  p.LossBroughtForward = 1500;
}

void FillCapitalGains(TCapitalGains& g, int scale) {
  for (int i = 0; i < 1 + scale / 10; ++i) {
    TCGTAsset& asset = Next(g.Assets, i);
    asset.Description = Numbered("Asset ", i);
    asset.AssetKind = i % 4;
    asset.FurtherInfo = ManyLines("Further information line ", 2);
    asset.AcquisitionDate = "15/03/1982";
    asset.DisposalDate = "10/10/2000";
    asset.DisposalProceeds = 12000 + i;
    asset.GainOrLoss = 4500.5;
    for (int e = 0; e < 3; ++e) {
      TCGTAllowableExpense& expense = Next(asset.AllowableExpenses, e);
      expense.DateIncurred = "01/04/2000";
      expense.Amount = 150.25 + e;
    }
  }
  g.Losses.AdditionalInfo = ManyLines("Losses note ", 2);
}

void FillAllowances(TAllowances& a, int scale) {
  a.Married.MarriageDate = "14/08/2000";
  a.Married.SpouseName = "John Smith";
  a.Transitional.AdditionalInfo = ManyLines("Transitional allowance line ", 3);
  a.Additional.OtherClaimants = ManyLines("Other claimant line ", 3);
  const int children = 1 + scale / 10;
  for (int i = 0; i < children; ++i) {
    TTaxCreditChild& child = Next(a.TaxCredits.Children, i);
    child.Name = Numbered("Child ", i);
    child.BirthDate = "09/09/1990";
    child.FullTimeEducation = 1;
  }
  a.TaxCredits.WorkingFamily.ChildcarePerWeek = 45.5;
  a.TaxCredits.WorkingFamily.ClaimDate = "01/10/2000";
}

void FillOutgoings(TOutgoings& o, int scale) {
  const int items = 1 + scale / 10;
  for (int i = 0; i < items; ++i) {
    TOutLender& lender = Next(o.Mortgage.Lenders, i);
    lender.Name = Numbered("Lender ", i);
    lender.InterestPaid = 2150.4 + i;
    TOutLoan& loan = Next(o.Loans, i);
    loan.Name = Numbered("Loan from ", i);
    loan.Purpose = "Plant for the partnership";
    loan.InterestPaid = 820.5 + i;
    for (TOutPersonalPensionList* contracts :
         {&o.Pension.SEPensions, &o.Pension.EmployeePensions}) {
      TOutPersonalPension& contract = Next(*contracts, i);
      contract.Provider = Numbered("Provider ", i);
      contract.Reference = Numbered("PP/", i);
      contract.Payments = 500 + i;
    }
    TOutMaintenanceItem& order = Next(o.Maintenance.Items, i);
    order.CurrentOrderDate = "01/06/1995";
    order.Recipient = Numbered("Recipient ", i);
    order.NewRulesToExSpouse = 1500 + i;
    TOutCovenant& covenant = Next(o.Other.Covenants, i);
    covenant.Name = Numbered("Charity ", i);
    covenant.Amount = 120 + i;
    TOutVentureCapitalTrust& trust = Next(o.Other.VentureCapitalTrusts.Trusts, i);
    trust.Name = Numbered("Trust ", i);
    trust.IssueDate = "01/12/2000";
    trust.Amount = 5000 + i;
  }
  o.Loans.TotalInterest = 820.5 * items;
}

void FillTrade(TTrade& t, int i) {
  t.Description = Numbered("Trade ", i);
  t.AccountPeriodStart = "06/04/2000";
  t.Turnover = 90000.5 + i;
  t.CostOfSalesTotal = 30000;
  t.CapAllMotorCars = 1200;
  t.Plant = 5000;
  t.AdditionalInformation = ManyLines("Trade note ", 2);
  FillSubcontractors(t.Subcontractors);
}

// One statement line per trade for every partner, as the pages keep them.
void FillPartnershipReturn(TPartnership& p, int scale) {
  p.PartnershipName = "Smith & Jones";
  p.Address = ManyLines("Partnership address line ", 3);
  // Statement lines grow as partners times trades.
  const int trades = 1 + scale / 1000;
  const int partners = 1 + scale / 100;
  for (int i = 0; i < trades; ++i) FillTrade(Next(p.Trades, i), i);
  for (int i = 0; i < partners; ++i) {
    TPartner& partner = Next(p.Partners, i);
    partner.PartnerName = Numbered("Partner ", i);
    partner.Address = ManyLines("Partner address line ", 3);
    partner.UntaxedUKSavings = 150.25 + i;
    partner.ReturnPeriodBegins = "06/04/2000";
    for (int t = 0; t < trades; ++t) {
      TStatementItem& item = Next(partner.StatementItems, t);
      item.TradeIndex = std::to_string(t);
      item.Profit = 12000.5 + t;
      item.SC60Deductions = 250;
    }
  }
  for (int i = 0; i < 1 + scale / 10; ++i) {
    TPCGTAsset& asset = Next(p.ChargeableAssets, i);
    asset.Description = Numbered("Asset ", i);
    asset.DisposalProceeds = 8000 + i;
    TPForeignIncomeTax& savings = Next(p.Foreign.SavingsWithUKTax, i);
    savings.Country = Numbered("Country ", i);
    savings.AmountBeforeTax = 500.5 + i;
    TPDividend& dividend = Next(p.Savings.Dividends.CompanyDividends, i);
    dividend.CompanyName = Numbered("Company ", i);
    dividend.Dividend = 700 + i;
  }
  p.Property.TotIncFurnHol = 14000;
  p.Foreign.Properties.Current().ForPropAddress = ManyLines("Foreign property line ", 3);
}

void FillOtherInformation(TOtherInformation& o, int scale) {
  o.AlreadyPaid.FirstPaymentOnAccount = 1500.25;
  o.OtherMatters.AdditionalInfo = ManyLines("Note for the tax office ", scale);
  o.Refund.BankName = "Northern Bank";
  o.Refund.NomineeAddress = ManyLines("Nominee address line ", 3);
  o.StudentLoanRepayment = 345;
}

}  // namespace

void FillLargeDocument(TTaxDocument& doc, int scale) {
  FillPersonalDetails(doc.PersonalDetails, scale);
  FillEmployment(doc.Income.Employment, scale);
  FillSelfEmployment(doc.Income.SelfEmployment, scale);
  FillPartnerships(doc.Income.Partnerships, scale);
  FillSavings(doc.Income.Savings, scale);
  FillForeign(doc.Income.Foreign, scale);
  FillPensions(doc.Income.Pensions, scale);
  FillProperty(doc.Income.Property);
  FillOtherIncome(doc.Income.OtherIncome, scale);
  FillOutgoings(doc.Outgoings, scale);
  FillAllowances(doc.Allowances, scale);
  FillCapitalGains(doc.CapitalGains, scale);
  FillOtherInformation(doc.OtherInformation, scale);
  FillPartnershipReturn(doc.Partnership, scale);
}

std::string LargeDocumentBytes(int scale) {
  TTaxDocument doc;
  FillLargeDocument(doc, scale);
  std::ostringstream out;
  doc.Save(out);
  return out.str();
}

namespace {

void FillWorkingPerson(TTaxDocument& doc) {
  doc.PersonalDetails.DateOfBirth = "14/03/1968";
  TJob& job = doc.Income.Employment.JobList.Current();
  job.EmployerName = "Main employer";
  job.TaxablePay = 38000;
  job.TaxDeducted = 7600;
}

}  // namespace

void FillWithJobs(TTaxDocument& doc, int count) {
  FillWorkingPerson(doc);
  for (int i = 1; i < count; ++i) FillJob(doc.Income.Employment.JobList.Add(), i);
}

void FillWithDisposals(TTaxDocument& doc, int count) {
  FillWorkingPerson(doc);
  TCapitalGains& g = doc.CapitalGains;
  for (int i = 0; i < count; ++i) {
    TCGTAsset& asset = Next(g.Assets, i);
    asset.Description = Numbered("Asset ", i);
    asset.AssetKind = i % 4;
    asset.AcquisitionDate = "15/03/" + std::to_string(1985 + i % 15);
    asset.DisposalDate = "10/10/2000";
    asset.DisposalProceeds = 12000 + i;
    asset.GainOrLoss = i % 3 == 2 ? -(800.25 + i % 50) : 1500.5 + i % 70;
    asset.BusinessAsset = i % 5 == 0 ? 1 : 0;
    asset.PrivateUsePercent = i % 10 == 0 ? 30 : 0;
  }
  g.Losses.PostSALossesBroughtForward = 25.5 * count;
  g.Losses.PreSALossesBroughtForward = 12.25 * count;
  g.Losses.IncomeLossesAgainstGains = 5000;
}

void FillWithForeignItems(TTaxDocument& doc, int count) {
  FillWorkingPerson(doc);
  TForeign& f = doc.Income.Foreign;
  const auto fill = [](TForeignStandardItem& item, int i) {
    item.Country = Numbered("Country ", i);
    item.AmountBeforeTax = 1000.5 + i % 90;
    item.ForeignTax = (i % 7) * 25.25;
  };
  for (int i = 0; i < count; ++i) {
    switch (i % 4) {
    case 0: fill(Next(f.Savings, i / 4), i); break;
    case 1: fill(Next(f.Dividends, i / 4), i); break;
    case 2: fill(Next(f.TrustDividends, i / 4), i); break;
    default: fill(Next(f.OtherIncome.Pensions, i / 4), i); break;
    }
  }
}
