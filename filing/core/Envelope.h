// The four GovTalk messages the filing program sends, built as element trees
// from one table of their elements.
#pragma once

#include "filing/core/TXMLObject.h"

#include <memory>
#include <string>
#include <string_view>

class TTaxDocument;
struct TFilingSettings;

enum class TMessageKind { SubmissionRequest, SubmissionPoll, DeleteRequest, DataRequest };

// What a message carries besides its fixed texts. Typed values are written as
// plain values, so markup in them is escaped and cannot change the message.
struct TEnvelopeValues {
  std::string UserID;
  std::string Password;  // held in memory only: the saved copies leave it out
  std::string TaxReference;  // the key: the document's reference without "/", "-" and blanks
  std::string CorrelationID;        // the document's, which a poll carries
  std::string DeleteCorrelationID;  // which a delete request carries
  bool UseTestServer = false;       // adds "GatewayTest" 1
  std::string ChannelID;
  std::string EnvelopeNamespace;
};

// The unique taxpayer reference as the key carries it.
std::string KeyReference(std::string_view officialUse);

// The values the settings and the document give; the caller adds the login
// and the delete request's identifier.
TEnvelopeValues EnvelopeValuesFor(const TFilingSettings& settings, const TTaxDocument& document);

// A new message: the "?xml" root, then "GovTalkMessage" and its elements. The
// submission request's "Body" is left empty for the return to be added to.
std::unique_ptr<TXMLObject> BuildMessage(TMessageKind kind, const TEnvelopeValues& values);
