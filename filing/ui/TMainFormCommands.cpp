// The main window's commands: Submit with its two branches, the session
// response saved and printed, and the hand-started messages.
#include "TMainForm.h"

#include "InstructionsPage.h"
#include "engine/TFiscora.h"
#include "filing/core/GatewayExchange.h"
#include "filing/core/HttpsAddress.h"
#include "filing/core/MessageCopies.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/PrintTarget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>

namespace {

constexpr const char* SubmitQuestion =
    "Are you sure you want to submit this tax document to the Inland Revenue?";
constexpr const char* NotSAXml = "This is not a valid SA XML message file";

// What the settings lack for a submission to reach the gateway, and where
// it is set; "" when nothing is missing. A server choice that is not a whole
// number counts as missing: a guess could file a real return to the test
// server or the reverse.
std::string MissingForSubmission(const TFilingSettings& settings, const std::string& settingsPath) {
  std::string missing;
  if (const std::string problem = HttpsAddressProblem(settings.Endpoint()); !problem.empty())
    missing +=
        std::string("- ") +
        (settings.UseTestServer ? "TestServer (UseTestServer=1 sends to it)" : "LiveServer") +
        ", the gateway's address: " + problem + ".\n";
  if (settings.ChannelID.empty())
    missing += "- ChannelID, the four digits the gateway issued to this program.\n";
  if (!settings.SendRefusal.empty())
    missing += "- UseTestServer, 0 for the live server or 1 for the test server.\n";
  if (missing.empty()) return "";
  return "Nothing can be submitted yet. These settings are missing or unusable:\n" + missing +
         "\nSet them in the [Servers] section of " + FilingSettingsFileName +
         " beside this program:\n" + settingsPath + "\nthen start the program again.";
}

// By its suffix alone: a folder named "x.xml.d" holds ".tax" files too.
bool IsXmlFile(const QString& path) {
  return QFileInfo(path).suffix().compare("xml", Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TMainForm::LastFolder() const {
  return LastChosen.isEmpty() ? PathToQt(Folders.Program) : QFileInfo(LastChosen).absolutePath();
}

// Submit -------------------------------------------------------------------------------

// Said before anything is chosen, asked or sent: no request can reach the
// gateway without its address and this program's channel identifier.
void TMainForm::Submittaxdocument1Click() {
  if (const std::string missing = MissingForSubmission(
          TheSettings, FromQt(PathToQt(Folders.Program + FilingSettingsFileName)));
      !missing.empty()) {
    TheDialogs->ShowMessage(missing);
    return;
  }
  const QString path = Ports.Prompts.OpenFileName(
      this, {"Submit tax document", "Fiscora file (*.tax);;SA100 XML file (*.xml)", "tax",
             LastFolder(), ""});
  if (path.isEmpty()) return;
  LastChosen = path;
  TheExchange->ReceiptLines.Clear();
  htmlvResponse->clear();
  if (IsXmlFile(path))
    SubmitXmlFile(path);
  else
    SubmitTaxFile(path);
}

void TMainForm::SubmitTaxFile(const QString& path) {
  FileXmlLoaded = false;
  if (!NoConstants.empty()) {
    ClearFile();
    TheDialogs->ShowMessage(
        "This tax document cannot be submitted: the tax-year constants were not loaded, so the "
        "tax worked out for it would be wrong.\n\n" +
        NoConstants);
    return;
  }
  if (!LoadTaxFile(path)) return;
  Engine.SetDocuments(&TheDocument.Document(), nullptr);
  Engine.Reset();
  Engine.FindLargestTrade();
  const TPersonalDetails& person = TheDocument.Document().PersonalDetails;
  ShowFile(path, ToQt(person.Title + " " + person.FirstNames + " " + person.Surname));
  if (Ports.Prompts.Ask(this, SubmitQuestion, false) != TPrompts::TAnswer::Yes) return;
  if (!TheExchange->ShowLogin()) return;
  TheExchange->SendSubmissionRequest();
}

// A document that did not load is never filed nor written back: the loader's
// message ends the command.
bool TMainForm::LoadTaxFile(const QString& path) {
  std::string refusal;
  bool loaded = false;
  try {
    loaded = TheDocument.Load(PathFromQt(path), refusal);
  } catch (const TInOutError& e) {
    refusal = e.what();
  }
  if (loaded) return true;
  ClearFile();
  TheDialogs->ShowMessage(refusal);
  return false;
}

// The file is read and shown; nothing is sent from it.
void TMainForm::SubmitXmlFile(const QString& path) {
  TheDocument.Choose(PathFromQt(path));
  XmlFile.ClearChildren();
  try {
    XmlFile.LoadFromFile(PathFromQt(path));
  } catch (const TInOutError& e) {
    ClearFile();
    TheDialogs->ShowMessage(e.what());
    return;
  }
  if (!XmlFile.FindByName("IR_SA_Envelope")) {
    FileXmlLoaded = false;
    TheDialogs->ShowMessage(NotSAXml);
    return;
  }
  const TXMLObject* fullName = XmlFile.FindByName("FullName");
  FileXmlLoaded = fullName != nullptr;
  ShowFile(path, fullName ? ToQt(fullName->Value) : QString());
}

// The session response ---------------------------------------------------------------

void TMainForm::SaveIRresponsetofile1Click() {
  const QString path = Ports.Prompts.SaveFileName(
      this, {"Save session response", "HTML File (*.html)", "html", LastFolder(), ""});
  if (path.isEmpty() || !MayOverwrite(Ports.Prompts, this, path)) return;
  if (std::string failure; !SaveSessionPage(PathFromQt(path), TheExchange->ReceiptLines, failure))
    TheDialogs->ShowMessage(failure);
}

void TMainForm::FilePrint() {
  TPrintSession& session = *Ports.PrintSession;
  if (!session.Recording() &&
      !ChoosePrintTarget(Ports.Prompts, this, session, LastFolder(), "SessionHTMLResponse.pdf"))
    return;
  const bool printed = htmlvResponse->PrintTo(session, "Inland Revenue response");
  session.EndRun();
  if (!printed) TheDialogs->ShowMessage("The session response could not be printed.");
}

void TMainForm::FilePrintSetup() {
  QPageSetupDialog setup(&Ports.PrintSession->Printer(), this);
  Ports.Prompts.Exec(setup);
}

void TMainForm::FileExit() {
  close();
}

void TMainForm::HelpAbout() {
  TheDialogs->ShowAbout(ServerFacts());
}

void TMainForm::htmlvInstructionsHotSpotClick(const QString& target) {
  switch (InstructionLinkOf(target)) {
  case TInstructionLink::Submit:
    return Submittaxdocument1Click();
  case TInstructionLink::SaveResponse:
    return SaveIRresponsetofile1Click();
  case TInstructionLink::PrintResponse:
    return FilePrint();
  case TInstructionLink::None:
    return;
  }
}

// Hand-started messages ----------------------------------------------------------------

void TMainForm::btnManualClick() {
  TheDialogs->RunManual(*TheExchange);
}

void TMainForm::Button2Click() {
  TheExchange->AskAndSendDeleteRequest();
}

void TMainForm::Requesttoviewsubmitteddocuments1Click() {
  TheExchange->SendDataRequest();
}

void TMainForm::btnSendSubmissionPollClick() {
  TheExchange->AskAndSendSubmissionPoll();
}
