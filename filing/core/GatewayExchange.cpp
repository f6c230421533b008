/*
 * Runs a filing as a conversation with the gateway: a message is built, copied to disk and posted,
 * and the reply decides what follows. The transport calls back with pieces of the reply; once
 * complete, it is parsed into Reply and passed to a handler by its Qualifier and Function. An
 * acknowledgement arms a timer that polls or deletes again, a submission response arms one that
 * sends the delete request, and a delete response or an error arms none. EndpointUrl,
 * TransactionID and DeleteCorrelationID carry what one reply gave into the next message or
 * receipt, and SendSubmissionRequest must open a filing because it resets the session and its
 * counters.
 */
#include "GatewayExchange.h"

#include "filing/core/DocumentStore.h"
#include "filing/core/Envelope.h"
#include "filing/core/FilingDisplay.h"
#include "filing/core/HttpsAddress.h"
#include "filing/core/Receipts.h"
#include "model/CorrelationID.h"
#include "model/TTaxDocument.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {

// SendSubmissionRequest cancels the timers named here, so a new TFilingTimer value has to be added
// here as well as to the switch in TimerFired.
constexpr TFilingTimer AllTimers[] = {TFilingTimer::Poll, TFilingTimer::Delete,
                                      TFilingTimer::SubmissionResponse};

// what is a clause; a problem's own sentence gives its full stop up to the stop.
std::string StopsHere(std::string what) {
  // Only one stop is taken off: "No address." becomes "No address; the filing stops here".
  if (what.ends_with('.')) what.pop_back();
  return what + "; the filing stops here";
}

}  // namespace

// EndpointUrl starts at the configured address and is replaced by TakeEndpoint when a reply names
// another. The transport is given this object for its events, so replies come back through
// ReplyData, ReplyComplete and ReplyFailed.
TGatewayExchange::TGatewayExchange(const TFilingSettings& settings, TPorts ports)
    : Settings(settings), Ports(ports), EndpointUrl(settings.Endpoint()) {
  Ports.Transport.SetEvents(*this);
}

// The prompt works on Login itself, which Values reads for each message, so a new login applies
// from the next message built. Callers send nothing when this returns false.
bool TGatewayExchange::ShowLogin() { return Ports.Prompts.AskLogin(Login); }

void TGatewayExchange::Log(const std::string& line) { Ports.Display.LogProgress(line); }

// Sending ---------------------------------------------------------------------

TEnvelopeValues TGatewayExchange::Values() const {
  TEnvelopeValues values = EnvelopeValuesFor(Settings, Ports.Store.Document());
  values.UserID = Login.UserID;
  values.Password = Login.Password;
  values.DeleteCorrelationID = DeleteCorrelationID;
  return values;
}

// AddReturnBody may be unset, in which case the submission goes out with the body BuildMessage
// gave it. When it is set, the message must hold a Body element, since the result of FindByName is
// dereferenced unchecked.
std::unique_ptr<TXMLObject> TGatewayExchange::Build(TMessageKind kind) const {
  auto message = BuildMessage(kind, Values());
  if (kind == TMessageKind::SubmissionRequest && AddReturnBody)
    AddReturnBody(*message->FindByName("Body"), Login);
  return message;
}

// A SendRefusal in the settings blocks every kind of message before anything is built, saved or
// posted. A request copy that cannot be saved is only logged, and the message is still posted.
void TGatewayExchange::Send(TMessageKind kind, TCopy copy, int number, const std::string& url) {
  if (!Settings.SendRefusal.empty()) {
    Log(Settings.SendRefusal);
    Ports.Prompts.ShowMessage(Settings.SendRefusal);
    return;
  }
  // ReplyFailed reads this later to choose its advice, so it must be set before the post.
  Posted = kind;
  auto message = Build(kind);
  std::string failure;
  if (!SaveRequestCopy(*message, CopyPath(BasePath(Ports.Store.Path()), copy, number), failure))
    Log(failure);
  PostToGateway(*message, url);
}

