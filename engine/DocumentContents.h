// Everything a document's file keeps, as bytes: two documents hold the same
// return exactly when these are equal. The engine compares them to tell
// whether the figures it holds are still those of the document.
#pragma once

#include <string>

class TTaxDocument;

// Appended to out, so a caller may keep one buffer's room from call to call.
void WriteDocumentContents(TTaxDocument& doc, std::string& out);
