// The gateway exchange wired to recording doubles, a real ".tax" file in a
// folder of its own, and timers fired by hand.
#pragma once

#include "FakePrompts.h"
#include "filing/core/FiledDocument.h"
#include "filing/core/FilingDisplay.h"
#include "filing/core/FilingSettings.h"
#include "filing/core/FilingTimers.h"
#include "filing/core/FilingTransport.h"
#include "filing/core/GatewayExchange.h"
#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Sends nothing. Each post is recorded, and the test plays the server by calling Answer or Fail,
// which run the exchange's handlers before they return.
class TFakeTransport : public TFilingTransport {
public:
  struct TPost {
    std::string Url;
    std::string Body;
  };
  std::vector<TPost> Posts;
  // Stays null until SetEvents is called. Answer and Fail use it without a check, so the exchange
  // must be wired up before either is called.
  TTransportEvents* Events = nullptr;

  void SetEvents(TTransportEvents& events) override { Events = &events; }
  void Post(const std::string& url, const std::string& body) override { Posts.push_back({url, body}); }

  // The reply to the last post, delivered in parts of partSize bytes.
  void Answer(const std::string& body, std::size_t partSize = 16384) {
    // With the default part size a reply of 40000 bytes arrives as 16384, 16384 and 7232. An empty
    // body delivers no data, only the completion. A part size of zero would never end the loop.
    for (std::size_t at = 0; at < body.size(); at += partSize)
      Events->ReplyData(std::string_view(body).substr(at, partSize));
    Events->ReplyComplete();
  }
  void Fail(TReplyFailure failure, const std::string& reason) { Events->ReplyFailed(failure, reason); }
};

// No time passes here. A timer is in the map from Arm until Cancel, arming it again replaces its
// seconds, and cancelling one that is not armed does nothing.
class TFakeTimers : public TTimerHost {
public:
  std::map<TFilingTimer, int> Armed;  // seconds
  void Arm(TFilingTimer timer, int seconds) override { Armed[timer] = seconds; }
  void Cancel(TFilingTimer timer) override { Armed.erase(timer); }
};

class TFakeDisplay : public TFilingDisplay {
public:
  TStringList Log;
  TStringList Session;
  std::vector<std::string> ManualReplies;

  void LogProgress(const std::string& line) override { Log.Add(line); }
  void ClearLog() override { Log.Clear(); }
  void ShowSessionResponse(const TStringList& receiptLines) override { Session = receiptLines; }
  void ShowManualReply(const std::string& text) override { ManualReplies.push_back(text); }
  TReceiptContext ReceiptContext() override {
    // Fixed values, so that anything built from this context is the same on every run.
    TReceiptContext context;
    context.CurrentFile = "return.tax";
    context.Taxpayer = "Mrs Ann Smith";
    context.Now = "14/05/2001 10:23:45";
    return context;
  }

  bool Logged(const std::string& part) const {
    return std::any_of(Log.begin(), Log.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
};

// A folder under the test temporary folder, removed afterwards.
class TTempFolder {
public:
  TTempFolder() {
    // There is a current test only while one runs, so a folder must be created inside a test or
    // its fixture, never as a global.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Names of parameterised tests contain slashes, which would otherwise turn into nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '-');
    Path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    // The process number keeps runs at the same time apart, but numbers are reused, so whatever an
    // earlier run left under this name is cleared first.
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
  }
  ~TTempFolder() { std::filesystem::remove_all(Path); }
  std::string File(const std::string& name) const { return (Path / name).string(); }
  std::filesystem::path Path;
};

inline TFilingSettings ServerSettings(const std::string& server) {
  TFilingSettings settings;
  settings.LiveServer = server;
  settings.ChannelID = "1234";
  settings.EnvelopeNamespace = DefaultEnvelopeNamespace;
  return settings;
}

// A saved ".tax" document to file, loaded as the filing program loads it.
inline void WriteTaxFile(const std::string& path, const std::string& surname) {
  TTaxDocument document;
  document.PersonalDetails.Surname = surname;
  document.PersonalDetails.OfficialUse = "12345 67890";
  document.SaveToFile(path);
}

struct TExchangeRig {
  TExchangeRig(const std::string& server, TFilingTransport& transport)
      : TExchangeRig(ServerSettings(server), transport) {}
  TExchangeRig(const TFilingSettings& settings, TFilingTransport& transport)
      : Exchange(settings, {transport, Timers, Prompts, Display, Document}) {
    // Leaves the rig with a loaded return and the login already accepted by the fake prompts. The
    // checks are EXPECT because the fatal ASSERT forms cannot be used in a constructor.
    TaxPath = Folder.File("return.tax");
    WriteTaxFile(TaxPath, "Smith");
    std::string refusal;
    EXPECT_TRUE(Document.Load(TaxPath, refusal)) << refusal;
    EXPECT_TRUE(Exchange.ShowLogin());
  }

  // The name is whatever follows "return", extension included: ".tax" stands for return.tax
  // itself.
  std::string CopyText(const std::string& name) const { return ReadFileBytes(Folder.File("return" + name)); }
  bool HasCopy(const std::string& name) const { return std::filesystem::exists(Folder.File("return" + name)); }

  TTempFolder Folder;
  std::string TaxPath;
  TFakeTimers Timers;
  TFakePrompts Prompts;
  TFakeDisplay Display;
  TFiledDocument Document;
  // Declared last because it is handed the timers, prompts, display and document above, so it is
  // built after them and destroyed before them. The transport belongs to the caller and must
  // outlive the rig.
  TGatewayExchange Exchange;
};
