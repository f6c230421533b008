// A one-line entry field that may refuse the text it holds. Left holding a
// text it cannot take, it shows a red frame and a hint saying what is wrong,
// and its owner keeps the model's value; the mark goes with the next text it
// takes. Nothing refused is dropped: the routes that store a page settle the
// field first (PendingEntry.h), and Esc puts back the text it kept.
//
// The field keeps the text its owner last set or stored; a text with the
// same value counts as unchanged. Edited reports only the user's edits that
// leave a text it takes, so a refused text never marks a document modified.
// Setting a text from code sends nothing.
//
// Every value the owner sets passes Load, the one place a refused text is
// kept: a load of the item it was typed for leaves it on show, marked, over
// the owner's value; only the user discards it (Esc, Revert, Discard), and it
// goes with the first load of another item (SetItem) rather than show there.
#pragma once

#include <QLineEdit>
#include <QString>

class TEntryField : public QLineEdit {
  Q_OBJECT
public:
  explicit TEntryField(QWidget* parent = nullptr);

  // Why the field cannot take its text; empty when it can.
  virtual QString Refusal() const { return {}; }
  bool IsAccepted() const { return Refusal().isEmpty(); }
  bool IsMarked() const { return Marked; }
  // Marks a refused text now, without waiting for the field to be left.
  void ShowRefusal() { Mark(Refusal()); }

  // The box as the user knows it, for messages: its caption, or a grid's
  // column and row; else its accessible or object name.
  QString BoxName() const;
  void SetBoxName(const QString& name) { Box = name; }

  // The text shown is what the owner holds now, after loading or storing.
  void Keep() { Kept = text(); }
  const QString& KeptText() const { return Kept; }
  // The owner's value shown and kept, unless the field holds a text it
  // refuses: that stays, and Esc then puts back this value.
  void Load(const QString& text);
  // The item whose value the next loads bring; a refused text of another
  // item is discarded first. None is an item too: the owner's only one.
  void SetItem(const void* item);
  // Puts the kept text back without counting as an edit: a route the user
  // chose to end the entry by (No on closing, the item deleted).
  void Discard();
  // A text it takes, with another value than the kept one.
  bool IsChanged() const { return IsAccepted() && !SameValue(Kept, text()); }
  // Puts the kept text back as the user's own edit, as Esc does.
  void Revert();

signals:
  void Edited();

protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // On leaving with a text the field takes: shows it in the field's own form.
  virtual void Tidy() {}
  virtual bool SameValue(const QString& a, const QString& b) const { return a == b; }

private:
  void Mark(const QString& refusal);

  bool Marked = false;
  bool Refused = false;  // as Refusing last told
  QString OwnHint;  // shown again once the mark goes
  QString Box;
  QString Kept;
  const void* Item = nullptr;
};

// Tells whoever shows refusals (TRefusalLine) that a field's mark came or
// went, and whoever offers the routes that settle (Save) that a field's text
// turned from one it takes to one it refuses or back, wherever the field is.
class TEntryMarks : public QObject {
  Q_OBJECT
signals:
  void Changed(TEntryField* field);
  void Refusing(TEntryField* field);
};
TEntryMarks& EntryMarks();
