#include "PendingEntry.h"

#include "TEntryField.h"
#include "TPrompts.h"

#include <QApplication>
#include <QWidget>

namespace {

const QString PutRight = "Put it right, or press Esc in the box to put back what it held.";
const QString PutRightOrDiscard =
    "Do you want to put it right? Yes goes back to the box; No discards what was typed there.";

// Fields of the scope's own window: a dialog a page opened settles its own.
bool Pending(const TEntryField& field, const QWidget& scope) {
  return scope.isAncestorOf(&field) && field.isEnabled() && field.isVisibleTo(&scope) &&
         !field.IsAccepted();
}

std::vector<TEntryField*> RefusedEntries(const QWidget& scope) {
  std::vector<TEntryField*> refused;
  for (TEntryField* field : scope.findChildren<TEntryField*>())
    if (Pending(*field, scope)) refused.push_back(field);
  return refused;
}

// The route stops at the field: marked, and where the user types next.
void Stop(TEntryField& field) {
  field.ShowRefusal();
  field.setFocus(Qt::OtherFocusReason);
}

}  // namespace

TEntryField* FirstEntry(const QWidget& scope, const std::function<bool(const TEntryField&)>& test) {
  auto* focused = qobject_cast<TEntryField*>(QApplication::focusWidget());
  if (focused && scope.isAncestorOf(focused) && test(*focused)) return focused;
  for (TEntryField* field : scope.findChildren<TEntryField*>())
    if (scope.isAncestorOf(field) && test(*field)) return field;
  return nullptr;
}

TEntryField* RefusedEntry(const QWidget& scope) {
  return FirstEntry(scope, [&scope](const TEntryField& field) { return Pending(field, scope); });
}

QString RefusalMessage(const TEntryField& field) {
  return RefusalMessage(field, field.BoxName());
}

QString RefusalMessage(const TEntryField& field, const QString& box) {
  return QString("The box \"%1\" cannot take \"%2\": %3.").arg(box, field.text(), field.Refusal());
}

bool SettleEntry(QWidget& scope, TPrompts& prompts) {
  TEntryField* field = RefusedEntry(scope);
  if (!field) return true;
  Stop(*field);
  prompts.Notice(field, RefusalMessage(*field) + "\n\n" + PutRight);
  field->setFocus(Qt::OtherFocusReason);  // the message box had it
  return false;
}

bool SettleOrDiscardEntry(QWidget& scope, TPrompts& prompts) {
  TEntryField* field = RefusedEntry(scope);
  if (!field) return true;
  Stop(*field);
  const QString question = RefusalMessage(*field) + "\n\n" + PutRightOrDiscard;
  if (prompts.Ask(field, question, true) != TPrompts::TAnswer::No) {
    field->setFocus(Qt::OtherFocusReason);
    return false;
  }
  for (TEntryField* refused : RefusedEntries(scope)) refused->Revert();
  return true;
}
