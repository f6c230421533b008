// The entry being typed when a route stores a page or ends an entry: Save,
// print, closing, another screen or window, a dialog's OK. A text its field
// takes is left for the route to store. A text it refuses stops the route:
// the text and its mark stay, the field takes the focus, and the user is
// told which box and what is wrong. Pages, dialogs and grids all settle
// here, so no route can drop a typed text without a word.
#pragma once

#include <QString>

#include <functional>

class QWidget;
class TEntryField;
class TPrompts;

// The field inside scope that meets the test: the focused one, else the
// first made; none when no field does.
TEntryField* FirstEntry(const QWidget& scope, const std::function<bool(const TEntryField&)>& test);

// The field inside scope holding a text it refuses (FirstEntry); none when
// every text can be taken. Disabled and hidden fields are the user's to see
// first, so they are passed over.
TEntryField* RefusedEntry(const QWidget& scope);

// Which box and what is wrong: the box "Pay" cannot take "-50": No minus sign...
QString RefusalMessage(const TEntryField& field);
// The same with the box named as given, where the whole name has no room.
QString RefusalMessage(const TEntryField& field, const QString& box);

// True when nothing typed inside scope is refused. Otherwise the field is
// marked and takes the focus, the user is told, and the route stops: false.
bool SettleEntry(QWidget& scope, TPrompts& prompts);

// For a route that ends the entry for good, closing: the user puts it right
// (false, as SettleEntry) or discards it, and every refused field inside
// scope puts back the text it kept (true).
bool SettleOrDiscardEntry(QWidget& scope, TPrompts& prompts);
