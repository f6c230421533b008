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

// True when no file has the path, or the user agrees to replace it.
bool MayOverwrite(TPrompts& prompts, QWidget* parent, const QString& path);
