/*
 * Checks the whole tax document's file format: loading, converting, refusing and saving. Most
 * tests take fixture bytes, change or damage them, load them with LoadBytes and compare fields,
 * the bytes saved again, or the error. A load can fail in two ways: a returned text for a file
 * that is no document or has an unsupported version, and a thrown TInOutError with file name, line
 * and message for damaged content. Loading also sets PartnershipLayout and OldPartnerLayout
 * outside the document object, so tests look at them before another load can change them.
 */
#include "DocumentText.h"

#include "model/Globals.h"
#include "model/PartnerLayoutScan.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Strings.h"
#include "platform/core/TInOutError.h"

#include "HugeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// A version-6 document: no correlation line, a personal-details tag without
// "+", a title but no postcode and no agent's address or postcode, and the
// employment, self-employment, partnership-share, savings, property, outgoings,
// allowances, capital gains and other-information sections without their
// version-7 lines.
std::string Version6() {
  // The pieces are joined in the order in which the loader reads them, as lines are recognised by
  // position. A \xFF closes a multi-line text: "1 High Street" and "Leeds\xFF" make a two-line
  // address, and a line with \xFF alone is an empty text.
  return CrLf({"[Tax Document]", "6.0", "[Personal Details]", "Mrs", "Ann Beth", "Smith",
               "05/04/60", "AB123456C", "1 High Street", "Leeds\xFF", "0113 4960000",
               "  /  /    ", "", "Tax Office\xFF", "123/A456", "06/04/2001", "0", "1", "3", "1",
               "0", "0113 4960001", "0113 4960002", "", "REF1", "1234567890", "[Non-residence]",
               "0", "0", "0", "0", "", "", "0.00", "0.00", "0", "0", "0", "  /  /    ",
               "  /  /    ", "0", "0", "0", "0", "0", "0", "0", "0", "", "0", "0.00", "0.00",
               "\xFF", "[Income]"}) +
         Fixture("employment-version-6.tax") + Fixture("self-employment-version-6.tax") +
         Fixture("partnerships-version-6.tax") + Fixture("savings-version-6.tax") +
         Fixture("foreign-version-6.tax") + Fixture("benefits.tax") + Fixture("pensions.tax") +
         Fixture("other-income.tax") + Fixture("property-version-6.tax") +
         Fixture("outgoings-version-6.tax") + Fixture("allowances-version-6.tax") +
         Fixture("capital-gains-version-6.tax") +
         Fixture("other-information-version-6.tax");
}

class TaxDocument : public ::testing::Test {
protected:
  // DatesAreNormalisedToTheSeparatorInForce sets the shared date separator to '.' and does not put
  // it back itself. This object ends with the fixture after each test, which keeps the change away
  // from tests that expect '/'.
  TFormatSettingsScope Restore;
};

}  // namespace

TEST_F(TaxDocument, ANewDocumentIsSavedInTheNewestLayoutAndRoundTrips) {
  TTaxDocument doc;
  const std::string first = Saved(doc);
  EXPECT_EQ(first, Fixture("new-document.tax"));

  TTaxDocument reloaded;
  ASSERT_EQ(LoadBytes(reloaded, first), "");
  EXPECT_EQ(Saved(reloaded), first);
  // A file already in the newest layout is not marked as converted, and its "+" in the
  // personal-details tag switches the partnership return on.
  EXPECT_FALSE(reloaded.Converted);
  EXPECT_TRUE(PartnershipLayout);
}

TEST_F(TaxDocument, RefusesWhatIsNotADocumentOrTooOld) {
  struct Case {
    std::string Bytes;
    std::string Refusal;
  };
  // The first line must match exactly: a blank behind it or small letters make the file no
  // document. The version is compared as a number but quoted as written, so "  4" is too old and
  // keeps its two blanks in the message.
  const Case cases[] = {
      {CrLf({"[Tax Document] ", "7.0"}), "This file is not a valid Fiscora 2001 or 2000 file"},
      {CrLf({"[tax document]", "7.0"}), "This file is not a valid Fiscora 2001 or 2000 file"},
      {"", "This file is not a valid Fiscora 2001 or 2000 file"},
      {CrLf({"[Tax Document]", "5.9"}),
       "Cannot read - this file was created with version 5.9 of Fiscora"},
      {CrLf({"[Tax Document]", "  4"}),
       "Cannot read - this file was created with version   4 of Fiscora"},
  };
  for (const auto& c : cases) {
    TTaxDocument doc;
    EXPECT_EQ(LoadBytes(doc, c.Bytes), c.Refusal) << c.Bytes;
  }
  TTaxDocument doc;
  // Even a refused old file leaves Converted set, while Version holds the newest version and not
  // the 5.9 that was read.
  LoadBytes(doc, CrLf({"[Tax Document]", "5.9"}));
  EXPECT_TRUE(doc.Converted);
  EXPECT_EQ(doc.Version, "7.0");
  // A version that is no number is damage, not an old or new version, so it throws instead of
  // returning a refusal.
  EXPECT_THROW(LoadBytes(doc, CrLf({"[Tax Document]", "seven"})), TInOutError);
}