void TGatewayExchange::PostToGateway(const TXMLObject& message, const std::string& url) {
  // Pieces of an earlier reply must go before the post, or ReplyData would append the new reply to
  // them.
  ReplyLines.Clear();
  if (const std::string problem = HttpsAddressProblem(url); !problem.empty()) {
    Log(StopsHere("Not sent: " + problem));
    return;
  }
  Ports.Transport.Post(url, message.AsText());  // UTF-8 already
}

void TGatewayExchange::ResetSession() {
  TransactionID.clear();  // the document's may be an earlier, finished filing's
  ReceiptLines.Clear();
  // With ReceiptLines just emptied, this blanks the displayed session and also passes the empty
  // lines to the saved session page, if there is one.
  ShowSessionResponse();
  Ports.Display.ClearLog();
  PollsLeft = FilingTries;
  DeletesLeft = FilingTries;
}

void TGatewayExchange::SendSubmissionRequest() {
  for (const TFilingTimer timer : AllTimers) Ports.Timers.Cancel(timer);  // no stale poll
  ResetSession();
  // An earlier filing's replies may have moved EndpointUrl, so a new submission goes back to the
  // configured address.
  EndpointUrl = Settings.Endpoint();
  Log("Sending SUBMISSION_REQUEST");
  Send(TMessageKind::SubmissionRequest, TCopy::SubmissionRequest, 0, EndpointUrl);
}

void TGatewayExchange::SendDeleteRequest() {
  Log("Sending DELETE_REQUEST");
  // The copy's number comes from the tries left: with DeletesLeft still at FilingTries it is 1,
  // and after DeleteTimer has taken one off it is 2.
  Send(TMessageKind::DeleteRequest, TCopy::DeleteRequest, FilingTries + 1 - DeletesLeft, EndpointUrl);
}

void TGatewayExchange::SendDataRequest() {
  if (!ShowLogin()) return;
  Log("Sending DATA_REQUEST");
  // Goes to the configured address and leaves EndpointUrl alone, so asking for the list does not
  // redirect a filing under way.
  Send(TMessageKind::DataRequest, TCopy::DataRequest, 0, Settings.Endpoint());
}

// Leaves PollsLeft untouched, so a poll made by hand uses up none of the timed tries, and it has
// its own kind of copy.
void TGatewayExchange::SendSubmissionPollManual() {
  Log("Sending SUBMISSION_POLL");
  Send(TMessageKind::SubmissionPoll, TCopy::SubmissionPollManual, 0, EndpointUrl);
}

// The login is asked for only once an identifier has been given, and TransactionID changes only
// when both prompts succeed; cancelling either leaves the session as it was.
bool TGatewayExchange::AskIdentifierAndLogin(std::string& id) {
  if (!Ports.Prompts.AskCorrelationID(id) || !ShowLogin()) return false;
  TransactionID = id;  // the transaction the poll or delete asks about
  return true;
}

void TGatewayExchange::AskAndSendSubmissionPoll() {
  std::string id;
  if (!AskIdentifierAndLogin(id)) return;
  // Set before sending because Values hands this document to EnvelopeValuesFor when the poll is
  // built.
  Ports.Store.Document().CorrelationID = id;
  SendSubmissionPollManual();
}

void TGatewayExchange::AskAndSendDeleteRequest() {
  std::string id;
  if (!AskIdentifierAndLogin(id)) return;
  // Values puts this into the envelope, so it must be set before the request is built.
  DeleteCorrelationID = id;
  SendDeleteRequest();
}

// Timers ----------------------------------------------------------------------

void TGatewayExchange::TimerFired(TFilingTimer timer) {
  switch (timer) {
  case TFilingTimer::Poll: return PollTimer();
  case TFilingTimer::Delete: return DeleteTimer();
  case TFilingTimer::SubmissionResponse: return SubmissionResponseTimer();
  }
}

// The log says what was sent only when it was, and a filing that gives up
// says so last.
void TGatewayExchange::PollTimer() {
  // One arming leads to one poll; the next comes only if the reply is an acknowledgement that arms
  // the timer again.
  Ports.Timers.Cancel(TFilingTimer::Poll);
  if (--PollsLeft < 0) {
    Log(StopsHere("The gateway gave no outcome in thirty polls"));
    Ports.Prompts.ShowTimeOut("");
    return;
  }
  Log("Sending SUBMISSION_POLL");
  // PollsLeft has already been lowered here, so the first timed poll after a reset is numbered 2,
  // and the last, with PollsLeft at 0, FilingTries + 1.
  Send(TMessageKind::SubmissionPoll, TCopy::SubmissionPoll, FilingTries + 1 - PollsLeft, EndpointUrl);
}

