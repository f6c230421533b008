/*
 * Checks the opening elements of the SA100, from the taxpayer's name to the addresses. A table
 * drives most of it: each case changes a new document, builds the return with the fixture and
 * compares one element with its expected value. The last test fills one person's details and
 * checks the fixed elements, both address blocks and the escaped message text together.
 */
#include "LibXml.h"
#include "ReturnFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Set changes a new document and Element names what to look up, as a plain name or as Parent/Name.
// Expected may be the absent marker of ValueOf, for an element that must not be written.
struct THeaderCase {
  const char* Name;
  std::function<void(TTaxDocument&)> Set;
  const char* Element;
  const char* Expected;
};

// The name cases start from this and blank parts of it, to show that no stray space is left
// behind.
void Person(TTaxDocument& d) {
  d.PersonalDetails.Title = "Mrs";
  d.PersonalDetails.FirstNames = "Ann";
  d.PersonalDetails.Surname = "Lee";
}

// Separators are dropped by field: the taxpayer's telephone loses slash, hyphen and backslash, the
// agent's keeps the backslash. Marital status 5 gives an empty element, while an impossible date
// leaves its element out altogether. Forenames split at the first space, so "Ann Mary Jo" gives
// "Ann" and "Mary Jo".
const THeaderCase HeaderCases[] = {
    {"title, one forename", Person, "FullName", "Mrs Ann Lee"},
    {"no title", [](TTaxDocument& d) { Person(d); d.PersonalDetails.Title = ""; },
     "FullName", "Ann Lee"},
    {"surname alone", [](TTaxDocument& d) { Person(d); d.PersonalDetails.Title = "";
                                            d.PersonalDetails.FirstNames = ""; },
     "FullName", "Lee"},
    {"one forename", Person, "FirstForeName", "Ann"},
    {"one forename, no second", Person, "SecondForeName", ""},
    {"three forenames, first",
     [](TTaxDocument& d) { d.PersonalDetails.FirstNames = "Ann Mary Jo"; }, "FirstForeName",
     "Ann"},
    {"three forenames, rest",
     [](TTaxDocument& d) { d.PersonalDetails.FirstNames = "Ann Mary Jo"; }, "SecondForeName",
     "Mary Jo"},
    {"marital status 1", [](TTaxDocument& d) { d.PersonalDetails.MaritalStatusEnd = 1; },
     "SayIfYouAreSingleMarriedWidowedDivorcedOrSeparated", "M"},
    {"marital status 4", [](TTaxDocument& d) { d.PersonalDetails.MaritalStatusEnd = 4; },
     "SayIfYouAreSingleMarriedWidowedDivorcedOrSeparated", "W"},
    {"marital status 5", [](TTaxDocument& d) { d.PersonalDetails.MaritalStatusEnd = 5; },
     "SayIfYouAreSingleMarriedWidowedDivorcedOrSeparated", ""},
    {"telephone", [](TTaxDocument& d) { d.PersonalDetails.Telephone = "01234/567-890\\"; },
     "YourTelephoneNumber", "01234567890"},
    {"agent's telephone keeps a backslash",
     [](TTaxDocument& d) { d.PersonalDetails.AgentPhone = "01234/567-890\\"; },
     "YourAgentsTelephoneNo", "01234567890\\"},
    {"reference", [](TTaxDocument& d) { d.PersonalDetails.OfficialUse = "12345 67890"; },
     "TaxReference", "1234567890"},
    {"UTR", [](TTaxDocument& d) { d.PersonalDetails.OfficialUse = "12/345-67890"; }, "UTR",
     "1234567890"},
    {"NINO", [](TTaxDocument& d) { d.PersonalDetails.NINumber = "AB 12-34/56 C"; }, "NINO",
     "AB123456C"},
    {"invalid date of birth", [](TTaxDocument& d) { d.PersonalDetails.DateOfBirth = "31/02/1950"; },
     "TaxPayer/DateOfBirth", "<absent>"},
    {"employer reference of the first job",
     [](TTaxDocument& d) {
       // The first job's reference is filed without its separators; the 999 of the second must not
       // appear.
       d.Income.Employment.JobList[0].PAYEReference = "123/A.45-6 7";
       d.Income.Employment.JobList.Add().PAYEReference = "999";
     },
     "EmployerReference", "123A4567"},
    {"no job", [](TTaxDocument&) {}, "EmployerReference", ""},
};

TEST(SA100Header, ValuesFollowTheirRules) {
  for (const THeaderCase& c : HeaderCases) {
    SCOPED_TRACE(c.Name);
    TReturnFixture f;
    c.Set(f.Document);
    const auto body = f.Build();
    // "Parent/Name" looks below the first element so named.
    const std::string path = c.Element;
    const std::size_t slash = path.find('/');
    const TXMLObject* scope =
        body->FindByName(slash == std::string::npos ? "SA100" : path.substr(0, slash));
    ASSERT_NE(scope, nullptr);
    // Without a slash, npos + 1 wraps to 0, so substr gives the whole name and the search runs
    // below SA100.
    EXPECT_EQ(ValueOf(*scope, path.substr(slash + 1).c_str()), c.Expected);
  }
}

TEST(SA100Header, WritesTheFixedElementsAndFirstFourAddressLines) {
  TReturnFixture f;
  Person(f.Document);
  f.Document.PersonalDetails.DateOfBirth = "05/11/1950";
  // Six lines are given so that the last two have to be dropped: four lines and the postcode make
  // five children.
  f.Document.PersonalDetails.Address.SetText("1 High St\r\nA & B\r\nTown\r\nShire\r\nFive\r\nSix");
  f.Document.PersonalDetails.Postcode = "AB1 2CD";
  f.Document.PersonalDetails.TaxOfficeAddress.SetText("Office\r\nRoad");
  const auto body = f.Build();
  const TXMLObject& sa100 = body->Children[0];
  EXPECT_EQ(sa100.Attributes, std::string("xmlns=\"") + DefaultSchemaNamespace + "\"");
  EXPECT_EQ(ValueOf(sa100, "ReturnType"), "SA-H");
  // TestFlag and UserID come from the settings that Build passes, true and "U1".
  EXPECT_EQ(ValueOf(sa100, "TestFlag"), "1");
  EXPECT_EQ(ValueOf(sa100, "UserID"), "U1");
  EXPECT_EQ(ValueOf(sa100, "TaxYearEnd"), "2001");
  EXPECT_EQ(ValueOf(sa100, "DateOfBirth"), "1950-11-05");
  const TXMLObject* address = sa100.FindByName("TaxPayerAddress");
  ASSERT_NE(address, nullptr);
  ASSERT_EQ(address->Children.Count(), 5);
  // The tree holds the plain text; the ampersand is escaped when AsText writes it.
  EXPECT_EQ(address->Children[1].Value, "A & B");
  EXPECT_EQ(address->Children[3].Name, "Line4");
  EXPECT_EQ(address->Children[4].Name, "Postcode");
  const TXMLObject* office = sa100.FindByName("TaxOfficeAddress");
  ASSERT_NE(office, nullptr);
  // Two lines give three children, with no padding up to four lines; the last child is empty.
  ASSERT_EQ(office->Children.Count(), 3);
  EXPECT_EQ(office->Children[2].Value, "");

  // Every value is escaped by the return's own rule, and libxml2 reads the text.
  const std::string text = sa100.AsText();
  EXPECT_NE(text.find("<Line2>A &amp; B</Line2>"), std::string::npos) << text;
  std::vector<TLibXmlElement> elements;
  std::string error;
  EXPECT_TRUE(ReadWithLibXml(text, elements, error)) << error;
}

}  // namespace