TEST_F(TaxDocument, AVersion6FileIsReadInItsLayoutAndSavedInTheNewest) {
  TTaxDocument doc;
  // Set beforehand to show that loading a version-6 file leaves this field alone rather than
  // clearing it.
  doc.CorrelationID = "kept from before";
  ASSERT_EQ(LoadBytes(doc, Version6()), "");
  const TPersonalDetails& p = doc.PersonalDetails;
  EXPECT_TRUE(doc.Converted);
  EXPECT_FALSE(PartnershipLayout);
  // The tag in the file has no "+". The load puts it in, so that the next save marks the
  // partnership return as present.
  EXPECT_EQ(p.Tag, "+[Personal Details]");
  EXPECT_EQ(p.Title, "Mrs");
  EXPECT_EQ(p.FullName, "Ann Beth Smith");
  EXPECT_EQ(p.DateOfBirth, "05/04/1960");
  EXPECT_EQ(p.Address, (TStringList{"1 High Street", "Leeds"}));
  EXPECT_EQ(p.Postcode, "");
  EXPECT_TRUE(p.AgentAddress.Empty());
  EXPECT_EQ(p.MaritalStatusEnd, 3);
  EXPECT_EQ(p.MaritalStatusStart, 1);
  EXPECT_EQ(p.TaxOfficePhone, "0113 4960002");
  EXPECT_EQ(p.OfficialUse, "1234567890");
  EXPECT_EQ(doc.CorrelationID, "kept from before");  // no correlation line before version 7
  EXPECT_EQ(doc.Income.Employment.JobList.Count(), 2);
  EXPECT_EQ(doc.Income.Employment.ShareSchemes.AdditionalInformation,
            (TStringList{"Approved scheme shares"}));
  EXPECT_EQ(doc.Income.SelfEmployment.Businesses.Count(), 2);
  EXPECT_EQ(doc.Income.Partnerships[0].PartnershipName, "Smith & Jones");
  EXPECT_EQ(doc.Outgoings.Mortgage.Lenders[0].InterestPaid, 1850);
  EXPECT_EQ(doc.Outgoings.Other.VocationalTrainingPayments, 75);
  EXPECT_EQ(doc.Outgoings.Other.GiftsOfInvestments, 0);  // a version-7 line
  EXPECT_EQ(doc.Income.Property.ReversePremiums, 2468.1);
  EXPECT_EQ(doc.Income.Property.IncomeStopped, 0);
  EXPECT_EQ(doc.Allowances.Widows.ClaimWidowsBereavement, 1);
  EXPECT_EQ(doc.CapitalGains.Losses.CloggedLosses.Count(), 1);
  EXPECT_EQ(doc.CapitalGains.AttributedGainsNonUK, 2250);
  EXPECT_EQ(doc.OtherInformation.SpareAmount, 99.99);  // the last line of the file

  // The value set above would otherwise be written on the third line, where the expected text has
  // an empty one.
  doc.CorrelationID.clear();
  const std::string saved = Saved(doc);
  EXPECT_TRUE(saved.starts_with(
      CrLf({"[Tax Document]", "7.0", "", "+[Personal Details]", "Mrs", "Ann Beth", "Smith"})));
  // The student loan and loss relief lines, then the partnership return that
  // the file lacked, as new.
  const std::string newDocument = Fixture("new-document.tax");
  const std::size_t partnership = saved.find("\r\n[Partnership]\r\n");
  ASSERT_NE(partnership, std::string::npos);
  // The position found is that of the line end before the tag. Adding 2 keeps this line end in the
  // piece, which is needed because CrLf closes its last line too.
  EXPECT_TRUE(saved.substr(0, partnership + 2).ends_with(CrLf({"99.99", "0", "0.00", "0"})));
  EXPECT_EQ(saved.substr(partnership),
            newDocument.substr(newDocument.find("\r\n[Partnership]\r\n")));
  TTaxDocument reloaded;
  ASSERT_EQ(LoadBytes(reloaded, saved), "");
  EXPECT_EQ(Saved(reloaded), saved);
}

TEST_F(TaxDocument, ThePartnershipReturnIsReadOnlyBehindTheMarker) {
  TTaxDocument source;
  std::string marked = Saved(source);
  std::string unmarked = marked;
  // Replacing one character with nothing removes just the "+", which makes this a document without
  // the marker.
  unmarked.replace(unmarked.find("+[Personal Details]"), 1, "");
  // This line would not pass as a tag, so a load that succeeds shows that the loader stopped
  // before it.
  unmarked.replace(unmarked.find("[Partnership]"), 13, "[Not read]");

  TTaxDocument doc;
  ASSERT_EQ(LoadBytes(doc, unmarked), "");
  EXPECT_FALSE(PartnershipLayout);
  EXPECT_EQ(doc.PersonalDetails.Tag, "+[Personal Details]");
  EXPECT_EQ(doc.Partnership.Tag, "[Partnership]");  // left unread
  // The partnership keeps the values of a new document, and the export below prints its trade line
  // from them.
  EXPECT_EQ(doc.Partnership.Trading, 1);
  std::ostringstream exported;
  doc.Report(exported);
  EXPECT_NE(exported.str().find("\r\nPartnership was involved in trade/profession in the tax year\r\n"),
            std::string::npos);
  // The marker and a new partnership return are written again, so the result equals the original
  // and the damaged tag is gone.
  EXPECT_EQ(Saved(doc), marked);

  // The "+" counts wherever it stands in the tag line. The 19 characters replaced are the full
  // marked tag.
  marked.replace(marked.find("+[Personal Details]"), 19, "[Personal+Details]");
  ASSERT_EQ(LoadBytes(doc, marked), "");
  EXPECT_TRUE(PartnershipLayout);
  EXPECT_EQ(doc.PersonalDetails.Tag, "[Personal+Details]");
}

TEST_F(TaxDocument, TypedLineBreaksCannotShiftTheLinesAfterThem) {
  TTaxDocument doc;
  // The second half looks like a version line on purpose. CR and LF each become one blank, giving
  // "Ann  7.0" with two blanks; a break written as it is would push each later value one line
  // down.
  doc.PersonalDetails.FirstNames = "Ann\r\n7.0";
  doc.PersonalDetails.Address = TStringList{"1 High St\nLeeds", "LS1"};
  doc.PersonalDetails.Telephone = "0113";
  TTaxDocument reloaded;
  ASSERT_EQ(LoadBytes(reloaded, Saved(doc)), "");
  EXPECT_EQ(reloaded.PersonalDetails.FirstNames, "Ann  7.0");
  EXPECT_EQ(reloaded.PersonalDetails.Address, (TStringList{"1 High St Leeds", "LS1"}));
  // The telephone comes after both altered texts, so finding it in its own field shows that the
  // line count held.
  EXPECT_EQ(reloaded.PersonalDetails.Telephone, "0113");
}

