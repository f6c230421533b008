/*
 * Checks how the files saved beside a return are named and what is written into them. The first
 * tests cover the names alone: BasePath strips the return's suffix and CopyPath adds the copy's
 * name. The rest use a temporary folder, save requests, replies and session pages there, and
 * compare the bytes on disk with the message in memory. The save functions return false and fill
 * in a failure text when a write does not succeed.
 */
#include "MessageLines.h"
#include "TreeDump.h"
#include "filing/core/Envelope.h"
#include "filing/core/MessageCopies.h"
#include "filing/core/Receipts.h"
#include "filing/core/TXMLObject.h"
#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(MessageCopies, TheBasePathDropsOnlyTheFinalSuffix) {
  struct Case {
    const char* Path;
    const char* Base;
  };
  // The suffix is matched in any mix of case and only at the very end, so the folder a.tax keeps
  // its name. Other suffixes stay, and tax without a dot is not a suffix. A bare .tax leaves an
  // empty base.
  const Case cases[] = {
      {"/h/u/a.tax/b.tax", "/h/u/a.tax/b"},
      {"/h/u/RETURN.TAX", "/h/u/RETURN"},
      {"/h/u/b.Tax", "/h/u/b"},
      {"/h/u/notes", "/h/u/notes"},
      {"/h/u/x.xml", "/h/u/x.xml"},
      {".tax", ""},
      {"tax", "tax"},
  };
  for (const Case& c : cases) EXPECT_EQ(BasePath(c.Path), c.Base) << c.Path;
  // The copy's name is joined straight to the base with no separator: b and SubmissionRequest.xml
  // give bSubmissionRequest.xml.
  EXPECT_EQ(CopyPath(BasePath("/h/u/a.tax/b.tax"), TCopy::SubmissionRequest),
            "/h/u/a.tax/bSubmissionRequest.xml");
}

TEST(MessageCopies, TheNames) {
  struct Case {
    TCopy Copy;
    int Number;
    const char* Name;
  };
  // The number shows up in the names of SubmissionPoll and DeleteRequest. SubmissionPollManual
  // ignores it: 5 goes in and no digit comes out.
  const Case cases[] = {
      {TCopy::SubmissionRequest, 0, "SubmissionRequest.xml"},
      {TCopy::SubmissionPoll, 2, "SubmissionPoll2.xml"},
      {TCopy::SubmissionPoll, 31, "SubmissionPoll31.xml"},
      {TCopy::SubmissionPollManual, 5, "SubmissionPollManual.xml"},
      {TCopy::DeleteRequest, 1, "DeleteRequest1.xml"},
      {TCopy::DataRequest, 0, "DataRequest.xml"},
      {TCopy::SubmissionAcknowledgement, 0, "SubmissionAcknowledgement.xml"},
      {TCopy::SubmissionResponse, 0, "SubmissionResponse.xml"},
      {TCopy::SubmissionError, 0, "SubmissionError.xml"},
      {TCopy::DeleteAcknowledge, 0, "DeleteAcknowledge.xml"},
      {TCopy::DeleteResponse, 0, "DeleteResponse.xml"},
      {TCopy::DataResponse, 0, "DataResponse.xml"},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyName(c.Copy, c.Number), c.Name);
}

// Gives each test an empty folder of its own and removes it afterwards. Base is the path of a
// return in that folder without its suffix, ready for CopyPath. The return itself is not created,
// so a test can count the files it saved.
class MessageCopiesOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    // The test's name keeps tests of one run apart. The seed can repeat between runs, so a folder
    // left by an interrupted run may have the same name and is removed first.
    Folder = fs::temp_directory_path() /
             ("copies-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Base = BasePath((Folder / "return.tax").string());
  }
  void TearDown() override { fs::remove_all(Folder); }

  static TEnvelopeValues Login() {
    TEnvelopeValues v;
    v.UserID = "U1";
    // The ampersand needs escaping in XML. The tests search files for S3cret, the part before it,
    // which reads the same escaped or not.
    v.Password = "S3cret&pw";
    v.TaxReference = "1234567890";
    v.CorrelationID = "ABC";
    v.DeleteCorrelationID = "DEF";
    v.ChannelID = "1234";
    v.EnvelopeNamespace = "urn:envelope";
    return v;
  }

  fs::path Folder;
  std::string Base;
};

