// The non-residence pages: claims that open their sections, three-way
// answers and whole numbers.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA109.h"

namespace {

class SA109Form : public FacsimileForm {};

const std::string Tick = TickText;

}  // namespace

TEST_F(SA109Form, ThreeWayAnswers) {
  struct TCase {
    int Answer;
    std::vector<std::string> Boxes;  // Yes, No, Not applicable
  };
  const TCase cases[] = {
      {0, {"", Tick, ""}}, {1, {Tick, "", ""}}, {2, {"", "", Tick}}, {5, {"", "", Tick}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answer);
    TNonResidence& n = Doc.PersonalDetails.NonResidence;
    n.ClaimingNotOrdinarilyResident = 1;
    n.IntendToStay = c.Answer;
    n.IntendToLiveOutside = c.Answer;
    n.ClaimingNonDomicile = 1;
    n.RelevantChange = c.Answer;
    TfSA109 form(Doc, Host, nullptr);
    const std::vector<std::string> page1 = BoxTexts(form, 1);
    EXPECT_EQ(std::vector<std::string>(page1.begin() + 18, page1.begin() + 21), c.Boxes);
    EXPECT_EQ(std::vector<std::string>(page1.begin() + 21, page1.begin() + 24), c.Boxes);
    const std::vector<std::string> page2 = BoxTexts(form, 2);
    EXPECT_EQ(std::vector<std::string>(page2.begin() + 4, page2.begin() + 7), c.Boxes);
  }
}

TEST_F(SA109Form, ANonResidenceClaimFillsItsSection) {
  TNonResidence& n = Doc.PersonalDetails.NonResidence;
  n.ClaimingNonResidence = 1;
  n.ClaimUKAllowances = 1;
  n.DaysInUKInTaxYear = 0;
  n.DaysInUKSince95 = 412;
  n.CountryOfNationality = "France";
  n.CountryOfResidence = "Spain";
  n.AdditionalInformation = {"Left on 30 May 2000."};
  TfSA109 form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[1], Tick);
  EXPECT_EQ(page1[2], Tick);
  EXPECT_EQ(page1[6], Tick);
  EXPECT_EQ(page1[8], Tick);
  EXPECT_EQ(page1[9], "");
  EXPECT_EQ(page1[10], "0");
  EXPECT_EQ(page1[11], "");
  EXPECT_EQ(page1[12], Tick);
  EXPECT_EQ(page1[13], "412");
  EXPECT_EQ(page1[15], "Spain");
  EXPECT_EQ(BoxTexts(form, 2)[11], "Left on 30 May 2000.\r\n");
  EXPECT_TRUE(LayoutFaults(form).empty());
}

TEST_F(SA109Form, WithoutClaimsTheSectionsStayEmpty) {
  TNonResidence& n = Doc.PersonalDetails.NonResidence;
  n.ReliefUnderDTA = 1500;
  n.IntendToStay = 1;
  n.OtherCountryOfResidence = "not shown";
  TfSA109 form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[0], Tick);
  EXPECT_EQ(page1[2], Tick);
  EXPECT_EQ(std::vector<std::string>(page1.begin() + 8, page1.begin() + 24),
            std::vector<std::string>(16, ""));
  const std::vector<std::string> page2 = BoxTexts(form, 2);
  EXPECT_EQ(std::vector<std::string>(page2.begin() + 2, page2.begin() + 10),
            std::vector<std::string>(8, ""));
  EXPECT_EQ(page2[10], "1,500.00");
  EXPECT_TRUE(LayoutFaults(form).empty());
}
