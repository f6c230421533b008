// The main return's facsimile over its shipped layout: a golden of every box
// for a rich document, and the Part's edge cases page by page.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"
#include "results/forms/TfSA100.h"

#include <functional>

namespace {

const std::string Tick = TickText;

// A married man of 71 with a job, savings, a pension, reliefs, the married
// couple's allowance, a repayment to his agent as nominee, two lines of
// additional information and relief of 120 claimed now.
void MakeRich(TTaxDocument& doc) {
  TPersonalDetails& p = doc.PersonalDetails;
  p.Title = "Mr";
  p.FirstNames = "John Peter";
  p.Surname = "Smith";
  p.Address = {"1 High Street", "Leeds"};
  p.Postcode = "LS1 1AA";
  p.OfficialUse = "1234567890";
  p.TaxReference = "123/A4567";
  p.DateOfIssue = "06/04/2001";
  p.TaxOfficeAddress = {"Leeds Tax Office", "Castle House", "Leeds"};
  p.TaxOfficePhone = "0113 200 0000";
  p.AgentReference = "AG/12";
  p.DateOfBirth = "01/05/1929";
  p.SpouseDateOfBirth = "12/09/1931";
  p.Male = 1;
  p.Female = 0;
  p.MaritalStatusStart = 1;
  p.MaritalStatusEnd = 1;
  p.Telephone = "0113 111 2222";
  p.NINumber = "AB123456C";
  p.AgentPhone = "0113 333 4444";
  p.AgentAddress = {"Ledger & Co", "2 Low Road", "Leeds"};
  p.AgentPostcode = "LS2 2BB";

  TJob& job = doc.Income.Employment.JobList[0];
  job.EmployerName = "Acme Ltd";
  job.PAYEReference = "120/A999";
  job.TaxablePay = 18000;
  job.TaxDeducted = 3200;

  doc.Income.Savings.Interest.NetTotal = 800;
  doc.Income.Savings.OtherSavings.AmountReceivedTotal = 80;
  doc.Income.Savings.OtherSavings.TaxDeductedTotal = 20;
  doc.Income.Pensions.StateRetirementPension = 3770.4;
  doc.Outgoings.Pension.RAPaymentsMade = 1000;
  doc.Outgoings.Other.VocationalTrainingPayments = 150;

  doc.Allowances.Married.MarriageDate = "01/06/1955";
  doc.Allowances.Married.SpouseName = "Mary Smith";
  doc.Allowances.Married.AllToYou = 1;

  doc.OtherInformation.OtherMatters.CalculateOwnTax = 1;
  doc.OtherInformation.OtherMatters.AdditionalInfo = {"Pension from 6 May.", "Agent acts for both."};
  doc.OtherInformation.OtherMatters.TaxReliefClaimedNow = 120;
  TTaxRefund& refund = doc.OtherInformation.Refund;
  refund.ClaimRepayment = 1;
  refund.SendToNominee = 1;
  refund.NomineeIsAgent = 1;
  refund.NomineeName = "Ledger & Co";
  refund.AgentRefForYou = "SMI/01";
  refund.BankName = "Northern Bank";
  refund.SortCode = "12-34-56";
  refund.AccountNumber = "12345678";
  refund.AccountName = "Ledger & Co client account";
}

class SA100Form : public FacsimileForm {};

}  // namespace

TEST_F(SA100Form, EveryPageOfARichDocumentMatchesTheGolden) {
  MakeRich(Doc);
  TfSA100 form(Doc, Host, nullptr);
  EXPECT_TRUE(LayoutFaults(form).empty());
  EXPECT_EQ(BoxListing(form), ReadFileBytes(SourcePath("tests/results/golden/SA100.txt")));
  EXPECT_EQ(Doc.OtherInformation.OtherMatters.AdditionalInfo.Count(), 2);
}

TEST_F(SA100Form, ANewDocumentFitsTheLayout) {
  TfSA100 form(Doc, Host, nullptr);
  EXPECT_TRUE(LayoutFaults(form).empty());
  EXPECT_EQ(BoxTexts(form, 1)[2], "");  // the one blank job has no reference
}

