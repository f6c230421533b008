// The claims beside the return: R40, 11CTC and SA303, their layouts and
// the boxes that depend on the document's answers.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/Tf11CTC.h"
#include "results/forms/TfR40.h"
#include "results/forms/TfSA303.h"

#include <functional>
#include <memory>

namespace {

// Fills the three claims over small documents and checks the text of their boxes. The fixture
// brings a running engine and the shipped layouts; MakeClaim builds the form under test, and Boxes
// fills one page and returns its texts by box number. Most checks sit in one table, where each
// case answers a few questions in a document of its own, attaches the engine to it and only then
// builds the form. The engine is shared by the whole process, so the table test has to hand it
// back to the fixture's document at the end.
enum class TClaim { R40, CTC, SA303 };

std::unique_ptr<TfTaxReturnForm> MakeClaim(TClaim claim, TTaxDocument& doc, TPageHost& host) {
  switch (claim) {
    case TClaim::R40: return std::make_unique<TfR40>(doc, host, nullptr);
    case TClaim::CTC: return std::make_unique<Tf11CTC>(doc, host, nullptr);
    case TClaim::SA303: return std::make_unique<TfSA303>(doc, host, nullptr);
  }
  // Reached only by a value outside the enumeration. The tests dereference the result unchecked,
  // so a new claim needs its own case above.
  return nullptr;
}

class ClaimForms : public FacsimileForm {};

// Leaves Female alone, so a case about a woman has to change both flags after calling this.
void MarriedMan(TTaxDocument& doc, const char* spouseBorn) {
  doc.PersonalDetails.Male = 1;
  doc.PersonalDetails.MaritalStatusEnd = 1;
  doc.PersonalDetails.SpouseDateOfBirth = spouseBorn;
  doc.Allowances.Married.MarriageDate = "10/10/2000";
}

// Fills the list's current child instead of adding one. The date is read day first: 05/03/2001
// fills the 11CTC's boxes 6 to 8 with 5, 3 and 2001, without leading zeros.
void ChildBornMarch2001(TTaxDocument& doc) {
  TTaxCreditChild& child = doc.Allowances.TaxCredits.Children.Current();
  child.Name = "Amy";
  child.BirthDate = "05/03/2001";
}

const std::string Tick = TickText;

}  // namespace

TEST_F(ClaimForms, TheLayoutsHoldWhatEveryPageWrites) {
  // The first pass runs on an untouched document, where an empty date could show up as its bare
  // separators. The second, after the answers below, brings out multi-line text and ticks in boxes
  // that cannot hold them.
  for (const TClaim claim : {TClaim::R40, TClaim::CTC, TClaim::SA303}) {
    EXPECT_EQ(LayoutFaults(*MakeClaim(claim, Doc, Host)), std::vector<std::string>{});
  }
  TPersonalDetails& details = Doc.PersonalDetails;
  details.Title = "Mr";
  details.FirstNames = "John";
  details.Surname = "Smith";
  details.Address = {"1 High Street", "Leeds"};
  details.Postcode = "LS1 1AA";
  details.TaxOfficeAddress = {"Tax Office", "Leeds"};
  details.AgentAddress = {"2 Low Street", "York"};
  MarriedMan(Doc, "01/01/1930");
  ChildBornMarch2001(Doc);
  Doc.Income.Savings.SavingsBonds.OrdinaryAccount = 100;
  TTaxRefund& refund = Doc.OtherInformation.Refund;
  refund.SendToNominee = 1;
  refund.BankName = "Bank";
  refund.NomineeName = "Ann";
  refund.NomineeAddress = {"3 Mill Lane"};
  Doc.OtherInformation.ClaimToReducePOA = 1;
  Doc.OtherInformation.ReducedPaymentOnAccount = 400;
  for (const TClaim claim : {TClaim::R40, TClaim::CTC, TClaim::SA303}) {
    EXPECT_EQ(LayoutFaults(*MakeClaim(claim, Doc, Host)), std::vector<std::string>{});
  }
  TfR40 r40(Doc, Host, nullptr);
  // A blank line stands before the postcode and no line break follows it, whereas the nominee's
  // box below ends its last line with CR LF.
  EXPECT_EQ(Boxes(r40, 1).at(3), "Mr John Smith\r\n1 High Street\r\nLeeds\r\n\r\nLS1 1AA");
  EXPECT_EQ(Boxes(r40, 4).at(11), "Bank\r\nAnn\r\n3 Mill Lane\r\n");
}

