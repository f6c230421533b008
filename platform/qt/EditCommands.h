// Cut, copy and paste for whichever control has the focus: entry fields,
// edits, memos and editable combo boxes. HTML viewers are not among them.
#pragma once

class QWidget;

enum class TEditCommand { Cut, Copy, Paste };

// Cut and Copy need a selection; Paste needs text on the clipboard.
bool CanEdit(TEditCommand command, QWidget* focused);
void SendEditCommand(TEditCommand command, QWidget* focused);