TEST_F(TaxDocument, LargeAmountsKeepTheirPence) {
  TTaxDocument doc;
  // This amount needs ten significant digits. A float, or a format with six digits, would lose the
  // pence.
  doc.PersonalDetails.NonResidence.ReliefUnderDTA = 12345678.91;
  doc.PersonalDetails.NonResidence.IncomeForWhichReliefClaimed = -250.5;
  const std::string saved = Saved(doc);
  EXPECT_NE(saved.find("\r\n12345678.91\r\n-250.50\r\n"), std::string::npos);
  TTaxDocument reloaded;
  ASSERT_EQ(LoadBytes(reloaded, saved), "");
  EXPECT_EQ(reloaded.PersonalDetails.NonResidence.ReliefUnderDTA, 12345678.91);
}

TEST_F(TaxDocument, AFileThatBreaksOffInsideAMultiLineTextFailsNamingTheLine) {
  const std::string full = Fixture("new-document.tax");
  // Cut just after the first line of the address, which lacks its end marker.
  const std::string cut = full.substr(0, full.find("\xFF")) + "1 High Street\r\n";
  TTaxDocument doc;
  try {
    LoadBytes(doc, cut);
    FAIL();
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.LineNo, 10);
    EXPECT_NE(e.What.find("ends inside a multi-line text"), std::string::npos);
  }
}

TEST_F(TaxDocument, AYearThatIsNotANumberFailsNamingTheLine) {
  std::string bytes = Fixture("new-document.tax");
  bytes.replace(bytes.find("  /  /    "), 10, "01/01/x");
  TTaxDocument doc;
  try {
    LoadBytes(doc, bytes);
    FAIL();
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.LineNo, 8);
  }
}

TEST_F(TaxDocument, DatesAreNormalisedToTheSeparatorInForce) {
  FormatSettings().DateSeparator = '.';
  std::string bytes = Fixture("new-document.tax");
  bytes.replace(bytes.find("  /  /    "), 10, "05/04/01");
  TTaxDocument doc;
  ASSERT_EQ(LoadBytes(doc, bytes), "");
  // The year 01 becomes 1901 here, whereas ADateLineHoldsADateOrTheBlankPicture expects 2000 for
  // 00. A change to the handling of two-digit years has to keep both.
  EXPECT_EQ(doc.PersonalDetails.DateOfBirth, "05.04.1901");
  // Blank pictures are rewritten with the new separator as well, so a blank date always looks the
  // same within one setting.
  EXPECT_EQ(doc.PersonalDetails.DateOfIssue, "  .  .    ");
}

TEST_F(TaxDocument, ASaveThatFailsLeavesThePreviousFile) {
  const auto folder = std::filesystem::temp_directory_path() / "tax-document-save";
  std::filesystem::remove_all(folder);
  // A folder takes the name occupied.tax, so no file can be put there. The folder "missing" used
  // below is never created, which gives a second way for a save to fail.
  std::filesystem::create_directories(folder / "occupied.tax");
  const std::string path = (folder / "ann.tax").string();

  TTaxDocument doc;
  doc.PersonalDetails.Surname = "Smith";
  doc.SaveToFile(path);
  const std::string before = ReadFileBytes(path);

  // The document in memory moves on before the failing saves, so a file that still says Smith was
  // not touched by them.
  doc.PersonalDetails.Surname = "Jones";
  EXPECT_THROW(doc.SaveToFile((folder / "occupied.tax").string()), TInOutError);
  EXPECT_THROW(doc.SaveToFile((folder / "missing" / "ann.tax").string()), TInOutError);
  EXPECT_EQ(ReadFileBytes(path), before);

  TTaxDocument reloaded;
  std::string refusal;
  ASSERT_TRUE(reloaded.LoadFromFile(path, refusal));
  EXPECT_EQ(reloaded.PersonalDetails.Surname, "Smith");
  std::filesystem::remove_all(folder);
}

namespace {

// A saved document with two jobs, whose figures a damaged load must not zero.
std::string SavedWithJobs() {
  TTaxDocument doc;
  // A new document already has one job, which Current() gives; Add() appends the second.
  TJob& first = doc.Income.Employment.JobList.Current();
  first.EmployerName = "Acme Ltd";
  first.TaxablePay = 21345.67;
  first.TaxDeducted = 4120.50;
  TJob& second = doc.Income.Employment.JobList.Add();
  second.EmployerName = "Bolt plc";
  second.TaxablePay = 1500;
  // This amount occurs close to the end of the file and is searched for by its text, "1234.56",
  // when the file is cut in the middle of it.
  doc.OtherInformation.SpareAmount = 1234.56;
  return Saved(doc);
}

// Counts finished lines only. A file cut at or inside a line therefore ends on line LinesIn + 1,
// the number the error has to name.
int LinesIn(const std::string& bytes) { return int(std::count(bytes.begin(), bytes.end(), '\n')); }

// The load's error; fails the test when the bytes load.
TInOutError LoadError(const std::string& bytes) {
  TTaxDocument doc;
  try {
    LoadBytes(doc, bytes);
  } catch (const TInOutError& e) {
    return e;
  }
  ADD_FAILURE() << "loaded";
  return TInOutError("", 0, "");
}

}  // namespace

