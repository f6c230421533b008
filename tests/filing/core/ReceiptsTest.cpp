/*
 * Checks the receipt pages written after a filing, character for character. Each test parses a
 * short XML reply into a TXMLObject tree, lets a receipt function append its HTML lines to a
 * TStringList, and compares the joined text with lines written out by hand. Local values come from
 * one shared context and the rest from the reply, so the tests also show which source a field
 * uses. SessionPageText then wraps the collected lines into a whole page.
 */
#include "MessageLines.h"
#include "TreeDump.h"
#include "filing/core/Receipts.h"
#include "filing/core/TXMLObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string Font = "<FONT SIZE=\"-1\" FACE=\"Verdana,Tahoma,Arial,Helvetica\">";
const std::string ResponseHeading = "<H3>Fiscora 2001 - Inland Revenue Internet Filing Response</H3>";
const std::string Table = "<TABLE WIDTH=100% CELLSPACING=1 CELLPADDING=1>";

// Local texts with markup in them: the page must show them, not obey them.
TReceiptContext Context() {
  // The file name and taxpayer hold & and < to show escaping. Now differs from the timestamps in
  // the replies, so a Date line reveals its source.
  TReceiptContext c;
  c.CurrentFile = "/home/ann/R&D <2001>.tax";
  c.Taxpayer = "Mrs Ann <b>Smith</b>";
  c.CorrelationID = "C1A2";
  c.TaxReference = "1234567890";
  c.Now = "30/09/2001 10:15:00";
  return c;
}
// File and User are the escaped forms of CurrentFile and Taxpayer above and must be changed
// together with them.
const std::string File = "/home/ann/R&amp;D &lt;2001&gt;.tax";
const std::string User = "Mrs Ann &lt;b&gt;Smith&lt;/b&gt;";

std::unique_ptr<TXMLObject> Reply(const std::string& text) {
  // The tree starts under this name for every reply, whatever root the text itself has.
  auto root = std::make_unique<TXMLObject>("SubmissionResponse");
  root->LoadFromString(text);
  return root;
}

// The receipt functions share one signature, so any of them can be passed in. The parsed reply is
// a temporary that lives until add returns.
std::string Page(void (*add)(TStringList&, const TXMLObject&, const TReceiptContext&),
                 const std::string& reply) {
  TStringList lines;
  add(lines, *Reply(reply), Context());
  return lines.Text();
}

// Holds the gateway timestamp and nothing else, so the other fields of a receipt can only come
// from the context.
const std::string Stamped = "<?xml version=\"1.0\"?><GovTalkMessage><Header><MessageDetails>"
                            "<GatewayTimestamp>2001-09-30T10:11:12.000</GatewayTimestamp>"
                            "</MessageDetails></Header></GovTalkMessage>";

std::string Th(const std::string& title, bool first = false) {
  return std::string("<TH VALIGN=BOTTOM ") + (first ? "WIDTH=25% " : "") + "BGCOLOR=\"#DCD6AD\">" +
         Font + "<B>" + title + "</B></FONT></TH>";
}
// The value is not escaped here: callers pass text already escaped, or a non-breaking space entity
// for a blank cell.
std::string Td(const std::string& value, bool first = false) {
  return std::string("<TD VALIGN=TOP WIDTH=") + (first ? "25%" : "90") + ">" + Font + value +
         "</FONT></TD>";
}

}  // namespace

TEST(Receipts, TheResponseReceipt) {
  // Comparing the whole text pins the padding of the labels, the missing break after the last of
  // them and the timestamp, printed as the gateway sent it.
  EXPECT_EQ(Page(AddResponseReceipt, Stamped),
            CrLfLines({"<P>", Font, ResponseHeading, "<P>",
                       "Date         : 2001-09-30T10:11:12.000<BR>",
                       "File         : " + File + "<BR>",
                       "User         : " + User + "<BR>",
                       "CorrelationID: C1A2",
                       "<P>",
                       "Your tax return details were submitted and a valid successful response was "
                       "received from the Inland Revenue. ",
                       "The program will now attempt to complete the transaction by acknowledging "
                       "receipt of the Filing Response."}));
}

