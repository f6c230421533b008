/*
 * Checks the errors that bar a document: a missing date of birth for the taxpayer or the spouse,
 * and a missing date of marriage. The fixture supplies an engine on a document and a second
 * document for the spouse, which is consulted only after Link.
 */
#include "ReviewFixture.h"

namespace {

using TValidation = TReviewFixture;

}  // namespace

TEST_F(TValidation, TheThreeErrors) {
  struct Case {
    const char* What;
    const char* Born;
    int Male, Start, End;
    const char* SpouseBorn;
    const char* MarriageDate;
    TCodes Raised;
  };
  // From the rows, a status of 1 is married, and being married at either end of the year calls for
  // the spouse's date. The date of marriage is asked of a man who was not married at the start,
  // and not of a woman.
  const Case cases[] = {
      {"a new document", "", 1, 0, 0, "", "", {"VAL_USER_DOB"}},
      {"a date of birth that is no date", "31/02/1968", 1, 0, 0, "", "", {"VAL_USER_DOB"}},
      {"a single taxpayer", WorkingAge, 1, 0, 0, "", "", {}},
      {"married at the start only, no spouse's date",
       WorkingAge,
       1,
       1,
       2,
       "",
       "",
       {"VAL_SPOUSE_DOB"}},
      {"married all year with the spouse's date", WorkingAge, 1, 1, 1, "01/05/1969", "", {}},
      {"a man married in the year without the date",
       WorkingAge,
       1,
       0,
       1,
       "01/05/1969",
       "",
       {"VAL_USER_DATE_OF_MARRIAGE"}},
      {"a man married in the year on a date", WorkingAge, 1, 0, 1, "01/05/1969", "01/06/2000", {}},
      {"a woman married in the year without the date", WorkingAge, 0, 0, 1, "01/05/1969", "", {}},
      {"everything missing",
       "",
       1,
       0,
       1,
       "",
       "",
       {"VAL_USER_DOB", "VAL_SPOUSE_DOB", "VAL_USER_DATE_OF_MARRIAGE"}},
  };
  for (const auto& c : cases) {
    TPersonalDetails& p = E.Doc.PersonalDetails;
    p.DateOfBirth = c.Born;
    p.Male = c.Male;
    p.Female = 1 - c.Male;
    p.MaritalStatusStart = c.Start;
    p.MaritalStatusEnd = c.End;
    p.SpouseDateOfBirth = c.SpouseBorn;
    E.Doc.Allowances.Married.MarriageDate = c.MarriageDate;
    // Has to come before the check of AnyError: the document and engine are shared by the rows,
    // and the flag stays set until a new run of the errors clears it.
    EXPECT_EQ(Errors(), c.Raised) << c.What;
    EXPECT_EQ(Valid().AnyError, !c.Raised.empty()) << c.What;
  }
}

// Linked, the spouse's document is asked for the date it holds as its own
// spouse's date of birth, and the claimant's entry is not looked at.
TEST_F(TValidation, ALinkedSpousesDocumentAnswersForTheSpousesDate) {
  MarriedAllYear(E.Doc, 1, WorkingAge, "");
  MarriedAllYear(Spouse, 0, "01/05/1969", WorkingAge);
  EXPECT_EQ(Errors(), TCodes{"VAL_SPOUSE_DOB"});  // not linked: the claimant's own entry

  Link();
  EXPECT_EQ(Errors(), TCodes{});

  // The two entries are swapped round: the claimant's is now filled in and the spouse's document
  // is blank, so the error shows which one is read.
  Spouse.PersonalDetails.SpouseDateOfBirth = "";
  E.Doc.PersonalDetails.SpouseDateOfBirth = "01/05/1969";
  EXPECT_EQ(Errors(), TCodes{"VAL_SPOUSE_DOB"});
}

TEST_F(TValidation, TheFlagStaysSetUntilTheReviewClearsIt) {
  EXPECT_TRUE(Valid().VAL_USER_DOB());
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  // The answer follows the document at once, without Recompute, while AnyError remembers the
  // earlier error.
  EXPECT_FALSE(Valid().VAL_USER_DOB());
  EXPECT_FALSE(Valid().VAL_SPOUSE_DOB());
  EXPECT_TRUE(Valid().AnyError);
  E.Recompute();  // a reset of the engine leaves it too
  EXPECT_TRUE(Valid().AnyError);
}
