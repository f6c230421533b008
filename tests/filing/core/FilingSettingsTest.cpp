/*
 * Checks how the filing settings are read from INI text: the server to use, the channel, the two
 * namespaces and the problems reported for what is missing or unusable. Two tests run tables of
 * short texts through ReadFilingSettings, the second of them only on the choice of server. The
 * last reads the file that ships with the program.
 */
#include "filing/core/FilingSettings.h"
#include "platform/core/TIniFile.h"
#include "SourcePaths.h"

#include <gtest/gtest.h>

namespace {

// True if at least one of the problem lines contains the text.
bool Mentions(const TStringList& problems, const std::string& text) {
  for (const std::string& line : problems)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(FilingSettings, WhatTheFileSetsAndWhatItLacks) {
  struct Case {
    const char* What;
    const char* Text;
    const char* Endpoint;
    bool UseTestServer;
    const char* ChannelID;
    const char* EnvelopeNamespace;
    const char* SchemaNamespace;
    std::vector<const char*> Problems;  // a part of each expected line, in order
  };
  // Only the chosen server has to be set: the test server case has no LiveServer and reports
  // nothing. A chosen server that is missing gives an empty address and never falls back to the
  // other one. A bad channel such as 12a4 or 12345 is left empty, while a bad namespace gives way
  // to the default. The channel is text, so 0123 keeps its zero, and the section name is matched
  // in either case.
  const Case cases[] = {
      {"no file", "", "", false, "",
       "http://www.govtalk.gov.uk/CM/envelope",
       "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr",
       {"LiveServer is not set", "ChannelID is not set"}},
      {"all set",
       "[Servers]\r\nLiveServer=https://live.example/post\r\nTestServer=https://test.example/post\r\n"
       "UseTestServer=0\r\nChannelID=0123\r\nEnvelopeNamespace=urn:env\r\nSchemaNamespace=urn:sa\r\n",
       "https://live.example/post", false, "0123", "urn:env", "urn:sa", {}},
      {"test server", "[servers]\nTestServer=https://test.example/post\nUseTestServer=1\nChannelID=9999\n",
       "https://test.example/post", true, "9999", "http://www.govtalk.gov.uk/CM/envelope",
       "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr", {}},
      {"UseTestServer is a number", "[Servers]\nLiveServer=https://l\nUseTestServer=true\nChannelID=1234\n",
       "https://l", false, "1234", "http://www.govtalk.gov.uk/CM/envelope",
       "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr",
       {"UseTestServer: \"true\" is not a whole number"}},
      {"test server unset", "[Servers]\nLiveServer=https://l\nUseTestServer=1\nChannelID=1234\n", "",
       true, "1234", "http://www.govtalk.gov.uk/CM/envelope",
       "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr", {"TestServer is not set"}},
      {"unusable values",
       "[Servers]\nLiveServer=https://l\nChannelID=12a4\nEnvelopeNamespace=urn:a\"b\n"
       "SchemaNamespace=urn:a b\n",
       "https://l", false, "", "http://www.govtalk.gov.uk/CM/envelope",
       "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr",
       {"\"12a4\" is not four digits", "EnvelopeNamespace", "SchemaNamespace"}},
      {"five digits", "[Servers]\nLiveServer=https://l\nChannelID=12345\n", "https://l", false, "",
       "http://www.govtalk.gov.uk/CM/envelope",
       "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr", {"is not four digits"}},
  };
  for (const Case& c : cases) {
    const TFilingSettings s = ReadFilingSettings(TIniFile::FromText(c.Text, "FR2001QFL.INI"));
    EXPECT_EQ(s.Endpoint(), c.Endpoint) << c.What;
    EXPECT_EQ(s.UseTestServer, c.UseTestServer) << c.What;
    EXPECT_EQ(s.ChannelID, c.ChannelID) << c.What;
    EXPECT_EQ(s.EnvelopeNamespace, c.EnvelopeNamespace) << c.What;
    EXPECT_EQ(s.SchemaNamespace, c.SchemaNamespace) << c.What;
    // The count must match exactly, so a problem beyond the listed ones fails the test as well.
    ASSERT_EQ(s.Problems.Count(), int(c.Problems.size())) << c.What << "\n" << s.Problems;
    for (const char* part : c.Problems) EXPECT_TRUE(Mentions(s.Problems, part)) << c.What << ": " << part;
  }
}

// A server choice that is not a whole number could send a real return to the
// test server or a test to the live one: nothing may be sent until it is mended.
TEST(FilingSettings, OnlyAWholeNumberChoosesTheServer) {
  struct Case {
    const char* Value;
    bool UseTestServer;
    bool Refused;
  };
  // Empty counts as 0, and each whole number other than 0 chooses the test server, -1 included.
  // Words, 1.0 and a number followed by text are refused.
  const Case cases[] = {
      {"", false, false},    {"0", false, false},    {"1", true, false},
      {"2", true, false},    {"-1", true, false},    {"true", false, true},
      {"false", false, true}, {"yes", false, true},  {"1.0", false, true},
      {"1 test", false, true},
  };
  for (const Case& c : cases) {
    const TFilingSettings s = ReadFilingSettings(TIniFile::FromText(
        std::string("[Servers]\nLiveServer=https://l\nTestServer=https://t\nChannelID=1234\n"
                    "UseTestServer=") + c.Value + "\n",
        "FR2001QFL.INI"));
    // A refused value leaves this flag false, just as 0 does, so the flag alone cannot tell the
    // two apart. Only SendRefusal shows that nothing may be sent.
    EXPECT_EQ(s.UseTestServer, c.UseTestServer) << c.Value;
    EXPECT_EQ(!s.SendRefusal.empty(), c.Refused) << c.Value;
    // Both servers and the channel are given in the text, so the one problem possible here is the
    // server choice.
    EXPECT_EQ(s.Problems.Count(), c.Refused ? 1 : 0) << c.Value << "\n" << s.Problems;
    if (c.Refused) {
      // The same sentence serves as the listed problem and as the reason for not sending, and it
      // names the section, the key and the value as typed.
      EXPECT_EQ(s.Problems[0], s.SendRefusal);
      EXPECT_NE(s.SendRefusal.find("[Servers] UseTestServer: \"" + std::string(c.Value) + "\""),
                std::string::npos)
          << s.SendRefusal;
    }
  }
}

// The file that ships beside the program names the settings and leaves the
// published namespaces in force.
TEST(FilingSettings, TheShippedFile) {
  const TIniFile ini(SourcePath("data/FR2001QFL.INI"));
  ASSERT_TRUE(ini.SectionExists("Servers"));
  // The keys must be present even where their values are empty, so that a user finds each name
  // ready to fill in.
  for (const char* key : {"LiveServer", "TestServer", "UseTestServer", "ChannelID",
                          "EnvelopeNamespace", "SchemaNamespace"})
    EXPECT_TRUE(ini.ValueExists("Servers", key)) << key;
  const TFilingSettings s = ReadFilingSettings(ini);
  EXPECT_FALSE(s.UseTestServer);
  EXPECT_EQ(s.EnvelopeNamespace, DefaultEnvelopeNamespace);
  EXPECT_EQ(s.SchemaNamespace, DefaultSchemaNamespace);
  // The live server is the chosen one, so its missing address and the missing channel make two.
  // Filling in either in the shipped file changes this count.
  EXPECT_EQ(s.Problems.Count(), 2) << s.Problems;  // no server, no channel
}