void TGatewayExchange::DeleteTimer() {
  Ports.Timers.Cancel(TFilingTimer::Delete);
  if (--DeletesLeft < 0) {
    const std::string tried = "The program has tried thirty times to delete the submission request";
    Log(StopsHere(tried));
    Ports.Prompts.ShowMessage(tried);
    return;
  }
  SendDeleteRequest();
}

// Sends the first delete after a submission response without lowering DeletesLeft; repeats go
// through DeleteTimer, which does.
void TGatewayExchange::SubmissionResponseTimer() {
  Ports.Timers.Cancel(TFilingTimer::SubmissionResponse);
  SendDeleteRequest();
}

// Transport events -------------------------------------------------------------

void TGatewayExchange::TransportLog(const std::string& line) { Log(line); }

// A reply may come in several parts, which are joined in order of arrival; nothing is parsed
// before ReplyComplete.
void TGatewayExchange::ReplyData(std::string_view part) {
  ReplyLines.Append(part);
  Log(Format("Data available. Bytes: %d", static_cast<long long>(part.size())));
}

// In manual mode the reply is only shown: no handler runs, so no timer is armed and no identifier
// or endpoint is taken from it.
void TGatewayExchange::ReplyComplete() {
  if (ManualMode)
    ShowManualReply();
  else
    ProcessGatewayReply();
}

// A reply that never came, or broke off, leaves the user not knowing whether
// the return arrived: that is said in plain words with the time-out advice.
void TGatewayExchange::ReplyFailed(TReplyFailure failure, const std::string& reason) {
  Log(reason);
  // Other failures end with the log line; only a missing or broken reply leaves the fate of the
  // message in doubt.
  if (failure == TReplyFailure::Other) return;
  const std::string whatHappened =
      failure == TReplyFailure::NotAnswered
          ? "The Government Gateway did not answer in time, so the program stopped waiting for "
            "its reply"
          : "The Government Gateway's reply broke off before its end, so the program could not "
            "read it";
  Log(StopsHere(whatHappened));
  // A list request carries no return, so the advice about a return that may have arrived would be
  // wrong here.
  if (Posted == TMessageKind::DataRequest) {
    Ports.Prompts.ShowMessage(whatHappened + ". The list of submitted documents was not received.");
    return;
  }
  Ports.Prompts.ShowTimeOut(whatHappened + ". " + WhatBreakingOffMeans());
}

// Only this filing's identifier is offered: the document may still hold an
// earlier, finished filing's, and a response that came without an
// acknowledgement leaves the document as it was.
std::string TGatewayExchange::WhatBreakingOffMeans() const {
  const std::string opening = "Your return may have reached the gateway even so. ";
  if (TransactionID.empty())
    return opening + "No correlation identifier had been received for it yet.";
  if (TransactionID == Ports.Store.Document().CorrelationID)
    return opening + "The correlation identifier the gateway gave it, " + TransactionID +
           ", is kept in the document.";
  return opening + "The correlation identifier the gateway gave it is " + TransactionID + ".";
}

// Returns null when the text is refused, after logging it and telling the user, so callers just
// stop. ReplyLines stays available for another parse under a different root name.
std::unique_ptr<TXMLObject> TGatewayExchange::ParseReply(std::string rootName) {
  std::string refusal;
  auto reply = ReplyLines.Parse(std::move(rootName), refusal);
  if (!reply) {
    Log(StopsHere(refusal));
    Ports.Prompts.ShowMessage(refusal + ".");
  }
  return reply;
}

void TGatewayExchange::ShowManualReply() {
  if (const auto root = ParseReply("?xml")) Ports.Display.ShowManualReply(root->AsText());
}

// Replies ----------------------------------------------------------------------

