// Where a print run goes, asked the same way wherever the user prints.
#pragma once

#include <QString>

class QWidget;
class TPrintSession;
class TPrompts;

// The print dialog on the session's printer or, with no printer installed,
// a PDF file the user names. False when the user cancels: nothing prints.
bool ChoosePrintTarget(TPrompts& prompts, QWidget* parent, TPrintSession& session,
                       const QString& folder, const QString& pdfName);

// The print dialog over pages 1 to pageCount, with print to file and, when
// asked, a page range; from and to are the pages chosen (all of them unless a
// range was). False when the user cancels.
bool ChoosePrintRange(TPrompts& prompts, QWidget* parent, TPrintSession& session, int pageCount,
                      bool withRange, int& from, int& to);

// True when no file has the path, or the user agrees to replace it.
bool MayOverwrite(TPrompts& prompts, QWidget* parent, const QString& path);
