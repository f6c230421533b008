// The copies of every message sent and received, written beside the filed
// document, and the session page's file. A copy that cannot be written is
// reported, not thrown: the filing goes on, since a gateway transaction left
// half done is worse than a missing copy.
#pragma once

#include <string>
#include <string_view>

class TStringList;
class TXMLObject;

enum class TCopy {
  SubmissionRequest,
  SubmissionPoll,  // numbered
  SubmissionPollManual,
  DeleteRequest,  // numbered
  DataRequest,
  SubmissionAcknowledgement,
  SubmissionResponse,
  SubmissionError,
  DeleteAcknowledge,
  DeleteResponse,
  DataResponse,
};

// "SubmissionPoll2.xml", "DataResponse.xml"; the number is used only by the
// numbered copies.
std::string CopyName(TCopy copy, int number = 0);

// The document's path without its final ".tax" (any case); a path without that
// suffix is its own prefix. Every copy's path is this prefix and its name.
std::string BasePath(std::string_view documentPath);
std::string CopyPath(std::string_view basePath, TCopy copy, int number = 0);

// A request as posted, but with the value of Authentication/Value left out: the
// password never reaches a file. The request is the same afterwards, whatever
// happened. False with the reason, naming the file, when it cannot be written.
bool SaveRequestCopy(TXMLObject& request, const std::string& path, std::string& failure);
// A reply as parsed.
bool SaveReplyCopy(const TXMLObject& reply, const std::string& path, std::string& failure);
// The session page (SessionPageText), in the page's own bytes.
bool SaveSessionPage(const std::string& path, const TStringList& receiptLines, std::string& failure);