TEST_F(SA100Form, EdgeCasesOfThePages) {
  struct TCase {
    const char* Case;
    std::function<void(TTaxDocument&)> Make;
    int Page;
    std::vector<std::pair<int, std::string>> Boxes;
  };
  const TCase cases[] = {
      {"a two-line address",
       [](TTaxDocument& doc) {
         TPersonalDetails& p = doc.PersonalDetails;
         p.Title = "Mrs";
         p.FirstNames = "Ann";
         p.Surname = "Lee";
         p.Address = {"3 Mill Lane", "York"};
         p.Postcode = "YO1 2AB";
       },
       1,
       {{3, "Mrs Ann Lee\r\n3 Mill Lane\r\nYork\r\n\r\nYO1 2AB"}}},
      {"no supplementary income", [](TTaxDocument&) {}, 2,
       {{0, Tick}, {1, ""}, {2, ""}, {3, Tick}, {6, Tick}, {9, Tick}, {12, Tick}, {15, Tick},
        {17, Tick}, {19, Tick}, {21, ""}, {22, Tick}, {24, ""}, {25, Tick}, {27, Tick}, {29, Tick},
        {31, ""}, {32, Tick}, {34, ""}, {35, ""}}},
      {"an employment needs its pages",
       [](TTaxDocument& doc) {
         doc.Income.Employment.JobList[0].EmployerName = "Acme Ltd";
         doc.Income.Employment.JobList[0].TaxablePay = 1000;
       },
       2, {{0, ""}, {1, Tick}, {2, Tick}, {35, Tick}}},
      {"other savings of zero", [](TTaxDocument&) {}, 3, {{13, " "}, {14, " "}, {15, " "}}},
      {"other savings with no tax taken off",
       [](TTaxDocument& doc) { doc.Income.Savings.OtherSavings.GrossAmountTotal = 50; }, 3,
       {{13, "\xA3" "0.00"}, {14, "\xA3" "0.00"}, {15, "\xA3" "50.00"}}},
      {"one life policy of 6 years",
       [](TTaxDocument& doc) {
         TLifeInsuranceGainNoTax& policy = doc.Income.Savings.LifeInsurance.NoTaxGains[0];
         policy.Gain = 500;
         policy.Years = 6;
       },
       4, {{16, Tick}, {17, "6"}, {22, "0"}}},
      {"two life policies",
       [](TTaxDocument& doc) {
         TLifeInsuranceGains& gains = doc.Income.Savings.LifeInsurance.TaxPaidGains;
         gains[0].Gain = 500;
         gains[0].Years = 6;
         gains.Add().Gain = 300;
         gains[1].Years = 4;
       },
       4, {{16, Tick}, {19, ""}}},
      {"no gains leave the group empty", [](TTaxDocument&) {}, 4, {{15, Tick}, {17, ""}, {22, ""}}},
      {"a married man whose wife is younger",
       [](TTaxDocument& doc) {
         doc.PersonalDetails.Male = 1;
         doc.PersonalDetails.MaritalStatusStart = doc.PersonalDetails.MaritalStatusEnd = 1;
         doc.PersonalDetails.DateOfBirth = "01/05/1929";
         doc.PersonalDetails.SpouseDateOfBirth = "12/09/1931";
         doc.Allowances.Married.SpouseName = "Mary Smith";
         doc.Allowances.Married.AllToYou = 1;
       },
       6, {{1, Tick}, {4, "01/05/1929"}, {5, ""}, {6, "Mary Smith"}}},
      {"a married man whose wife is older",
       [](TTaxDocument& doc) {
         doc.PersonalDetails.Male = 1;
         doc.PersonalDetails.MaritalStatusStart = doc.PersonalDetails.MaritalStatusEnd = 1;
         doc.PersonalDetails.DateOfBirth = "01/05/1929";
         doc.PersonalDetails.SpouseDateOfBirth = "12/09/1927";
         doc.Allowances.Married.AllToYou = 1;
       },
       6, {{1, Tick}, {4, "01/05/1929"}, {5, "12/09/1927"}}},
      {"a repayment to the bank",
       [](TTaxDocument& doc) {
         TTaxRefund& refund = doc.OtherInformation.Refund;
         refund.ClaimRepayment = 1;
         refund.SendToBank = 1;
         refund.BankName = "Northern Bank";
         refund.NomineeName = "not shown";
       },
       7, {{12, Tick}, {13, ""}, {14, Tick}, {17, ""}, {18, ""}, {21, "Northern Bank"}}},
      {"a repayment to a nominee who is not the agent",
       [](TTaxDocument& doc) {
         TTaxRefund& refund = doc.OtherInformation.Refund;
         refund.ClaimRepayment = 1;
         refund.SendToNominee = 1;
         refund.NomineeName = "Jane Lee";
         refund.NomineeAddress = {"4 Park Row"};
         refund.NomineePostcode = "LS3 3CC";
         refund.AgentRefForYou = "not shown";
       },
       7, {{13, ""}, {15, ""}, {17, "Jane Lee"}, {18, Tick}, {19, "4 Park Row\r\n"}, {20, "LS3 3CC"}}},
      {"a marital status out of range",
       [](TTaxDocument& doc) { doc.PersonalDetails.MaritalStatusEnd = 7; }, 7, {{35, ""}}},
      {"nothing reclaimed now", [](TTaxDocument& doc) {
         doc.OtherInformation.OtherMatters.AdditionalInfo = {"One line."};
       },
       8, {{5, "One line.\r\n"}, {6, Tick}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Case);
    TTaxDocument doc;
    c.Make(doc);
    AttachCalcEngine(&doc, nullptr);
    TPageHostDouble host(doc);
    LoadShippedLayouts(host);
    TfSA100 form(doc, host, nullptr);
    const std::vector<std::string> texts = BoxTexts(form, c.Page);
    for (const auto& [box, text] : c.Boxes) EXPECT_EQ(texts.at(std::size_t(box)), text) << "box " << box;
    EXPECT_TRUE(LayoutFaults(form).empty());
  }
  AttachCalcEngine(&Doc, nullptr);
}
