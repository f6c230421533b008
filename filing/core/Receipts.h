// The receipt blocks of the session response, the HTML page that tells the
// user what the gateway answered.
//
// Values taken from a reply go in as the reply holds them: the parser decodes
// no entities, so they are markup already. The program's own texts (the file,
// the taxpayer, the reference, the identifier, the date) are escaped, so a path
// or name holding "<" or "&" cannot change the page.
#pragma once

#include "platform/core/TStringList.h"

#include <string>

class TXMLObject;

// The program's side of a receipt, as the main window shows it.
struct TReceiptContext {
  std::string CurrentFile;    // the "Current file" field
  std::string Taxpayer;       // the "Taxpayer" field
  std::string CorrelationID;  // of the transaction the receipt reports
  std::string TaxReference;   // as the message key carried it
  std::string Now;            // the date and time in the user's format, for the list receipt
};

// After a submission response.
void AddResponseReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& context);
// After the delete response that completes the filing.
void AddFinalReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& context);
// After a list response: one row per "StatusRecord" of its first "StatusReport".
void AddListReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& context);
// After an error reply: the gateway's errors, then the tax authority's
// validation errors when the reply holds an "ErrorResponse".
void AddErrorReceipt(TStringList& lines, const TXMLObject& reply, const TReceiptContext& context);

constexpr const char* SessionPageFileName = "SessionHTMLResponse.html";

// "<HTML>", "<BODY>", the receipt lines, "</BODY>", "</HTML>", each line
// followed by CR LF.
std::string SessionPageText(const TStringList& receiptLines);