TEST_F(TaxDocument, AFileCutShortNearItsEndFailsNamingWhereItEnds) {
  const std::string full = SavedWithJobs();
  const std::size_t run = full.rfind("\r\n\r\n\r\n\r\n");
  const std::size_t lastNumber = full.rfind("1234.56\r\n");
  // Without these guards a failed search would go unnoticed: npos + 4 wraps round to 3, and the
  // cases would cut the file near its start instead.
  ASSERT_NE(run, std::string::npos);
  ASSERT_NE(lastNumber, std::string::npos);
  struct Case {
    const char* What;
    std::string Bytes;
  };
  // Some of these cuts leave text that looks complete. Cutting 1234.56 after four characters
  // leaves 1234, a proper number, and eight characters leave the number with a CR but no LF. Only
  // the absent line end gives them away, so a last line without CR and LF must never be accepted.
  const Case cases[] = {
      {"the last line gone", full.substr(0, full.rfind("[Partnership]"))},
      {"the last line without its line end", full.substr(0, full.size() - 2)},
      {"half the last line", full.substr(0, full.size() - 8)},
      {"inside a run of line ends", full.substr(0, run + 4)},
      {"in the middle of the last number", full.substr(0, lastNumber + 4)},
      {"in the middle of a line end", full.substr(0, lastNumber + 8)},
  };
  for (const auto& c : cases) {
    const TInOutError e = LoadError(c.Bytes);
    EXPECT_EQ(e.FileName, "test.tax") << c.What;
    EXPECT_EQ(e.LineNo, LinesIn(c.Bytes) + 1) << c.What;
    EXPECT_EQ(e.What, "the file ends early") << c.What;
  }

  TTaxDocument doc;
  // Reading stops after the last line of the layout: what follows is ignored and does not come
  // back on saving.
  ASSERT_EQ(LoadBytes(doc, full + "anything after the last line"), "");
  EXPECT_EQ(doc.OtherInformation.SpareAmount, 1234.56);
  EXPECT_EQ(Saved(doc), full);
}

TEST_F(TaxDocument, NoCutAtALineEndLoadsAsSuccess) {
  const std::string full = SavedWithJobs();
  // Tries each whole-line prefix. The loop stops at the last line end, where end + 1 equals the
  // size, so the complete file is not tried and find never runs past the end.
  for (std::size_t end = full.find('\n'); end + 1 < full.size(); end = full.find('\n', end + 1)) {
    const std::string cut = full.substr(0, end + 1);
    EXPECT_GT(LoadError(cut).LineNo, 0) << LinesIn(cut) << " lines";
  }
}

TEST_F(TaxDocument, ACountTooLargeForTheFileNamesItsOwnLine) {
  // Both counts fit in an int, 2147483647 being the largest, so parsing alone does not refuse
  // them. They have to be measured against the file, before jobs are read until it runs out.
  for (const char* count : {"2147483647", "100000"}) {
    std::string bytes = Fixture("new-document.tax");
    const std::string countLine = "[Employment]\r\n1\r\n";
    bytes.replace(bytes.find(countLine), countLine.size(),
                  "[Employment]\r\n" + std::string(count) + "\r\n");
    const TInOutError e = LoadError(bytes);
    EXPECT_EQ(e.LineNo, 59) << count;
    EXPECT_NE(e.What.find(count), std::string::npos) << e.What;
  }
}

TEST_F(TaxDocument, ANewerVersionIsRefusedNamingIt) {
  struct Case {
    std::string Version;
    std::string Refusal;  // empty: it loads
  };
  // The limit lies at 8: version 7.9 still loads. Versions are read as floating-point numbers, so
  // 1e300 is simply a very new one, and a text of 100 digits is quoted with its first 60 and three
  // dots.
  const Case cases[] = {
      {"8.0", "test.tax was made by a newer version (8.0) and cannot be opened."},
      {"99", "test.tax was made by a newer version (99) and cannot be opened."},
      {"1e300", "test.tax was made by a newer version (1e300) and cannot be opened."},
      {std::string(100, '9'),
       "test.tax was made by a newer version (" + std::string(60, '9') +
           "...) and cannot be opened."},
      {"7.9", ""},
      {"7.0", ""},
  };
  std::string rest = Fixture("new-document.tax");
  // Drops everything up to and including the version line, so that rest begins with the identifier
  // line and fits behind any version.
  rest.erase(0, rest.find("\r\n", rest.find("7.0")) + 2);
  for (const auto& c : cases) {
    TTaxDocument doc;
    // A refusal must come before any field is overwritten, so a name set beforehand has to survive
    // it.
    doc.Income.Employment.JobList.Current().EmployerName = "untouched";
    EXPECT_EQ(LoadBytes(doc, CrLf({"[Tax Document]", c.Version}) + rest), c.Refusal) << c.Version;
    if (!c.Refusal.empty()) {
      EXPECT_EQ(doc.Income.Employment.JobList.Current().EmployerName, "untouched");
    }
  }
}

TEST_F(TaxDocument, MessagesQuoteAtMostSixtyCharactersOfTheFile) {
  struct Case {
    const char* What;
    std::string From, To;
    int Line;
    std::string Message;
  };
  // A million digits followed by an "x" make a line that is no number and far too long to repeat
  // in a message.
  const std::string huge(1'000'000, '7');
  // The limit of 60 counts the quoted text from its start: "7." and 58 sevens in the version case.
  // A NUL is shown as "?". The strings holding one are built with an explicit length, 19 and 8,
  // because a plain C string would end at the NUL.
  const Case cases[] = {
      {"a huge version line", "\r\n7.0\r\n", "\r\n7." + huge + "x\r\n", 2,
       "the version \"7." + std::string(58, '7') + "...\" is not a number"},
      {"a huge number line", "[Employment]\r\n1\r\n", "[Employment]\r\n" + huge + "x\r\n", 59,
       "invalid numeric format: expected a whole number, found \"" + std::string(60, '7') +
           "...\""},
      {"a NUL inside a number", "[Employment]\r\n1\r\n",
       std::string("[Employment]\r\n1\0x\r\n", 19), 59,
       "invalid numeric format: expected a whole number, found \"1?x\""},
      {"a NUL in a date", "  /  /    ", std::string("01/01/\0x", 8), 8,
       "the date line holds \"01/01/?x\", which is neither a date such as 05/04/2001 nor "
       "blank: a line before it may be missing, extra or broken"},
  };
  for (const auto& c : cases) {
    std::string bytes = Fixture("new-document.tax");
    bytes.replace(bytes.find(c.From), c.From.size(), c.To);
    const TInOutError e = LoadError(bytes);
    EXPECT_EQ(e.LineNo, c.Line) << c.What;
    EXPECT_EQ(e.What, c.Message) << c.What;
    EXPECT_LT(std::string(e.what()).size(), 200u) << c.What;
  }
}

