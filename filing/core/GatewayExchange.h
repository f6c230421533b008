// Carries a filing through the gateway: posts the messages, collects and
// dispatches each reply on its "Qualifier" and "Function", stores the
// correlation identifier, polls for the outcome and completes the transaction
// with a delete request, giving up after thirty tries of each.
//
// Which message was posted last and which timer is armed is the whole state;
// a reply is dispatched on its content alone.
#pragma once

#include "filing/core/FilingPrompts.h"
#include "filing/core/FilingSettings.h"
#include "filing/core/FilingTimers.h"
#include "filing/core/FilingTransport.h"
#include "filing/core/MessageCopies.h"
#include "filing/core/Receipts.h"
#include "filing/core/TReplyBuffer.h"
#include "filing/core/TXMLObject.h"
#include "platform/core/TStringList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TDocumentStore;
class TFilingDisplay;
struct TEnvelopeValues;
enum class TMessageKind;

constexpr int FilingTries = 30;

class TGatewayExchange : public TTransportEvents {
public:
  struct TPorts {
    TFilingTransport& Transport;
    TTimerHost& Timers;
    TFilingPrompts& Prompts;
    TFilingDisplay& Display;
    TDocumentStore& Store;
  };
  TGatewayExchange(const TFilingSettings& settings, TPorts ports);
  TGatewayExchange(const TGatewayExchange&) = delete;
  TGatewayExchange& operator=(const TGatewayExchange&) = delete;

  // Adds the return below the submission request's "Body"; the filing program
  // sets it to AddSA100 over its document and engine.
  std::function<void(TXMLObject& body, const TLogin& login)> AddReturnBody;
  // Where the session page is written after every change; "" writes none.
  std::string SessionPagePath;

  TLogin Login;            // the login dialog's last confirmed values
  bool ManualMode = false;  // replies are only shown, nothing else happens
  std::string DeleteCorrelationID;
  int PollsLeft = FilingTries;
  int DeletesLeft = FilingTries;
  TStringList ReceiptLines;

  const std::string& Endpoint() const { return EndpointUrl; }
  const TXMLObject* LastReply() const { return Reply.get(); }

  // The login dialog; true on OK.
  bool ShowLogin();
  void SendSubmissionRequest();
  void SendDeleteRequest();
  void SendDataRequest();
  void SendSubmissionPollManual();
  // The hand-started poll and delete request: the correlation-identifier
  // dialog, then the login; nothing is sent when either is cancelled.
  void AskAndSendSubmissionPoll();
  void AskAndSendDeleteRequest();

  void TimerFired(TFilingTimer timer);

  // TTransportEvents
  void TransportLog(const std::string& line) override;
  void ReplyData(std::string_view part) override;
  void ReplyComplete() override;
  void ReplyFailed(TReplyFailure failure, const std::string& reason) override;

private:
  bool AskIdentifierAndLogin(std::string& id);
  void ResetSession();
  void ShowSessionResponse();
  void Log(const std::string& line);
  TEnvelopeValues Values() const;
  std::unique_ptr<TXMLObject> Build(TMessageKind kind) const;
  void Send(TMessageKind kind, TCopy copy, int number, const std::string& url);
  void PostToGateway(const TXMLObject& message, const std::string& url);
  // The reply as read, or none when it is refused: the exchange stops.
  std::unique_ptr<TXMLObject> ParseReply(std::string rootName);
  std::string WhatBreakingOffMeans() const;
  void SaveReply(const TXMLObject& reply, TCopy copy);
  TReceiptContext ReceiptContext();
  void NoteTransactionID();

  void ProcessGatewayReply();
  void ShowManualReply();
  void HandleAcknowledgement();
  void HandleResponse();
  void HandleSubmissionAcknowledgement();
  void HandleDeleteAcknowledge();
  void HandleAcknowledged(TFilingTimer timer, TCopy copy);
  void HandleSubmissionResponse();
  void HandleDeleteResponse();
  void HandleDataResponse();
  void HandleSubmissionError();

  // The steps a handler stops at, naming what was missing or refused.
  bool TakeEndpoint();
  bool TakePollInterval(int& seconds);
  bool TakeCorrelationID(std::string& id);

  void PollTimer();
  void DeleteTimer();
  void SubmissionResponseTimer();

  const TFilingSettings Settings;
  TPorts Ports;
  std::string EndpointUrl;
  TMessageKind Posted{};  // the kind of the last message posted
  // The correlation identifier of the transaction in hand, as this filing's
  // replies (or the hand-started poll and delete) named it; "" before any.
  std::string TransactionID;
  TReplyBuffer ReplyLines;
  std::unique_ptr<TXMLObject> Reply;
  std::unique_ptr<TXMLObject> DataResponseReply;
};