void TGatewayExchange::ProcessGatewayReply() {
  Log("Request complete");
  if (ReplyLines.Empty()) {
    Ports.Prompts.ShowMessage("An empty response was received from the Government Gateway");
    return;
  }
  // Kept in a member because the handlers and the Take methods below read it; they may run only
  // after this parse has succeeded.
  Reply = ParseReply("SubmissionResponse");
  if (!Reply) return;
  const TXMLObject* qualifier = Reply->FindByName("Qualifier");
  if (!qualifier) {
    Ports.Prompts.ShowMessage("No Qualifier tag was found in the Inland Revenue message");
    return;
  }
  if (qualifier->Value == "error")
    HandleSubmissionError();
  else if (qualifier->Value == "acknowledgement")
    HandleAcknowledgement();
  else if (qualifier->Value == "response")
    HandleResponse();
  else
    Ports.Prompts.ShowMessage("An unknown qualifier was received from the Government Gateway");
}

void TGatewayExchange::HandleAcknowledgement() {
  const TXMLObject* function = Reply->FindByName("Function");
  if (function && function->Value == "delete")
    HandleDeleteAcknowledge();
  else if (function && function->Value == "submit")
    HandleSubmissionAcknowledgement();
  else
    Ports.Prompts.ShowMessage("The program received an unknown acknowledgement from the Gateway.");
}

void TGatewayExchange::HandleResponse() {
  const TXMLObject* function = Reply->FindByName("Function");
  // A response without a Function element counts as the answer to a submission.
  if (!function || function->Value == "submit")
    HandleSubmissionResponse();
  else if (function->Value == "delete")
    HandleDeleteResponse();
  else if (function->Value == "list")
    HandleDataResponse();
}

void TGatewayExchange::HandleSubmissionAcknowledgement() {
  Log("Received SUBMISSION_ACKNOWLEDGEMENT");
  HandleAcknowledged(TFilingTimer::Poll, TCopy::SubmissionAcknowledgement);
}

void TGatewayExchange::HandleDeleteAcknowledge() {
  Log("Received DELETE_ACKNOWLEDGE");
  HandleAcknowledged(TFilingTimer::Delete, TCopy::DeleteAcknowledge);
}

// Shared by both acknowledgements, which differ only in the timer and the copy. Each step that
// fails ends the method, so the timer is armed only when identifier, endpoint and interval are all
// good, and the copy is saved only then.
void TGatewayExchange::HandleAcknowledged(TFilingTimer timer, TCopy copy) {
  std::string id;
  if (!TakeCorrelationID(id)) return;
  TransactionID = id;
  // A file that cannot be rewritten is reported; the identifier is held in
  // memory and the filing goes on, as a transaction left half done is worse.
  if (std::string failure; !Ports.Store.StoreCorrelationID(id, failure)) Log(failure);
  // Must come before TakePollInterval, which reads the ResponseEndPoint element without checking
  // that it exists.
  if (!TakeEndpoint()) return;
  int seconds = 0;
  if (!TakePollInterval(seconds)) return;
  Ports.Timers.Arm(timer, seconds);
  SaveReply(*Reply, copy);
}

void TGatewayExchange::HandleSubmissionResponse() {
  Log("Received SUBMISSION_RESPONSE");
  // Comes before the receipt, because ReceiptContext copies TransactionID into it.
  NoteTransactionID();
  AddResponseReceipt(ReceiptLines, *Reply, ReceiptContext());
  ShowSessionResponse();
  // Receipt and copy are finished before the checks below, so a response that cannot lead to a
  // delete request is still shown and kept.
  SaveReply(*Reply, TCopy::SubmissionResponse);
  if (!TakeEndpoint()) return;
  // Writes the member directly; a refused identifier leaves it unchanged and no timer is armed.
  // The delete request sent later carries this value.
  if (!TakeCorrelationID(DeleteCorrelationID)) return;
  int seconds = 0;
  if (!TakePollInterval(seconds)) return;
  Ports.Timers.Arm(TFilingTimer::SubmissionResponse, seconds);
}

void TGatewayExchange::HandleDeleteResponse() {
  Log("Received DELETE_RESPONSE");
  AddFinalReceipt(ReceiptLines, *Reply, ReceiptContext());
  ShowSessionResponse();
  SaveReply(*Reply, TCopy::DeleteResponse);
}

