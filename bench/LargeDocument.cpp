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
  FillPensions(doc.Income.Pensions, scale);
  FillOtherIncome(doc.Income.OtherIncome, scale);
  FillAllowances(doc.Allowances, scale);
  FillCapitalGains(doc.CapitalGains, scale);
  FillOtherInformation(doc.OtherInformation, scale);
}

std::string LargeDocumentBytes(int scale) {
  TTaxDocument doc;
  FillLargeDocument(doc, scale);
  std::ostringstream out;
  doc.Save(out);
  return out.str();
}