TEST_F(TaxDocument, AFolderIsNoDocument) {
  const auto folder = std::filesystem::temp_directory_path() / "tax-document-folder.tax";
  std::filesystem::create_directories(folder);
  TTaxDocument doc;
  std::string refusal;
  // A folder throws an error with its path; it does not come back as a refusal text like a file
  // that is no document.
  try {
    doc.LoadFromFile(folder.string(), refusal);
    ADD_FAILURE() << "loaded";
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, folder.string());
    EXPECT_EQ(e.What, "this is a folder, not a file");
  }
  std::filesystem::remove_all(folder);
}

namespace {

// Splits at CR LF and drops the line ends, so Joined gives the same bytes back. The text must end
// with a line end: the step to the next line relies on one having been found.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", pos);
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The whole document that the fuzz target starts from: every section filled.
std::string EverySectionFilled() {
  return ReadFileBytes(SourcePath("tests/fuzz/corpus/tax_document/every-section-filled.tax"));
}

}  // namespace

TEST_F(TaxDocument, EverySoundDocumentLoadsAndSavesByteIdentical) {
  for (const std::string& bytes : {EverySectionFilled(), Fixture("new-document.tax")}) {
    TTaxDocument doc;
    ASSERT_EQ(LoadBytes(doc, bytes), "");
    // Holds for documents already in the newest layout. The damage tests below start from the
    // filled one, so this also shows that their starting point is sound.
    EXPECT_EQ(Saved(doc), bytes);
  }
}

// A line deleted, doubled, swapped or broken shifts every line after it: the
// next tag line read then holds something else, and the load fails there
// rather than reading names as dates and saving less than the file held.
TEST_F(TaxDocument, AShiftedOrBrokenLineFailsNamingTheFileAndTheLine) {
  const std::vector<std::string> sound = LinesOf(EverySectionFilled());
  const auto at = [&sound](const std::string& line) {  // 1-based, as the messages count
    // Finds the first line that equals the text as a whole. For a text that is not there the
    // result is one more than the number of lines.
    return int(std::find(sound.begin(), sound.end(), line) - sound.begin()) + 1;
  };
  const auto deleted = [&sound](int n) {
    auto lines = sound;
    lines.erase(lines.begin() + n - 1);
    return Joined(lines);
  };
  const auto doubled = [&sound](int n) {
    auto lines = sound;
    // The element inserted is a reference into the same vector, which std::vector::insert has to
    // handle even when it reallocates.
    lines.insert(lines.begin() + n - 1, lines[n - 1]);
    return Joined(lines);
  };
  const auto swapped = [&sound](int n) {  // line n and the one after it
    auto lines = sound;
    std::swap(lines[n - 1], lines[n]);
    return Joined(lines);
  };
  // Only line n gets the other ending. An empty one joins it to the next line, and a single CR
  // leaves both on one line with the CR between them.
  const auto lineEnd = [&sound](int n, const std::string& end) {  // after line n
    std::string bytes;
    for (int i = 1; i <= int(sound.size()); ++i) bytes += sound[i - 1] + (i == n ? end : "\r\n");
    return bytes;
  };
  // The expected lines follow from what each position then holds. With the count after
  // [Employment] deleted, line employment + 1 has the text that came after the count, which is no
  // number. With the line before [Job] doubled, the copy stands where the tag is due. A doubled
  // [Outgoings] passes as the next tag, so the load fails one line later, at outgoings + 2.
  const int income = at("[Income]"), employment = at("[Employment]"), job = at("[Job]");
  const int expenses = at("[Expenses]"), outgoings = at("[Outgoings]");
  struct Case {
    const char* What;
    std::string Bytes;
    int Line;
  };
  // Where a multi-line text stands before the damage it reads on to its next
  // end marker, so the load fails further on, at a line counted by hand.
  const Case cases[] = {
      {"a tag deleted", deleted(income), income + 1},
      {"the line before a tag deleted", deleted(income - 1), 82},
      {"the count after a tag deleted", deleted(employment + 1), employment + 1},
      {"the line before a record's tag deleted", deleted(expenses - 1), 227},
      {"a line before a tag doubled", doubled(job - 1), job},
      {"a tag doubled", doubled(outgoings), outgoings + 2},
      {"a tag swapped with the line after it", swapped(job), job},
      {"a tag swapped with the line before it", swapped(expenses - 1), expenses + 1},
      {"a line end lost before a tag", lineEnd(income - 1, ""), 82},
      {"a line end lost after a tag", lineEnd(job, ""), job},
      {"a line end cut to CR before a tag", lineEnd(expenses - 1, "\r"), 227},
      {"a line end doubled before a tag", lineEnd(outgoings - 1, "\r\n\r\n"), outgoings},
  };
  for (const auto& c : cases) {
    const TInOutError e = LoadError(c.Bytes);
    EXPECT_EQ(e.FileName, "test.tax") << c.What;
    EXPECT_EQ(e.LineNo, c.Line) << c.What << ": " << e.What;
  }
}

TEST_F(TaxDocument, TheCorrelationIdentifierIsCheckedAsItIsRead) {
  const std::string head = CrLf({"[Tax Document]", "7.0"});
  const std::string newDocument = Fixture("new-document.tax");
  // Makes sure that an empty identifier line follows the version. The next statement skips exactly
  // its two bytes.
  ASSERT_TRUE(newDocument.starts_with(head + "\r\n"));
  const std::string rest = newDocument.substr(head.size() + 2);
  struct Case {
    const char* What;
    std::string Bytes;
    const char* ID;  // nullptr: refused
  };
  const Case cases[] = {
      {"none yet", head + "\r\n" + rest, ""},
      {"the gateway's", head + "0123456789ABCDEF\r\n" + rest, "0123456789ABCDEF"},
      {"its line deleted", head + rest, nullptr},
      {"a blank inside", head + "ID 1\r\n" + rest, nullptr},
      {"markup", head + "<ID>\r\n" + rest, nullptr},
      {"too long", head + std::string(256, 'F') + "\r\n" + rest, nullptr},
  };
  for (const auto& c : cases) {
    TTaxDocument doc;
    if (c.ID) {
      EXPECT_EQ(LoadBytes(doc, c.Bytes), "") << c.What;
      EXPECT_EQ(doc.CorrelationID, c.ID) << c.What;
      continue;
    }
    const TInOutError e = LoadError(c.Bytes);
    EXPECT_EQ(e.FileName, "test.tax") << c.What;
    EXPECT_EQ(e.LineNo, 3) << c.What;
    EXPECT_NE(e.What.find("correlation identifier"), std::string::npos) << e.What;
  }
}

