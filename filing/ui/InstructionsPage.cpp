#include "InstructionsPage.h"

namespace {

// As the steps read; the page's table puts each beside its heading.
constexpr const char* Steps[] = {
    "Choose <B>File | Submit Tax Document</B> (or click <A HREF=\"submitreturn\">here</A>) to "
    "submit a tax document.",
    "If an Internet connection exists monitor the connection in the Connection Progress window. "
    "If a connection doesn't already exist manually start your Internet connection.",
    "The Response from Inland Revenue Window will display all responses received. To keep a copy "
    "of them choose <B>File | Save Session Response</B> (or click "
    "<A HREF=\"saveresponse\">here</A>); to print them choose <B>File | Print Session "
    "Response</B> (or click <A HREF=\"printresponse\">here</A>).",
    "If the window contains a successful message go to Step 5. If the window contains an error "
    "message fix the error and go back to step 1.",
    "Close the QFL program and disconnect your Internet connection.",
};

struct TLinkWord {
  const char* Word;
  TInstructionLink Link;
};

constexpr TLinkWord LinkWords[] = {
    {"submitreturn", TInstructionLink::Submit},
    {"saveresponse", TInstructionLink::SaveResponse},
    {"printresponse", TInstructionLink::PrintResponse},
};

}  // namespace

QString InstructionsHtml() {
  QString html =
      "<HTML><BODY><FONT FACE=\"Verdana\" COLOR=\"navy\">"
      "<P>This Program will enable you to file Self Assessment Tax Returns, for the 2000 - 2001 "
      "tax year, through the New Government Gateway.</P><TABLE CELLPADDING=2>";
  int number = 0;
  for (const char* step : Steps)
    html += QString("<TR><TD VALIGN=TOP NOWRAP><B>Step %1.</B></TD><TD>%2</TD></TR>")
                .arg(++number)
                .arg(step);
  return html + "</TABLE></FONT></BODY></HTML>";
}

TInstructionLink InstructionLinkOf(const QString& target) {
  for (const TLinkWord& word : LinkWords)
    if (target.contains(word.Word)) return word.Link;
  return TInstructionLink::None;
}
