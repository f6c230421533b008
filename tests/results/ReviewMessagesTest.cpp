#include "ShellTest.h"

#include "model/Globals.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/TIniFile.h"
#include "results/review/ReviewMessages.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"
#include "SourcePaths.h"

#include <filesystem>

namespace {

std::string MessageText(const std::string& folder, const std::string& code) {
  return ReadFileBytes(folder + "Messages/" + code + ".msg");
}

TStringList Lines(const std::string& text) {
  TStringList list;
  list.SetText(text);
  return list;
}

TStringList ShippedLines(std::initializer_list<const char*> codes) {
  TStringList list;
  for (const char* code : codes)
    for (const std::string& line : Lines(MessageText(SourcePath("data/"), code))) list.Add(line);
  return list;
}

// The list as the page shows it: the errors part first, then the warnings
// under a heading of their own.
TStringList InParts(const TStringList& errors, const TStringList& warnings) {
  TStringList list{"<h3>Errors</h3>"};
  for (const std::string& line : errors) list.Add(line);
  list.Add("<h3>Warnings</h3>");
  for (const std::string& line : warnings) list.Add(line);
  return list;
}

const TStringList AfterErrors{
    "<p>The return is checked for warnings once the errors above have been put right.</p>"};

// A window over a new document, the program's engine on the shipped
// constants and the review installed.
class Review : public ShellTest {
protected:
  void SetUp() override {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    NewMainForm().FileNew();
    InstallReviewCollectors(Main->PageFactory);
    Child = Main->ActiveDocumentWindow();
    ASSERT_NE(Child, nullptr);
  }
  void TearDown() override {
    CloseMainForm();
    DestroyCalcEngine();
  }
  // Single, of working age: nothing to check, nothing to warn of.
  void Clean() { Child->Doc->PersonalDetails.DateOfBirth = "14/03/1968"; }

  TMDIChild* Child = nullptr;
};

// Swaps in a program folder of the test's own for as long as it lives.
class TProgramFolder {
public:
  explicit TProgramFolder(const std::string& folder) : Saved(ProgramFolder) {
    std::filesystem::create_directories(folder + "Messages");
    ProgramFolder = folder;
  }
  ~TProgramFolder() { ProgramFolder = Saved; }
  void Write(const std::string& code, const std::string& text) const {
    WriteFileAtomically(ProgramFolder + "Messages/" + code + ".msg", text);
  }

private:
  std::string Saved;
};

}  // namespace

TEST_F(Review, ABlankDateOfBirthListsOnlyItsErrorAndClosesTheSummary) {
  Child->SelectScreen(9100);
  EXPECT_EQ(Child->ScreenId, MessagesScreenId);
  EXPECT_EQ(Child->ReviewMessages, InParts(ShippedLines({"VAL_USER_DOB"}), AfterErrors));
}

TEST_F(Review, ACleanDocumentSaysSoInEachPartAndOpensTheSummary) {
  Clean();
  Child->SelectScreen(9100);
  EXPECT_EQ(Child->ScreenId, 9100);
  EXPECT_EQ(Child->ReviewMessages,
            InParts(ShippedLines({"VAL_NO_MESSAGES"}), ShippedLines({"WARN_NO_MESSAGES"})));
}

// Warnings only: the line saying there are no errors comes first, the
// warnings after it under their heading, in their order.
TEST_F(Review, WarningsFollowTheNoErrorsLineInTheirOrder) {
  Clean();
  Child->Doc->OtherInformation.OtherMatters.CollectThroughCode = 1;  // 31
  Child->Doc->Income.Savings.SavingsBonds.OrdinaryAccount = 50;     // 22
  EXPECT_FALSE(Child->CollectMessages());
  EXPECT_EQ(Child->ReviewMessages, InParts(ShippedLines({"VAL_NO_MESSAGES"}),
                                           ShippedLines({"WARN_NAT_SAVINGS", "WARN_PAYE"})));
}

// Errors and warnings both: the errors come first, and the warnings wait
// until they are put right.
TEST_F(Review, ErrorsComeFirstAndHoldTheWarningsBack) {
  Child->Doc->OtherInformation.OtherMatters.CollectThroughCode = 1;  // warns when clean
  EXPECT_TRUE(Child->CollectMessages());
  EXPECT_EQ(Child->ReviewMessages, InParts(ShippedLines({"VAL_USER_DOB"}), AfterErrors));
}

// A warning run for another document leaves nothing behind: after an error
// the list holds the error alone.
TEST_F(Review, AnErrorAfterACleanRunListsTheErrorAlone) {
  Clean();
  Child->CollectMessages();
  Child->Doc->PersonalDetails.DateOfBirth = "";
  EXPECT_TRUE(Child->CollectMessages());
  EXPECT_EQ(Child->ReviewMessages, InParts(ShippedLines({"VAL_USER_DOB"}), AfterErrors));
}

TEST_F(Review, ThePartnershipListAlwaysSaysThereAreNoErrorsFirst) {
  Child->CollectPartnershipMessages();
  EXPECT_EQ(Child->PartnershipReviewMessages,
            InParts(ShippedLines({"VAL_NO_MESSAGES"}), ShippedLines({"WARN_NO_MESSAGES"})));

  Child->Doc->Partnership.IncludedCompany = 1;
  Child->SelectScreen(PartnershipMessagesScreenId);
  EXPECT_EQ(Child->PartnershipReviewMessages,
            InParts(ShippedLines({"VAL_NO_MESSAGES"}),
                    ShippedLines({"WARN_PART_CT", "WARN_PART_15MILLION"})));
}

TEST_F(Review, AMissingMessageFileIsNamedAndTheRestStillShows) {
  TProgramFolder folder(TempPath("program/"));
  folder.Write("WARN_NO_MESSAGES", "No warnings.\r\n");
  Clean();
  EXPECT_FALSE(Child->CollectMessages());
  EXPECT_EQ(Child->ReviewMessages,
            InParts({"The text of review message VAL_NO_MESSAGES is missing."}, {"No warnings."}));
}

TEST_F(Review, AmountsReplaceTheirPlaceholdersInAnyCase) {
  TProgramFolder folder(TempPath("program/"));
  folder.Write("MOVE", "Move xVAR00 now (XVar00)\r\nthen xvar01.\r\n");
  const struct {
    double Amount;
    const char* Line;
  } cases[] = {
      {1970, "Move \xA3" "1,970.00 now (\xA3" "1,970.00)"},
      {-12.5, "Move \xA3(12.50) now (\xA3(12.50))"},
      {0, "Move   now ( )"},
  };
  for (const auto& c : cases) {
    TStringList list;
    AddMessageWithValues(list, "MOVE", {c.Amount});
    EXPECT_EQ(list, (TStringList{c.Line, "then xvar01."})) << c.Amount;
  }
}