TEST_F(ClaimForms, BoxesFollowTheAnswers) {
  // Expected names only the boxes a case is about; the page's other boxes go unchecked.
  const struct {
    const char* Case;
    TClaim Claim;
    int Page;
    std::function<void(TTaxDocument&)> Set;
    std::map<int, std::string> Expected;
  } cases[] = {
      {"a married man's spouse born on or before C21", TClaim::R40, 3,
       [](TTaxDocument& doc) { MarriedMan(doc, "01/01/1930"); },
       {{7, "10/10/2000"}, {8, "01/01/1930"}}},
      {"a married man's spouse born after C21", TClaim::R40, 3,
       [](TTaxDocument& doc) { MarriedMan(doc, "06/04/1935"); },
       {{7, "10/10/2000"}, {8, ""}}},
      {"a woman, whatever the marriage data", TClaim::R40, 3,
       [](TTaxDocument& doc) {
         // MarriedMan comes first because it sets Male, which the next line has to undo.
         MarriedMan(doc, "01/01/1930");
         doc.PersonalDetails.Male = 0;
         doc.PersonalDetails.Female = 1;
       },
       {{6, ""}, {7, ""}, {8, ""}}},
      {"no ordinary account interest", TClaim::R40, 2, [](TTaxDocument&) {},
       {{8, ""}, {9, ""}, {20, ""}}},
      {"ordinary account interest", TClaim::R40, 2,
       [](TTaxDocument& doc) { doc.Income.Savings.SavingsBonds.OrdinaryAccount = 100; },
       {{8, "National Savings"}, {9, Tick}, {20, "\xA3" "100.00"}, {11, "\xA3" "100.00"}}},
      {"tax on other savings grossed up at C8", TClaim::R40, 2,
       [](TTaxDocument& doc) { doc.Income.Savings.OtherSavings.TaxDeductedTotal = 20; },
       {{15, "\xA3" "100.00"}, {16, "\xA3" "20.00"}}},
      {"a nominee who is the agent wins over sending to you", TClaim::R40, 4,
       [](TTaxDocument& doc) {
         // All three flags are set, yet only box 6 is ticked, so SendToYou gives way.
         doc.OtherInformation.Refund.SendToYou = 1;
         doc.OtherInformation.Refund.SendToNominee = 1;
         doc.OtherInformation.Refund.NomineeIsAgent = 1;
       },
       {{5, ""}, {6, Tick}, {7, ""}}},
      {"sending to you alone", TClaim::R40, 4,
       [](TTaxDocument& doc) { doc.OtherInformation.Refund.SendToYou = 1; },
       {{5, Tick}, {6, ""}, {7, ""}}},
      {"no telephone of your own gives the agent's", TClaim::R40, 4,
       [](TTaxDocument& doc) { doc.PersonalDetails.AgentPhone = "0113 000"; }, {{17, "0113 000"}}},
      {"a child born on 5 March 2001", TClaim::CTC, 1, ChildBornMarch2001,
       {{6, "5"}, {7, "3"}, {8, "2001"}, {9, Tick}, {10, ""}}},
      {"no qualifying child", TClaim::CTC, 1,
       [](TTaxDocument& doc) { doc.PersonalDetails.TaxReference = "123"; },
       {{6, ""}, {9, ""}, {15, ""}, {19, "Tax reference: 123"}}},
      {"a married claimant", TClaim::CTC, 1,
       [](TTaxDocument& doc) {
         ChildBornMarch2001(doc);
         doc.PersonalDetails.MaritalStatusEnd = 1;
         doc.Allowances.TaxCredits.ChildLivesWithYou = 1;
         doc.Allowances.TaxCredits.SingleClaimant = 0;
       },
       {{11, Tick}, {12, ""}, {13, Tick}, {14, ""}, {15, ""}, {16, ""}}},
      {"a lone claimant part of the time", TClaim::CTC, 1,
       [](TTaxDocument& doc) {
         ChildBornMarch2001(doc);
         doc.PersonalDetails.MaritalStatusEnd = 3;
         doc.Allowances.TaxCredits.ChildLivesWithYou = 0;
         doc.Allowances.TaxCredits.SingleClaimant = 1;
       },
       {{11, ""}, {12, Tick}, {13, ""}, {14, ""}, {15, Tick}, {16, Tick}}},
      {"an SA303 without a claim", TClaim::SA303, 1,
       [](TTaxDocument& doc) { doc.OtherInformation.ReducedPaymentOnAccount = 400; },
       {{9, ""}, {5, "2001-02"}}},
      {"an SA303 with a claim", TClaim::SA303, 1,
       [](TTaxDocument& doc) {
         // The case before has the same 400 without this flag and leaves box 9 blank, so the flag
         // decides, not the amount.
         doc.OtherInformation.ClaimToReducePOA = 1;
         doc.OtherInformation.ReducedPaymentOnAccount = 400;
         doc.PersonalDetails.AgentAddress = {"2 Low Street", "York"};
       },
       {{9, "\xA3" "400.00"}, {14, "2 Low Street"}}},
  };
  for (const auto& c : cases) {
    // A new document and host for each case keep one case's answers out of the next. Both are
    // declared before the form and so outlive it.
    TTaxDocument doc;
    TPageHostDouble host{doc};
    LoadShippedLayouts(host);
    c.Set(doc);
    AttachCalcEngine(&doc, nullptr);
    auto form = MakeClaim(c.Claim, doc, host);
    const auto boxes = Boxes(*form, c.Page);
    // at() throws when the page has no such box, so a missing box fails the test instead of
    // passing as a blank one.
    for (const auto& [box, text] : c.Expected) EXPECT_EQ(boxes.at(box), text) << c.Case << ", box " << box;
  }
  // The last case's document ended with the loop body, so the engine goes back to one that still
  // exists.
  AttachCalcEngine(&Doc, nullptr);
}

TEST_F(ClaimForms, The11CTCMakesTheFirstJobCurrent) {
  Doc.Income.Employment.JobList.Add().PAYEReference = "120/A";
  Doc.Income.Employment.JobList[0].PAYEReference = "475/B";
  // Adding the second job made it current. Without this check the test could pass with the form's
  // constructor moving nothing.
  ASSERT_EQ(Doc.Income.Employment.JobList.CurrentIndex, 1);
  Tf11CTC form(Doc, Host, nullptr);
  EXPECT_EQ(Doc.Income.Employment.JobList.CurrentIndex, 0);
  EXPECT_EQ(Boxes(form, 1).at(0), "475/B");
}
