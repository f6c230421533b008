/*
 * Checks when storing a correlation identifier rewrites the filed document and when it must leave
 * the file alone. The fixture saves a return in a folder of its own and loads it. The tests then
 * alter the file or choose another one, store an identifier, and compare the result with the bytes
 * on disk, a fresh reload or the copy in memory.
 */
#include "ExchangeRig.h"
#include "filing/core/FiledDocument.h"
#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FiledDocument : public ::testing::Test {
protected:
  void SetUp() override {
    Path = Folder.File("return.tax");
    WriteTaxFile(Path, "Smith");
    std::string refusal;
    ASSERT_TRUE(Filed.Load(Path, refusal)) << refusal;
  }
  static TTaxDocument Reload(const std::string& path) {
    TTaxDocument document;
    std::string refusal;
    // EXPECT and not ASSERT, since the fatal form only works in functions that return nothing.
    EXPECT_TRUE(document.LoadFromFile(path, refusal)) << refusal;
    return document;
  }

  TTempFolder Folder;
  std::string Path;
  TFiledDocument Filed;
};

TEST_F(FiledDocument, StoresTheIdentifierAsTheThirdLine) {
  std::string failure;
  ASSERT_TRUE(Filed.StoreCorrelationID("AB12", failure)) << failure;
  TStringList lines;
  lines.SetText(ReadFileBytes(Path));
  // Lines count from zero, so index 2 is the third line.
  EXPECT_EQ(lines[2], "AB12");
  EXPECT_EQ(Reload(Path).PersonalDetails.Surname, "Smith");
  // The second acknowledgement of a polling cycle rewrites it again.
  ASSERT_TRUE(Filed.StoreCorrelationID("CD34", failure)) << failure;
  EXPECT_EQ(Reload(Path).CorrelationID, "CD34");
}

// The user saved the return from the main program while the filing polled:
// that edit is kept and only the identifier is set.
TEST_F(FiledDocument, KeepsAnEditSavedSinceTheLoad) {
  WriteTaxFile(Path, "Smith-Jones, with a longer name");
  std::string failure;
  ASSERT_TRUE(Filed.StoreCorrelationID("AB12", failure)) << failure;
  const TTaxDocument onDisk = Reload(Path);
  EXPECT_EQ(onDisk.PersonalDetails.Surname, "Smith-Jones, with a longer name");
  EXPECT_EQ(onDisk.CorrelationID, "AB12");
  // The copy in memory takes over the edit too, so it agrees with the file after the store.
  EXPECT_EQ(Filed.Document().PersonalDetails.Surname, "Smith-Jones, with a longer name");
}

TEST_F(FiledDocument, RefusesABadIdentifierAndLeavesTheFile) {
  const std::string before = ReadFileBytes(Path);
  std::string failure;
  // The identifier takes up one line of the file, so a line break inside it would push the lines
  // after it out of place. It is refused before memory or disk changes.
  EXPECT_FALSE(Filed.StoreCorrelationID("x\r\ny", failure));
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(Filed.Document().CorrelationID, "");
  EXPECT_EQ(ReadFileBytes(Path), before);
}

// A file that no longer reads as a document is never saved over with the
// copy held in memory.
TEST_F(FiledDocument, NeverWritesOverAFileThatNoLongerLoads) {
  WriteFileAtomically(Path, "not a tax document\r\n");
  std::string failure;
  EXPECT_FALSE(Filed.StoreCorrelationID("AB12", failure));
  // The store reports failure here, yet the identifier is kept in memory, as the last check shows.
  EXPECT_NE(failure.find("changed since it was loaded"), std::string::npos) << failure;
  EXPECT_EQ(ReadFileBytes(Path), "not a tax document\r\n");
  EXPECT_EQ(Filed.Document().CorrelationID, "AB12");  // the filing still polls with it
}

TEST_F(FiledDocument, AFileThatIsNotATaxDocumentIsNeverWritten) {
  const std::string xml = Folder.File("return.xml");
  WriteFileAtomically(xml, "<IR_SA_Envelope/>");
  Filed.Choose(xml);
  std::string failure;
  // Success here means that there was nothing to write, not that the file now holds the
  // identifier.
  EXPECT_TRUE(Filed.StoreCorrelationID("AB12", failure)) << failure;
  EXPECT_EQ(ReadFileBytes(xml), "<IR_SA_Envelope/>");
  EXPECT_EQ(Filed.Document().CorrelationID, "AB12");
}

TEST_F(FiledDocument, ADocumentThatWasRefusedIsNeverWritten) {
  const std::string bad = Folder.File("bad.tax");
  WriteFileAtomically(bad, "[Not a Tax Document]\r\n");
  std::string refusal;
  ASSERT_FALSE(Filed.Load(bad, refusal));
  std::string failure;
  // As with the XML file, the store succeeds without touching the disk, because the load was
  // refused.
  EXPECT_TRUE(Filed.StoreCorrelationID("AB12", failure)) << failure;
  EXPECT_EQ(ReadFileBytes(bad), "[Not a Tax Document]\r\n");
}

}  // namespace