TEST(Receipts, TheFinalReceipt) {
  // Unlike the response receipt, this one has unpadded labels and leaves out the correlation ID,
  // though the context holds one.
  EXPECT_EQ(Page(AddFinalReceipt, Stamped),
            CrLfLines({"<P>", Font, "<H3>Fiscora 2001 - Inland Revenue Internet Filing Receipt</H3>",
                       "<P>", "Date: 2001-09-30T10:11:12.000<BR>", "File: " + File + "<BR>",
                       "User: " + User, "<P>",
                       "A successful receipt was received and the transaction has been completed."}));
}

// A reply without the timestamp still gives the whole block.
TEST(Receipts, AMissingTimestampGivesAnEmptyText) {
  // The reply has no header at all. The line ends on both sides of the search text prove that
  // nothing stands in place of the date.
  const std::string page = Page(AddResponseReceipt, "<GovTalkMessage></GovTalkMessage>");
  EXPECT_NE(page.find("\r\nDate         : <BR>\r\n"), std::string::npos);
}

TEST(Receipts, TheListReceipt) {
  // The date is the context's Now, not a timestamp of the reply.
  const std::string head = CrLfLines({"<P>", Font, ResponseHeading, "<P>",
                                      "Date: 30/09/2001 10:15:00<BR>", "File: " + File + "<BR>",
                                      "User: " + User, "<P>", Table, "<TR>",
                                      "<TH VALIGN=BOTTOM WIDTH=25% BGCOLOR=\"#DCD6AD\"><FONT SIZE=\"-1\" "
                                      "FACE=\"Verdana,Tahoma,Arial,Helvetica\"><B>Timestamp</B></FONT></TH>",
                                      Th("CorrelationID"), Th("Status"), "</TR>"});
  const std::string tail = CrLfLines({"</TABLE>", "</FONT>"});

  // The Note must be passed over without making a row. The second record lacks a Timestamp, which
  // shows as a non-breaking space, and its status must come out with the ampersand escaped exactly
  // once.
  const std::string twoRecords =
      "<DataResponse><Body><StatusReport><Note>x</Note>"
      "<StatusRecord><Timestamp>2001-09-30</Timestamp><CorrelationID>C1A2</CorrelationID>"
      "<Status>SUBMISSION_RESPONSE</Status></StatusRecord>"
      "<StatusRecord><CorrelationID>D3</CorrelationID><Status>A &amp; B</Status></StatusRecord>"
      "</StatusReport></Body></DataResponse>";
  EXPECT_EQ(Page(AddListReceipt, twoRecords),
            head + CrLfLines({"<TR>",
                              "<TD VALIGN=TOP WIDTH=25%><FONT SIZE=\"-1\" "
                              "FACE=\"Verdana,Tahoma,Arial,Helvetica\">2001-09-30</FONT></TD>",
                              Td("C1A2"), Td("SUBMISSION_RESPONSE"), "</TR>", "<TR>",
                              Td("&nbsp;", true), Td("D3"), Td("A &amp; B"), "</TR>"}) +
                tail);

  // An empty report and a missing one give the same page: the table's headings without rows.
  for (const char* noRecords : {"<DataResponse><Body><StatusReport></StatusReport></Body></DataResponse>",
                                "<DataResponse><Body></Body></DataResponse>"})
    EXPECT_EQ(Page(AddListReceipt, noRecords), head + tail) << noRecords;
}

