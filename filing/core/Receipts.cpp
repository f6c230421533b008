#include "Receipts.h"

#include "filing/core/TXMLObject.h"
#include "filing/core/XmlEscape.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

const std::string FontLine = "<FONT SIZE=\"-1\" FACE=\"Verdana,Tahoma,Arial,Helvetica\">";
constexpr const char* ResponseHeading =
    "<H3>Fiscora 2001 - Inland Revenue Internet Filing Response</H3>";
constexpr const char* ReceiptHeading = "<H3>Fiscora 2001 - Inland Revenue Internet Filing Receipt</H3>";
constexpr const char* TableStart = "<TABLE WIDTH=100% CELLSPACING=1 CELLPADDING=1>";
constexpr const char* MissingCell = "&nbsp;";

std::string Local(const std::string& text) { return EscapeXmlMarkup(text); }

// "" when the reply has no such element.
std::string ReplyValue(const TXMLObject& within, std::string_view name) {
  const TXMLObject* e = within.FindByName(name);
  return e ? e->Value : "";
}

// A label padded with blanks to the width, then ": ".
std::string Label(std::string label, std::size_t width) {
  label.resize(std::max(width, label.size()), ' ');
  return label + ": ";
}

void AddHeading(TStringList& lines, const char* heading) {
  for (const std::string& line : {std::string("<P>"), FontLine, std::string(heading), std::string("<P>")})
    lines.Add(line);
}

// Date, File and User with the labels unpadded, for the final and list receipts.
void AddShortDetails(TStringList& lines, const std::string& date, const TReceiptContext& c) {
  lines.Add("Date: " + date + "<BR>");
  lines.Add("File: " + Local(c.CurrentFile) + "<BR>");
  lines.Add("User: " + Local(c.Taxpayer));
}

struct TColumn {
  const char* Title;
  const char* Element;  // in each row's element
};

void AddHeaderRow(TStringList& lines, const std::vector<TColumn>& columns) {
  lines.Add("<TR>");
  bool first = true;
  for (const TColumn& column : columns) {
    lines.Add(std::string("<TH VALIGN=BOTTOM ") + (first ? "WIDTH=25% " : "") +
              "BGCOLOR=\"#DCD6AD\">" + FontLine + "<B>" + column.Title + "</B></FONT></TH>");
    first = false;
  }
  lines.Add("</TR>");
}

void AddDataRow(TStringList& lines, const std::vector<TColumn>& columns, const TXMLObject& row) {
  lines.Add("<TR>");
  bool first = true;
  for (const TColumn& column : columns) {
    const TXMLObject* e = row.FindByName(column.Element);
    lines.Add(std::string("<TD VALIGN=TOP WIDTH=") + (first ? "25%" : "90") + ">" + FontLine +
              (e ? e->Value : MissingCell) + "</FONT></TD>");
    first = false;
  }
  lines.Add("</TR>");
}

// The whole table: an optional caption, the header row and a row per record.
void AddTable(TStringList& lines, const char* caption, const std::vector<TColumn>& columns,
              const std::vector<const TXMLObject*>& records) {
  lines.Add(TableStart);
  if (caption) lines.Add(std::string("<CAPTION>") + caption + "</CAPTION>");
  AddHeaderRow(lines, columns);
  for (const TXMLObject* record : records) AddDataRow(lines, columns, *record);
  lines.Add("</TABLE>");
}

const std::vector<TColumn> StatusColumns = {
    {"Timestamp", "Timestamp"}, {"CorrelationID", "CorrelationID"}, {"Status", "Status"}};

const std::vector<TColumn> GatewayErrorColumns = {{"Error message text", "Text"},
                                                  {"Location", "Location"},
                                                  {"Raised by", "RaisedBy"},
                                                  {"Number", "Number"},
                                                  {"Type", "Type"}};

const std::vector<TColumn> ValidationErrorColumns = {{"Error message text", "Text"},
                                                     {"Location", "Location"},
                                                     {"Schedule ref.", "ScheduleReference"},
                                                     {"Schedule occurrence", "ScheduleOccurrence"},
                                                     {"Box number", "ErrorBoxNumber"},
                                                     {"Go to box", "GotoBoxNumber"},
                                                     {"Raised by", "RaisedBy"},
                                                     {"Number", "Number"},
                                                     {"Type", "Type"}};

}  // namespace

void AddResponseReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& c) {
  constexpr std::size_t width = 13;
  AddHeading(lines, ResponseHeading);
  lines.Add(Label("Date", width) + ReplyValue(reply, "GatewayTimestamp") + "<BR>");
  lines.Add(Label("File", width) + Local(c.CurrentFile) + "<BR>");
  lines.Add(Label("User", width) + Local(c.Taxpayer) + "<BR>");
  lines.Add(Label("CorrelationID", width) + Local(c.CorrelationID));
  lines.Add("<P>");
  lines.Add("Your tax return details were submitted and a valid successful response was "
            "received from the Inland Revenue. ");
  lines.Add("The program will now attempt to complete the transaction by acknowledging receipt "
            "of the Filing Response.");
}

void AddFinalReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& c) {
  AddHeading(lines, ReceiptHeading);
  AddShortDetails(lines, ReplyValue(reply, "GatewayTimestamp"), c);
  lines.Add("<P>");
  lines.Add("A successful receipt was received and the transaction has been completed.");
}

void AddListReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& c) {
  AddHeading(lines, ResponseHeading);
  AddShortDetails(lines, Local(c.Now), c);
  lines.Add("<P>");
  AddTable(lines, nullptr, StatusColumns, FindRecords(reply, "StatusReport", "StatusRecord"));
  lines.Add("</FONT>");
}

void AddErrorReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& c) {
  constexpr std::size_t width = 15;
  AddHeading(lines, ResponseHeading);
  lines.Add(Label("Date", width) + ReplyValue(reply, "GatewayTimestamp") + "<BR>");
  lines.Add(Label("File", width) + Local(c.CurrentFile) + "<BR>");
  lines.Add(Label("User", width) + Local(c.Taxpayer) + " UTR: " + Local(c.TaxReference) + "<BR>");
  lines.Add(Label("Correlation ID", width) + Local(c.CorrelationID) + "<BR>");

  const auto gatewayErrors = FindRecords(reply, "GovTalkErrors", "Error");
  lines.Add("Number of gateway errors: " + std::to_string(gatewayErrors.size()) + "<BR>");
  lines.Add("<P>");
  AddTable(lines, "GOVERNMENT GATEWAY ERROR MESSAGES", GatewayErrorColumns, gatewayErrors);

  if (reply.FindByName("ErrorResponse")) {
    const auto validationErrors = FindRecords(reply, "ErrorResponse", "Error");
    lines.Add("<P>");
    lines.Add("Number of Inland Revenue validation errors: " +
              std::to_string(validationErrors.size()) + "<BR>");
    AddTable(lines, "FILING BY INTERNET ERROR MESSAGES", ValidationErrorColumns, validationErrors);
  }
  lines.Add("</FONT>");
}

std::string SessionPageText(const TStringList& receiptLines) {
  TStringList page{"<HTML>", "<BODY>"};
  for (const std::string& line : receiptLines) page.Add(line);
  page.Add("</BODY>");
  page.Add("</HTML>");
  return page.Text();
}