namespace {

// The new document with its first date line, the date of birth, replaced.
std::string WithDateOfBirth(const std::string& line) {
  std::string bytes = Fixture("new-document.tax");
  // The 10 characters are the length of the blank picture; the new line may be shorter or longer.
  bytes.replace(bytes.find("  /  /    "), 10, line);
  return bytes;
}

}  // namespace

// A date line holds a date as this program writes it, or wrote it in an older
// layout with another separator or a two-digit year, or the blank picture;
// anything else is refused where it stands.
TEST_F(TaxDocument, ADateLineHoldsADateOrTheBlankPicture) {
  struct Case {
    std::string Line;
    const char* Read;  // nullptr: refused
  };
  // The fields have fixed widths: " 5/ 4/1960" is read and keeps its blanks, but "5/4/1960" is
  // refused. A point or hyphen is accepted and becomes the separator in force, a letter is not. 60
  // becomes 1960 and 00 becomes 2000. The day has to exist, so 29/02 passes in 2000 and fails in
  // 2001. An empty line, blanks alone or a picture with a short year all give the full blank
  // picture.
  const Case cases[] = {
      {"05/04/1960", "05/04/1960"},
      {"29/02/2000", "29/02/2000"},
      {"05.04.1960", "05/04/1960"},
      {"05-04-60", "05/04/1960"},
      {"05/04/00", "05/04/2000"},
      {" 5/ 4/1960", " 5/ 4/1960"},
      {"  /  /    ", "  /  /    "},
      {"  .  .    ", "  /  /    "},
      {"  /  /  ", "  /  /    "},
      {"", "  /  /    "},
      {"   ", "  /  /    "},
      {"Smith", nullptr},
      {"Trust 0", nullptr},
      {"31/02/2000", nullptr},
      {"29/02/2001", nullptr},
      {"00/00/0000", nullptr},
      {"05/04/1960 and more", nullptr},
      {"5/4/1960", nullptr},
      {"05/04/196", nullptr},
      {"05/04/-1", nullptr},
      {"05a04a1960", nullptr},
      {"01/01/x", nullptr},
      {"1/1", nullptr},
  };
  for (const auto& c : cases) {
    TTaxDocument doc;
    const std::string bytes = WithDateOfBirth(c.Line);
    if (c.Read) {
      EXPECT_EQ(LoadBytes(doc, bytes), "") << c.Line;
      EXPECT_EQ(doc.PersonalDetails.DateOfBirth, c.Read) << c.Line;
      continue;
    }
    const TInOutError e = LoadError(bytes);
    EXPECT_EQ(e.FileName, "test.tax") << c.Line;
    EXPECT_EQ(e.LineNo, 8) << c.Line;
    EXPECT_EQ(e.What, "the date line holds " + Quoted(c.Line) +
                          ", which is neither a date such as 05/04/2001 nor blank: a line before "
                          "it may be missing, extra or broken");
  }
}

// Names and numbers read as dates no more: a line lost or doubled before a
// multi-line text, which would take the shift back, is refused at the first
// date it shifts.
TEST_F(TaxDocument, ALineLostOrDoubledBeforeAMultiLineTextIsRefusedAtADate) {
  const std::vector<std::string> sound = LinesOf(EverySectionFilled());
  const auto at = [&sound](const std::string& line) {  // 1-based, as the messages count
    return int(std::find(sound.begin(), sound.end(), line) - sound.begin()) + 1;
  };
  // The job's postcode, before its start date and its additional information.
  const int postcode = at("06/05/2000") - 1;
  // With the postcode's line p gone, the start date is taken as the postcode and the end date as
  // the start date, which both pass. Line p + 2 then holds the "0" after the dates where the end
  // date is due, and that is refused.
  auto lost = sound;
  lost.erase(lost.begin() + postcode - 1);
  // The first names, before the date of birth and the address.
  const int firstNames = at("Ann Beth");
  // The copy of the first names is read as the surname, so "Smith" lands on the date of birth, two
  // lines below the first of the doubled names.
  auto doubled = sound;
  doubled.insert(doubled.begin() + firstNames - 1, sound[firstNames - 1]);
  struct Case {
    const char* What;
    std::vector<std::string> Lines;
    int Line;
    std::string Found;
  };
  const Case cases[] = {
      {"a job's postcode lost", lost, postcode + 2, "0"},  // the end date holds a tick
      {"the first names doubled", doubled, firstNames + 2, "Smith"},
  };
  for (const auto& c : cases) {
    const TInOutError e = LoadError(Joined(c.Lines));
    EXPECT_EQ(e.LineNo, c.Line) << c.What << ": " << e.What;
    // The comma behind the quoted text makes sure that the whole line was quoted and not just the
    // beginning of a longer one.
    EXPECT_TRUE(e.What.starts_with("the date line holds " + Quoted(c.Found) + ","))
        << c.What << ": " << e.What;
  }
}

