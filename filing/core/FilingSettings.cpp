/*
 * Reads the server settings and turns unusable values into log lines instead of failing.
 * ReadFilingSettings goes through the keys in turn, and Namespace handles the two that have a
 * default.
 */
#include "FilingSettings.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TIniFile.h"

#include <algorithm>

const char* const DefaultEnvelopeNamespace = "http://www.govtalk.gov.uk/CM/envelope";
const char* const DefaultSchemaNamespace =
    "http://www.govtalk.gov.uk/schemas/taxation/SA-2001-v1.xdr";

namespace {

constexpr const char* Section = "Servers";

bool IsChannelID(const std::string& s) {
  return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The namespace is written into the attribute text, which is never escaped.
bool IsAttributeSafe(const std::string& s) {
  // The cast matters where char is signed: a byte above 127 would otherwise be negative. Blanks,
  // control characters and anything outside ASCII are refused as well.
  return std::all_of(s.begin(), s.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code > ' ' && code < 127 && c != '"' && c != '<' && c != '>' && c != '&';
  });
}

std::string Where(const char* key) {
  return std::string(FilingSettingsFileName) + ", [" + Section + "] " + key;
}

std::string Namespace(const TIniFile& ini, const char* key, const char* fallback,
                      TStringList& problems) {
  const std::string value = ini.ReadString(Section, key, "");
  // The empty default makes a missing key and an empty one look alike, and neither is reported as
  // a problem.
  if (value.empty()) return fallback;
  if (IsAttributeSafe(value)) return value;
  problems.Add(Where(key) + ": " + Quoted(value) +
               " is not a namespace name, so the published one is used.");
  return fallback;
}

}  // namespace

TFilingSettings ReadFilingSettings(const TIniFile& ini) {
  TFilingSettings s;
  s.LiveServer = ini.ReadString(Section, "LiveServer", "");
  s.TestServer = ini.ReadString(Section, "TestServer", "");
  const std::string useTest = ini.ReadString(Section, "UseTestServer", "");
  // An empty value leaves choice at 0, which means the live server; "2" means the test server, and
  // "true" goes to the refusal below.
  if (int choice = 0; useTest.empty() || TryStrToInt(useTest, choice)) {
    s.UseTestServer = choice != 0;
  } else {
    // UseTestServer stays false here, so Endpoint still gives the live address. A sender has to
    // look at SendRefusal first and cannot rely on the address being empty.
    s.SendRefusal = Where("UseTestServer") + ": " + Quoted(useTest) +
                    " is not a whole number (0 for the live server, 1 for the test server), so "
                    "nothing is sent until it is mended.";
    s.Problems.Add(s.SendRefusal);
  }
  // Comes after the choice of server, because Endpoint depends on it and just the chosen server's
  // address is required.
  if (s.Endpoint().empty())
    s.Problems.Add(Where(s.UseTestServer ? "TestServer" : "LiveServer") +
                   " is not set: there is no gateway address to send to.");

  const std::string channel = ini.ReadString(Section, "ChannelID", "");
  if (IsChannelID(channel))
    s.ChannelID = channel;
  else if (channel.empty())
    s.Problems.Add(Where("ChannelID") + " is not set: the gateway needs the channel identifier "
                                        "it issued to this program.");
  else
    s.Problems.Add(Where("ChannelID") + ": " + Quoted(channel) +
                   " is not four digits, so no channel identifier is sent.");

  s.EnvelopeNamespace =
      Namespace(ini, "EnvelopeNamespace", DefaultEnvelopeNamespace, s.Problems);
  s.SchemaNamespace = Namespace(ini, "SchemaNamespace", DefaultSchemaNamespace, s.Problems);
  return s;
}
