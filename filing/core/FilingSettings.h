// The filing program's settings, section "Servers" of "FR2001QFL.INI" beside
// the program. The file is only ever read.
#pragma once

#include "platform/core/TStringList.h"

#include <string>

class TIniFile;

constexpr const char* FilingSettingsFileName = "FR2001QFL.INI";

struct TFilingSettings {
  // The gateway's submission addresses. The 2001 service is gone, so neither
  // has a default: an unset one is named in Problems.
  std::string LiveServer;
  std::string TestServer;
  bool UseTestServer = false;     // also marks every message as a test
  // Why nothing may be sent until the file is mended: which server is meant
  // is not known. "" when messages may go.
  std::string SendRefusal;
  std::string ChannelID;          // four digits issued by the gateway operator; "" when unset
  std::string EnvelopeNamespace;  // the GovTalk envelope's
  std::string SchemaNamespace;    // the SA 2001 return's
  // Lines for the connection log: settings that are unset or unusable.
  TStringList Problems;

  const std::string& Endpoint() const { return UseTestServer ? TestServer : LiveServer; }
};

extern const char* const DefaultEnvelopeNamespace;
extern const char* const DefaultSchemaNamespace;

// A key that is missing or empty takes its default. UseTestServer is on for
// any whole number but 0; any other value ("true" is not a number) is named in
// Problems and sets SendRefusal, as a guess could file a real return to the
// test server or a test to the live one. A channel identifier that is not four digits, or a namespace that cannot stand
// between double quotes in a start tag, is not used and is named in Problems.
TFilingSettings ReadFilingSettings(const TIniFile& ini);