void TGatewayExchange::HandleDataResponse() {
  Log("Received DATA_RESPONSE");
  // Parses the same text a second time under another root name, and keeps the result apart from
  // Reply.
  DataResponseReply = ParseReply("DataResponse");
  if (!DataResponseReply) return;
  AddListReceipt(ReceiptLines, *DataResponseReply, ReceiptContext());
  ShowSessionResponse();
  const std::string path = CopyPath(BasePath(Ports.Store.Path()), TCopy::DataResponse);
  std::string failure;
  if (!SaveReplyCopy(*DataResponseReply, path, failure)) {
    Log(failure);
    return;
  }
  // Reached only when the copy was written, since the report is opened from that path.
  Ports.Prompts.ShowStatusReport(path);
}

void TGatewayExchange::HandleSubmissionError() {
  Log("Received SUBMISSION_ERROR");
  SaveReply(*Reply, TCopy::SubmissionError);
  NoteTransactionID();
  AddErrorReceipt(ReceiptLines, *Reply, ReceiptContext());
  ShowSessionResponse();
}

// EndpointUrl changes only when the address passes HttpsAddressProblem, so later polls and deletes
// never go to a refused one.
bool TGatewayExchange::TakeEndpoint() {
  const TXMLObject* endPoint = Reply->FindByName("ResponseEndPoint");
  if (!endPoint) {
    Log(StopsHere("The reply holds no ResponseEndPoint"));
    return false;
  }
  if (const std::string problem = HttpsAddressProblem(endPoint->Value); !problem.empty()) {
    Log(StopsHere("The reply's ResponseEndPoint is refused: " + problem));
    return false;
  }
  EndpointUrl = endPoint->Value;
  return true;
}

// Whole seconds. A Qt timer of 0 would fire at once, so 0 waits a second.
bool TGatewayExchange::TakePollInterval(int& seconds) {
  const std::string text = Reply->FindByName("ResponseEndPoint")->GetAttribute("PollInterval");
  if (text.empty()) {
    Log(StopsHere("The reply's ResponseEndPoint holds no PollInterval"));
    return false;
  }
  if (!TryStrToInt(text, seconds) || seconds < 0) {
    Log(StopsHere("The reply's PollInterval \"" + text + "\" is not a whole number of seconds"));
    return false;
  }
  if (seconds == 0) seconds = 1;
  return true;
}

// id is written only on success, which lets a caller pass a member without losing its old value.
bool TGatewayExchange::TakeCorrelationID(std::string& id) {
  const TXMLObject* element = Reply->FindByName("CorrelationID");
  if (!element || element->Value.empty()) {
    Log(StopsHere("The reply holds no CorrelationID"));
    return false;
  }
  if (const std::string problem = CorrelationIDProblem(element->Value); !problem.empty()) {
    Log(StopsHere("The reply's CorrelationID is refused: " + problem));
    return false;
  }
  id = element->Value;
  return true;
}

// A reply that names its transaction makes it the one in hand, for the
// receipt; one that names none, or a refused one, leaves it as it was. Only
// an acknowledgement writes it into the document.
void TGatewayExchange::NoteTransactionID() {
  const TXMLObject* element = Reply->FindByName("CorrelationID");
  if (element && !element->Value.empty() && IsValidCorrelationID(element->Value))
    TransactionID = element->Value;
}

// Session page and copies --------------------------------------------------------

TReceiptContext TGatewayExchange::ReceiptContext() {
  TReceiptContext context = Ports.Display.ReceiptContext();
  context.CorrelationID = TransactionID;
  context.TaxReference = KeyReference(Ports.Store.Document().PersonalDetails.OfficialUse);
  return context;
}

void TGatewayExchange::ShowSessionResponse() {
  Ports.Display.ShowSessionResponse(ReceiptLines);
  // An empty path means that no session page is kept on disk. A page that cannot be written is
  // logged and does not stop the filing.
  if (SessionPagePath.empty()) return;
  if (std::string failure; !SaveSessionPage(SessionPagePath, ReceiptLines, failure)) Log(failure);
}

void TGatewayExchange::SaveReply(const TXMLObject& reply, TCopy copy) {
  std::string failure;
  if (!SaveReplyCopy(reply, CopyPath(BasePath(Ports.Store.Path()), copy), failure)) Log(failure);
}
