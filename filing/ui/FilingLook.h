// The filing program's look, shared by its windows: its title, Verdana with
// navy text, its message box, and the OK and Cancel buttons of its dialogs.
#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QWidget;

inline const QString FilingProgramTitle = QStringLiteral("Fiscora 2001 QFL Program");

// Verdana (DejaVu Sans where it is missing), 9 points, navy text.
void SetFilingLook(QWidget& window);

// A message box with OK, titled with the program's title.
void ShowFilingMessage(QWidget* parent, const QString& text);

// OK accepts and is the default button, Cancel rejects; both in a row of
// their own, centred, added to the layout.
void AddOKCancel(QDialog& dialog, QBoxLayout& layout, const char* okName, const char* cancelName);