namespace {

// The second error has no Location and so gets a blank cell; the third is raised by the Department
// but still counts here. The children stand in another order than the columns, so a row has to
// find its cells by name.
const std::string GatewayErrors =
    "<GovTalkDetails><GovTalkErrors>"
    "<Error><RaisedBy>Gateway</RaisedBy><Number>1001</Number><Type>fatal</Type>"
    "<Text>Authentication &amp; more</Text><Location>Header</Location></Error>"
    "<Error><RaisedBy>Gateway</RaisedBy><Number>1002</Number><Type>fatal</Type>"
    "<Text>Second</Text></Error>"
    "<Error><RaisedBy>Department</RaisedBy><Number>3001</Number><Type>business</Type>"
    "<Text>Third</Text><Location>Body</Location></Error>"
    "</GovTalkErrors></GovTalkDetails>";

// Gateway errors go before the Body and validation errors inside it, so one reply can carry both
// kinds.
std::string ErrorReply(const std::string& body) {
  return "<?xml version=\"1.0\"?><GovTalkMessage><Header><MessageDetails><Qualifier>error"
         "</Qualifier><GatewayTimestamp>TS1</GatewayTimestamp></MessageDetails></Header>" +
         GatewayErrors + "<Body>" + body + "</Body></GovTalkMessage>";
}

// Uses the constants above, which must stay defined before it because these globals are
// initialised in order of definition. It stops after the first table, leaving the closing FONT
// line to each test.
const std::string ErrorHead = CrLfLines({
    "<P>", Font, ResponseHeading, "<P>",
    "Date           : TS1<BR>",
    "File           : " + File + "<BR>",
    "User           : " + User + " UTR: 1234567890<BR>",
    "Correlation ID : C1A2<BR>",
    "Number of gateway errors: 3<BR>",
    "<P>", Table, "<CAPTION>GOVERNMENT GATEWAY ERROR MESSAGES</CAPTION>",
    "<TR>", Th("Error message text", true), Th("Location"), Th("Raised by"), Th("Number"),
    Th("Type"), "</TR>",
    "<TR>", Td("Authentication &amp; more", true), Td("Header"), Td("Gateway"), Td("1001"),
    Td("fatal"), "</TR>",
    "<TR>", Td("Second", true), Td("&nbsp;"), Td("Gateway"), Td("1002"), Td("fatal"), "</TR>",
    "<TR>", Td("Third", true), Td("Body"), Td("Department"), Td("3001"), Td("business"), "</TR>",
    "</TABLE>"});

}  // namespace

TEST(Receipts, TheErrorReceiptWithGatewayErrorsOnly) {
  // An empty Body gives neither a second table nor a count of validation errors.
  EXPECT_EQ(Page(AddErrorReceipt, ErrorReply("")), ErrorHead + CrLfLines({"</FONT>"}));
}

TEST(Receipts, TheErrorReceiptWithValidationErrors) {
  // Fills every column except "Go to box", which is expected blank. The count of 1 is separate
  // from the 3 gateway errors.
  const std::string validation =
      "<ErrorResponse><Error><RaisedBy>IR</RaisedBy><Number>4002</Number><Type>business</Type>"
      "<Text>Box 3.1 is wrong</Text><Location>SA100</Location>"
      "<ScheduleReference>SA101</ScheduleReference><ScheduleOccurrence>2</ScheduleOccurrence>"
      "<ErrorBoxNumber>3.1</ErrorBoxNumber></Error></ErrorResponse>";
  EXPECT_EQ(Page(AddErrorReceipt, ErrorReply(validation)),
            ErrorHead + CrLfLines({"<P>", "Number of Inland Revenue validation errors: 1<BR>", Table,
                                   "<CAPTION>FILING BY INTERNET ERROR MESSAGES</CAPTION>", "<TR>",
                                   Th("Error message text", true), Th("Location"), Th("Schedule ref."),
                                   Th("Schedule occurrence"), Th("Box number"), Th("Go to box"),
                                   Th("Raised by"), Th("Number"), Th("Type"), "</TR>", "<TR>",
                                   Td("Box 3.1 is wrong", true), Td("SA100"), Td("SA101"), Td("2"),
                                   Td("3.1"), Td("&nbsp;"), Td("IR"), Td("4002"), Td("business"),
                                   "</TR>", "</TABLE>", "</FONT>"}));
}

TEST(Receipts, AnErrorReplyWithoutErrorsCountsNone) {
  // The gateway count is printed even when it is 0, while the second table disappears with its
  // caption.
  const std::string page = Page(AddErrorReceipt, "<GovTalkMessage><Body></Body></GovTalkMessage>");
  EXPECT_NE(page.find("Number of gateway errors: 0<BR>\r\n"), std::string::npos);
  EXPECT_EQ(page.find("FILING BY INTERNET"), std::string::npos);
}

TEST(Receipts, TheSessionPageHoldsEveryReceiptInOrder) {
  TStringList lines;
  // Both receipts go into the same list, so each call has to append and leave the earlier lines
  // alone.
  AddResponseReceipt(lines, *Reply(Stamped), Context());
  AddFinalReceipt(lines, *Reply(Stamped), Context());
  const std::string page = SessionPageText(lines);
  EXPECT_TRUE(page.starts_with("<HTML>\r\n<BODY>\r\n<P>\r\n")) << page;
  EXPECT_TRUE(page.ends_with("has been completed.\r\n</BODY>\r\n</HTML>\r\n")) << page;
  EXPECT_LT(page.find("Filing Response</H3>"), page.find("Filing Receipt</H3>"));
  EXPECT_EQ(SessionPageText({}), "<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");
}