// Blanks, TABs and a CR after a tag or the correlation identifier were read
// before the tags were checked, and a tag longer than a tag keeps was cut;
// they still load, the tags as read, and what is saved loads again. A CR
// inside a line is saved as a blank, as it always was.
TEST_F(TaxDocument, TagAndIdentifierLinesLoadWithTrailingBlanksAndAsLongAsBefore) {
  const std::string sound = EverySectionFilled();
  const auto replaced = [&sound](const std::string& from, const std::string& to) {
    std::string bytes = sound;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  // The line ends on both sides make the search match a whole [Job] line, and the first match is
  // the first job.
  const std::string job = "\r\n[Job]\r\n";
  const std::string longTag = "[" + std::string(300, 'J') + "]";
  struct Case {
    const char* What;
    std::string Bytes;
    std::string Tag;  // the first job's, as read
    std::string ID;
    // False where saving changes something: a CR becomes a blank, a long tag stays cut to 255
    // characters, and an identifier loses the blanks behind it. Blanks and TABs behind a tag are
    // kept, so those files come back byte for byte.
    bool SavedAsRead;
  };
  const Case cases[] = {
      {"a blank after a tag", replaced(job, "\r\n[Job] \r\n"), "[Job] ", "", true},
      {"a TAB after a tag", replaced(job, "\r\n[Job]\t\r\n"), "[Job]\t", "", true},
      {"an extra CR after a tag", replaced(job, "\r\n[Job]\r\r\n"), "[Job]\r", "", false},
      {"all three", replaced(job, "\r\n[Job] \t\r\r\n"), "[Job] \t\r", "", false},
      {"a long tag", replaced(job, "\r\n" + longTag + "\r\n"), longTag.substr(0, 255), "", false},
      {"a blank after the marked tag",
       replaced("+[Personal Details]\r\n", "+[Personal Details] \r\n"), "[Job]", "", true},
      {"a blank after a tag of any length",
       replaced("[Allowances Tax Credits]\r\n", "[Allowances Tax Credits] \r\n"), "[Job]", "",
       true},
      {"a blank after the identifier", replaced("7.0\r\n\r\n", "7.0\r\nA1B2 \r\n"), "[Job]",
       "A1B2", false},
      {"a TAB and a CR after the identifier", replaced("7.0\r\n\r\n", "7.0\r\nA1B2\t\r\r\n"),
       "[Job]", "A1B2", false},
  };
  for (const auto& c : cases) {
    TTaxDocument doc;
    ASSERT_EQ(LoadBytes(doc, c.Bytes), "") << c.What;
    EXPECT_EQ(doc.Income.Employment.JobList[0].Tag, c.Tag) << c.What;
    EXPECT_EQ(doc.CorrelationID, c.ID) << c.What;
    // A blank behind the marked personal-details tag must not hide its "+".
    EXPECT_TRUE(PartnershipLayout) << c.What;
    const std::string saved = Saved(doc);
    if (c.SavedAsRead) {
      EXPECT_EQ(saved, c.Bytes) << c.What;
    }
    // Whatever the first save changed, the saved form has to be stable from then on.
    TTaxDocument reloaded;
    ASSERT_EQ(LoadBytes(reloaded, saved), "") << c.What;
    EXPECT_EQ(Saved(reloaded), saved) << c.What;
  }
}

// The largest amounts a double holds are written with 15 digits as a number
// larger than any: refused on the first load, never saved so.
TEST_F(TaxDocument, AnAmountTooLargeToBeSavedAgainIsRefusedOnLoadNamingTheLine) {
  const std::string sound = EverySectionFilled();
  const std::string first = "\r\n25000.50\r\n";  // the first job's taxable pay
  // The text found starts with the line end of the line above. Counting the LFs before it leaves
  // out that line and the amount's own, hence + 2.
  const int line = int(std::count(sound.begin(), sound.begin() + sound.find(first), '\n')) + 2;
  struct Case {
    std::string Amount;
    bool Loads;
  };
  // The border comes from rounding to 15 digits. 1.7976931348623149e308 is written as
  // 1.79769313486231e308, which a double can hold. 1.7976931348623151e308 rounds up to
  // 1.79769313486232e308, above the largest double of about 1.7976931348623157e308, so the saved
  // text could not be read back.
  const Case cases[] = {
      {"1.79769313486231e308", true},     {"-1.79769313486231e308", true},
      {"1.7976931348623149e308", true},   {"1.7976931348623151e308", false},
      {"-1.7976931348623151e308", false}, {"1.7976931348623157e308", false},
      {"-1.7976931348623157e308", false},
  };
  for (const auto& c : cases) {
    std::string bytes = sound;
    bytes.replace(bytes.find(first), first.size(), "\r\n" + c.Amount + "\r\n");
    if (!c.Loads) {
      const TInOutError e = LoadError(bytes);
      EXPECT_EQ(e.LineNo, line) << c.Amount;
      EXPECT_EQ(e.What, "the amount \"" + c.Amount +
                            "\" is larger than any amount a document can hold");
      continue;
    }
    TTaxDocument doc;
    ASSERT_EQ(LoadBytes(doc, bytes), "") << c.Amount;
    const std::string saved = Saved(doc);
    TTaxDocument reloaded;
    ASSERT_EQ(LoadBytes(reloaded, saved), "") << c.Amount;
    EXPECT_EQ(Saved(reloaded), saved) << c.Amount;
  }
}

// A file far larger than any return is refused without reading it: one that
// is no document from its first line, a document from its size.
TEST_F(TaxDocument, AHugeFileIsRefusedAtOnce) {
  const auto folder = std::filesystem::temp_directory_path() / "tax-document-huge";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "huge.tax").string();
  // Taken before the huge files are opened, so that the difference at the end shows what the
  // refusals themselves cost.
  const long before = PeakMemoryMB();

  TTaxDocument doc;
  std::string refusal;
  // With no header at the start, the first line settles the matter: the usual refusal is returned
  // and the size is not mentioned.
  MakeSparseFile(path, "", OneGB);
  EXPECT_FALSE(doc.LoadFromFile(path, refusal));
  EXPECT_EQ(refusal, "This file is not a valid Fiscora 2001 or 2000 file");

  // Here the first line is right, so the size check has to stop the load. It throws, as the file
  // may well be a document, only not one that can be read.
  MakeSparseFile(path, "[Tax Document]\r\n7.0\r\n\r\n", OneGB);
  try {
    doc.LoadFromFile(path, refusal);
    ADD_FAILURE() << "read";
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, path);
    EXPECT_EQ(e.What, "the file is 1024 MB, more than the 256 MB any file the program reads may "
                      "hold, so it was not read");
  }
  // Reading either file whole would raise the peak by about 1024 MB. The limit of 100 leaves room
  // for ordinary use.
  EXPECT_LT(PeakMemoryMB() - before, 100);

  // The header is compared as a whole line, as when the whole file is read.
  for (const char* start : {"[Tax Document]x\r\n", "[Tax Document] \r\n", "[Tax Document]"}) {
    // The bare header has 14 characters in a file of 20 bytes. The other six belong to the same
    // line, as no line end comes before them, so the line is longer than the header and must not
    // match.
    MakeSparseFile(path, start, 20);
    EXPECT_FALSE(doc.LoadFromFile(path, refusal)) << start;
  }
  std::filesystem::remove_all(folder);
}