// Every request a filing saves, polls and delete retries included: none of
// them holds the password, and every message is posted with it afterwards.
TEST_F(MessageCopiesOnDisk, ThePasswordNeverReachesAFile) {
  struct Request {
    TMessageKind Kind;
    TCopy Copy;
    int Number;
  };
  // Three single requests, polls 2 to 31 and deletes 1 to 31 make 3 + 30 + 31 = 64 messages, each
  // with a different file name.
  std::vector<Request> requests = {{TMessageKind::SubmissionRequest, TCopy::SubmissionRequest, 0},
                                   {TMessageKind::SubmissionPoll, TCopy::SubmissionPollManual, 0},
                                   {TMessageKind::DataRequest, TCopy::DataRequest, 0}};
  for (int n = 2; n <= 31; ++n)
    requests.push_back({TMessageKind::SubmissionPoll, TCopy::SubmissionPoll, n});
  for (int n = 1; n <= 31; ++n)
    requests.push_back({TMessageKind::DeleteRequest, TCopy::DeleteRequest, n});

  const TEnvelopeValues login = Login();
  for (const Request& r : requests) {
    const auto message = BuildMessage(r.Kind, login);
    // Taken before saving, so that the comparison afterwards shows any change the save leaves in
    // the message.
    const std::string posted = message->AsText();
    std::string failure;
    ASSERT_TRUE(SaveRequestCopy(*message, CopyPath(Base, r.Copy, r.Number), failure)) << failure;
    EXPECT_EQ(message->AsText(), posted) << "the message is posted as built";
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(Folder)) {
    ++files;
    const std::string bytes = ReadFileBytes(entry.path().string());
    EXPECT_EQ(bytes.find("S3cret"), std::string::npos) << entry.path();
    // The element must still be there but empty, which shows that the password was blanked and not
    // that the whole block was dropped. The sender ID below shows the rest of the login is kept.
    EXPECT_NE(bytes.find("\t\t\t\t\t\t<Value></Value>\r\n"), std::string::npos) << entry.path();
    EXPECT_NE(bytes.find("<SenderID>U1</SenderID>"), std::string::npos) << entry.path();
  }
  // If two requests shared a name, one file would replace the other and the count would fall below
  // 64.
  EXPECT_EQ(files, int(requests.size()));
}

TEST_F(MessageCopiesOnDisk, AFailedWriteIsReportedAndThePasswordPutBack) {
  const auto message = BuildMessage(TMessageKind::SubmissionRequest, Login());
  // The folder named missing is not created, so nothing can be written at this path.
  const std::string path = (Folder / "missing" / "SubmissionRequest.xml").string();
  std::string failure;
  EXPECT_FALSE(SaveRequestCopy(*message, path, failure));
  EXPECT_NE(failure.find(path), std::string::npos) << failure;
  EXPECT_EQ(failure.find("S3cret"), std::string::npos);
  // In the tree the password is plain text, with a bare ampersand; the entity belongs to the
  // written text.
  EXPECT_EQ(message->FindByName("Authentication")->FindByName("Value")->Value, "S3cret&pw");

  EXPECT_FALSE(SaveSessionPage(path, {}, failure));
  EXPECT_NE(failure.find(path), std::string::npos) << failure;
}

TEST_F(MessageCopiesOnDisk, AReplyCopyIsTheParsedReply) {
  TXMLObject reply("SubmissionResponse");
  // The reply comes in with a lone line feed and no indentation. The copy has CR LF after every
  // line and one tab more per level, starting at one tab for GovTalkMessage. The name given to the
  // reply object does not appear in it.
  reply.LoadFromString("<?xml version=\"1.0\"?>\n<GovTalkMessage><Header><MessageDetails>"
                       "<Qualifier>acknowledgement</Qualifier><Text>A &amp; B</Text>"
                       "</MessageDetails></Header></GovTalkMessage>");
  const std::string path = CopyPath(Base, TCopy::SubmissionAcknowledgement);
  std::string failure;
  ASSERT_TRUE(SaveReplyCopy(reply, path, failure)) << failure;
  EXPECT_EQ(ReadFileBytes(path), CrLfLines({"<?xml version=\"1.0\"?>",
                                            "\t<GovTalkMessage>",
                                            "\t\t<Header>",
                                            "\t\t\t<MessageDetails>",
                                            "\t\t\t\t<Qualifier>acknowledgement</Qualifier>",
                                            "\t\t\t\t<Text>A &amp; B</Text>",
                                            "\t\t\t</MessageDetails>",
                                            "\t\t</Header>",
                                            "\t</GovTalkMessage>"}));
}

