// The body of a submission request: the return as the SA 2001 schema has it,
// built from a loaded document and an engine after Reset and FindLargestTrade.
#pragma once

#include <string>

class TFiscora;
class TFilingPrompts;
class TTaxDocument;
class TXMLObject;

// What the login and the settings add to the return.
struct TReturnLogin {
  std::string UserID;
  bool TestOnly = false;        // the login's "Test only" box
  std::string SchemaNamespace;  // the SA 2001 schema's
};

// Adds "SA100" below body: its header, then every page of the return. Every
// value below it is escaped once when written. What the user must still put
// right in the document is told through prompts.
TXMLObject& AddSA100(TXMLObject& body, const TTaxDocument& document, TFiscora& engine,
                     const TReturnLogin& login, TFilingPrompts& prompts);
