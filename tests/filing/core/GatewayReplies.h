// Gateway replies of a chosen shape, for the exchange's tests and the
// loopback gateway. An absent optional leaves its element or attribute out.
#pragma once

#include <optional>
#include <string>

struct TReplyShape {
  std::string Qualifier;
  std::optional<std::string> Function;
  std::optional<std::string> CorrelationID = "C0FFEE0123456789";
  std::optional<std::string> EndPoint = "https://localhost/poll";
  std::optional<std::string> PollInterval = "1";
  std::string Body;  // below "Body": errors, a status report, padding
};

inline std::string ReplyText(const TReplyShape& shape) {
  std::string details = "<Class>IR-SA-2001</Class><Qualifier>" + shape.Qualifier + "</Qualifier>";
  if (shape.Function) details += "<Function>" + *shape.Function + "</Function>";
  if (shape.CorrelationID) details += "<CorrelationID>" + *shape.CorrelationID + "</CorrelationID>";
  if (shape.EndPoint) {
    details += "<ResponseEndPoint";
    if (shape.PollInterval) details += " PollInterval=\"" + *shape.PollInterval + "\"";
    details += ">" + *shape.EndPoint + "</ResponseEndPoint>";
  }
  details += "<GatewayTimestamp>2001-05-14T10:23:45</GatewayTimestamp>";
  return "<?xml version=\"1.0\"?>\r\n<GovTalkMessage>\r\n<Header><MessageDetails>" + details +
         "</MessageDetails></Header>\r\n<Body>" + shape.Body + "</Body>\r\n</GovTalkMessage>\r\n";
}

inline TReplyShape Shape(std::string qualifier, std::optional<std::string> function) {
  TReplyShape shape;
  shape.Qualifier = std::move(qualifier);
  shape.Function = std::move(function);
  return shape;
}

inline TReplyShape WithEndPoint(TReplyShape shape, std::string endPoint) {
  shape.EndPoint = std::move(endPoint);
  return shape;
}
