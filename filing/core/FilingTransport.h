// How the gateway exchange reaches the gateway: one POST at a time, its
// progress reported as log lines and its reply body in parts.
#pragma once

#include <string>
#include <string_view>

// How a request failed, as far as the user is concerned.
enum class TReplyFailure {
  NotAnswered,  // sent, and no reply came in time or at all
  CutShort,     // the reply began and broke off before its end
  Other,        // not sent, or refused on the way (address, certificate, authentication)
};

// A request's events come in order and end with ReplyComplete or
// ReplyFailed; nothing of that request comes after either.
class TTransportEvents {
public:
  virtual ~TTransportEvents() = default;
  virtual void TransportLog(const std::string& line) = 0;
  virtual void ReplyData(std::string_view part) = 0;
  // The whole reply is in: dispatch it.
  virtual void ReplyComplete() = 0;
  // The request is abandoned; nothing is retried. The reason is the
  // transport's own words.
  virtual void ReplyFailed(TReplyFailure failure, const std::string& reason) = 0;
};

class TFilingTransport {
public:
  virtual ~TFilingTransport() = default;
  virtual void SetEvents(TTransportEvents& events) = 0;
  // Aborts a request still in flight (it reports nothing more) and starts this
  // one without waiting for it. The caller has checked the address.
  virtual void Post(const std::string& url, const std::string& body) = 0;
};