TEST_F(MessageCopiesOnDisk, TheSessionPageIsReplacedWhole) {
  const std::string path = (Folder / SessionPageFileName).string();
  std::string failure;
  ASSERT_TRUE(SaveSessionPage(path, {"<P>", "first"}, failure)) << failure;
  // The second page has no lines of its own, so anything left of the first would show as a
  // difference.
  ASSERT_TRUE(SaveSessionPage(path, {}, failure)) << failure;
  EXPECT_EQ(ReadFileBytes(path), SessionPageText({}));
}

// One TAB per level made a deep reply's copy grow with the square of its
// depth. Indented no further than a fixed depth, the copy grows with the
// reply, and still reads back as the same tree.
TEST_F(MessageCopiesOnDisk, ADeepReplysCopyGrowsWithTheReply) {
  const auto nest = [](int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += "<N" + std::to_string(i) + ">";
      // Each closing tag goes in front of the earlier ones, so the innermost closes first: two
      // levels give <N0><N1>, x, </N1></N0>.
      close = "</N" + std::to_string(i) + ">" + close;
    }
    return "<?xml version=\"1.0\"?>\r\n" + open + "x" + close;
  };
  const std::string path = CopyPath(Base, TCopy::SubmissionResponse);
  double perByte[2] = {};
  int n = 0;
  for (const int levels : {1000, 4000}) {
    const std::string text = nest(levels);
    TXMLObject reply("SubmissionResponse");
    reply.LoadFromString(text);
    std::string failure;
    ASSERT_TRUE(SaveReplyCopy(reply, path, failure)) << failure;
    const std::string copy = ReadFileBytes(path);
    // Bytes of copy for each byte of reply. With one tab per level, 1000 levels would need about a
    // million tabs for a reply of 13 thousand bytes, and 4000 levels about sixteen million for 58
    // thousand, so this figure would rise with depth.
    perByte[n++] = double(copy.size()) / double(text.size());
    TXMLObject back("SubmissionResponse");
    back.LoadFromString(copy);
    EXPECT_TRUE(Dump(back) == Dump(reply)) << levels;  // too long to show
  }
  EXPECT_LT(perByte[0], 5.0);
  EXPECT_LT(perByte[1], perByte[0] * 1.1);  // four times the depth: not four times the bytes a level
}

// They hold the return, the NI number and the gateway user ID.
TEST_F(MessageCopiesOnDisk, CopiesAndTheSessionPageAreTheUsersAlone) {
  // A mask of 022 would let others read newly made files, so the check below passes only if the
  // writers restrict the files themselves. A stricter mask on the user's machine could hide that.
  const mode_t userMask = umask(022);
  const std::string request = CopyPath(Base, TCopy::SubmissionRequest);
  const std::string reply = CopyPath(Base, TCopy::SubmissionResponse);
  const std::string page = (Folder / SessionPageFileName).string();
  WriteFileAtomically(page, "an older, readable page");  // replaced, it is private too

  std::string failure;
  ASSERT_TRUE(SaveRequestCopy(*BuildMessage(TMessageKind::SubmissionRequest, Login()), request,
                              failure))
      << failure;
  TXMLObject parsed("SubmissionResponse");
  parsed.LoadFromString("<GovTalkMessage/>");
  ASSERT_TRUE(SaveReplyCopy(parsed, reply, failure)) << failure;
  ASSERT_TRUE(SaveSessionPage(page, {"<P>"}, failure)) << failure;
  // The mask belongs to the whole process, so it is put back for the tests that follow.
  umask(userMask);
  for (const std::string& path : {request, reply, page})
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << path;
}
