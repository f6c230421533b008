// The filing program's window as the program opens it, over a program folder
// of the test's own (with or without "FR2001.INI" and "FR2001QFL.INI"), with
// the user's answers given by doubles and a recording print session.
#pragma once

#include "SourcePaths.h"
#include "filing/core/GatewayExchange.h"
#include "filing/ui/FilingStart.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TOnFirstUse.h"
#include "platform/qt/TPrintSession.h"
#include "tests/filing/core/ExchangeRig.h"
#include "tests/platform/qt/QtApplication.h"
#include "tests/platform/qt/ScriptedPrompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include <string>
#include <vector>

// The dialogs' prompts answered as a test says; what was shown is recorded.
class TAnsweringDialogs : public TFilingDialogs {
public:
  using TFilingDialogs::TFilingDialogs;

  std::vector<std::string> Messages;
  std::vector<TLogin> LoginsShown;  // what the login dialog was filled with
  TLogin Typed{"ANN01", "pa55&<word>", true};
  bool LoginOK = true;
  std::string TypedID;  // the correlation identifier typed; "" cancels

  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  bool AskLogin(TLogin& login) override {
    LoginsShown.push_back(login);
    if (LoginOK) login = Typed;
    return LoginOK;
  }
  bool AskCorrelationID(std::string& id) override {
    id = TypedID;
    return !id.empty();
  }
};

// Which settings files the program folder holds.
struct TProgramFiles {
  bool Constants = true;  // the shipped "FR2001.INI"
  std::string BadConstant;  // a key of [Variables] given a value that does not convert
  std::string ServerSettings;  // the text of "FR2001QFL.INI"; none when empty
};

inline std::string ServersIni(const std::string& live, const std::string& test,
                              const std::string& useTest) {
  return "[Servers]\nLiveServer=" + live + "\nTestServer=" + test + "\nUseTestServer=" + useTest +
         "\nChannelID=1234\n";
}

class TFilingWindowRig {
public:
  explicit TFilingWindowRig(const TProgramFiles& files = {true, "",
                                                          ServersIni("https://localhost/live",
                                                                     "https://localhost/test",
                                                                     "0")},
                            TFilingTransport* transport = nullptr) {
    EnsureQtApplication();
    WriteProgramFolder(files);
    Engine = CreateFilingEngine(ProgramFolder());
    Window = OpenFilingWindow(
        {ProgramFolder(), Folder.File("cache/")}, Engine,
        {transport ? *transport : Transport, Timers, Prompts, Print,
         [](QWidget* window) { return std::make_unique<TAnsweringDialogs>(window); }});
  }

  TAnsweringDialogs& Dialogs() { return static_cast<TAnsweringDialogs&>(Window->Dialogs()); }
  std::string ProgramFolder() const { return Folder.File("program/"); }
  QString Field(const char* name) const { return Window->findChild<QLineEdit*>(name)->text(); }
  QString Log() const { return Window->findChild<QPlainTextEdit*>("memProgress")->toPlainText(); }

  // A ".tax" document in the test's folder, chosen in the next Submit.
  std::string ChooseTaxFile(const std::string& name, const std::string& surname = "Smith") {
    const std::string path = Folder.File(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TTaxDocument document;
    document.PersonalDetails.Title = "Mrs";
    document.PersonalDetails.FirstNames = "Ann";
    document.PersonalDetails.Surname = surname;
    document.PersonalDetails.OfficialUse = "12345 67890";
    document.SaveToFile(path);
    Prompts.FileNames.push_back(PathToQt(path));
    return path;
  }
  std::string ChooseFile(const std::string& name, const std::string& bytes) {
    const std::string path = Folder.File(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileAtomically(path, bytes);
    Prompts.FileNames.push_back(PathToQt(path));
    return path;
  }

  TTempFolder Folder;
  TFakeTransport Transport;
  TFakeTimers Timers;
  TScriptedPrompts Prompts;
  TOnFirstUse<TPrintSession> Print{
      [] { return std::make_unique<TPrintSession>(TPrintSession::TTarget::Recording); }};
  TFilingEngine Engine;
  std::unique_ptr<TMainForm> Window;

private:
  void WriteProgramFolder(const TProgramFiles& files) {
    std::filesystem::create_directories(ProgramFolder());
    std::filesystem::create_directories(Folder.File("cache"));
    if (files.Constants) {
      std::string ini = ReadFileBytes(SourcePath("data/FR2001.INI"));
      if (!files.BadConstant.empty()) {
        const std::string key = "\n" + files.BadConstant + "=";
        const std::size_t at = ini.find(key) + key.size();
        ini.replace(at, ini.find('\n', at) - at, "not a number");
      }
      WriteFileAtomically(ProgramFolder() + "FR2001.INI", ini);
    }
    if (!files.ServerSettings.empty())
      WriteFileAtomically(ProgramFolder() + FilingSettingsFileName, files.ServerSettings);
  }
};