namespace {

// The older partner layout as a note can spell it: a statement item's tag,
// eleven lines, the next partner's tag and one line more.
const TStringList OlderLayoutNote = {"[StatementItem]", "0", "0", "0", "0.00", "0.00", "0.00",
                                     "0.00", "0.00", "0.00", "0.00", "0.00", "[Partner]", "1"};

using TNoteOf = TStringList& (*)(TTaxDocument&);

class TSaveFolder {
public:
  // One a test: the tests of a run may run side by side.
  TSaveFolder()
      : Folder(std::filesystem::temp_directory_path() /
               ("tax-document-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Clears what an interrupted run may have left behind, so that Files() counts only what this
    // test has made.
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
  }
  // Runs when an ASSERT leaves the test early as well, so the folder does not outlive a failed
  // test.
  ~TSaveFolder() { std::filesystem::remove_all(Folder); }
  std::string Path(const std::string& name) const { return (Folder / name).string(); }
  // Counts the direct entries of the folder, which lets a test notice a file that a save left
  // beside its target.
  int Files() const {
    return int(std::distance(std::filesystem::directory_iterator(Folder),
                             std::filesystem::directory_iterator()));
  }

  const std::filesystem::path Folder;
};

}  // namespace

// The scan for the older layout reads the notes too; a note never decides the
// layout, so a saved document opens again whatever its notes say.
TEST_F(TaxDocument, ANoteThatLooksLikeTheOlderPartnerLayoutOpensAgain) {
  struct Case {
    const char* Box;
    // Gives a reference into the document, so the same function is used to put the note in and to
    // find it again in the reloaded one.
    TNoteOf Note;
  };
  const Case cases[] = {
      {"the residence note",
       [](TTaxDocument& d) -> TStringList& {
         return d.PersonalDetails.NonResidence.AdditionalInformation;
       }},
      {"a job's additional information",
       [](TTaxDocument& d) -> TStringList& {
         return d.Income.Employment.JobList[0].AdditionalInformation;
       }},
      {"a partnership's additional information",
       [](TTaxDocument& d) -> TStringList& {
         return d.Income.Partnerships[0].AdditionalInformation;
       }},
      {"the partnership return's additional information",
       [](TTaxDocument& d) -> TStringList& { return d.Partnership.AdditionalInformation; }},
  };
  const TSaveFolder folder;
  for (const Case& c : cases) {
    for (const std::string& base : {EverySectionFilled(), Fixture("new-document.tax")}) {
      SCOPED_TRACE(c.Box);
      TTaxDocument doc;
      ASSERT_EQ(LoadBytes(doc, base), "");
      c.Note(doc) = OlderLayoutNote;
      const std::string path = folder.Path("ann.tax");
      doc.SaveToFile(path);
      const std::string bytes = ReadFileBytes(path);
      EXPECT_TRUE(ScanForOldPartnerLayout(bytes));  // what the scan alone would misread

      TTaxDocument reloaded;
      std::string refusal;
      ASSERT_TRUE(reloaded.LoadFromFile(path, refusal)) << refusal;
      // The scan says true for these very bytes, yet the load has to settle on the newer layout.
      // Otherwise the partner lines would be read by the wrong pattern.
      EXPECT_FALSE(OldPartnerLayout);
      EXPECT_EQ(c.Note(reloaded), OlderLayoutNote);
      EXPECT_EQ(Saved(reloaded), bytes);
    }
  }
}

// Only code can put such values in memory; the file they would make does not
// open, so the save is refused and the file on disk stays as it was.
TEST_F(TaxDocument, ASaveThatWouldNotLoadBackIsRefusedAndTheFileKept) {
  struct Case {
    const char* What;
    // Turns a document that has just been saved properly into one whose bytes would be refused on
    // loading, so the only difference between the two saves is this change.
    void (*Spoil)(TTaxDocument&);
  };
  const Case cases[] = {
      {"a date that is none",
       [](TTaxDocument& d) { d.PersonalDetails.DateOfBirth = "31/02/1960"; }},
      {"an emptied list", [](TTaxDocument& d) { d.Income.Employment.JobList.Clear(); }},
  };
  const TSaveFolder folder;
  const std::string path = folder.Path("ann.tax");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TTaxDocument doc;
    doc.PersonalDetails.Surname = "Smith";
    // Each round first writes a good file, which the refused save then has to leave exactly as it
    // is.
    doc.SaveToFile(path);
    const std::string before = ReadFileBytes(path);
    c.Spoil(doc);
    try {
      doc.SaveToFile(path);
      ADD_FAILURE() << "saved";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.FileName, path);
      // Only the beginning and the end of the message are compared. The part between them depends
      // on the line and the reason, which differ from case to case.
      EXPECT_TRUE(e.What.starts_with("the document as it stands would not open again once saved "
                                     "(line "))
          << e.What;
      EXPECT_TRUE(e.What.ends_with("), so nothing was written")) << e.What;
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    // One entry means that the refused save left no second file next to ann.tax.
    EXPECT_EQ(folder.Files(), 1);
  }
}
