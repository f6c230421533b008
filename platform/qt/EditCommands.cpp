#include "EditCommands.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

namespace {

// The text control behind the focused widget: a combo box or spin box edits
// through a line edit of its own.
QWidget* TextControl(QWidget* focused) {
  if (!focused) return nullptr;
  if (auto* combo = qobject_cast<QComboBox*>(focused)) return combo->lineEdit();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused)) return spin->findChild<QLineEdit*>();
  if (qobject_cast<QTextBrowser*>(focused)) return nullptr;
  if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
      qobject_cast<QPlainTextEdit*>(focused))
    return focused;
  return nullptr;
}

bool HasSelection(QWidget* control) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->hasSelectedText();
  if (auto* text = qobject_cast<QTextEdit*>(control)) return text->textCursor().hasSelection();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
    return plain->textCursor().hasSelection();
  return false;
}

bool ClipboardHoldsText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

const char* SlotName(TEditCommand command) {
  switch (command) {
  case TEditCommand::Cut: return "cut";
  case TEditCommand::Copy: return "copy";
  case TEditCommand::Paste: return "paste";
  }
  return "";
}

}  // namespace

bool CanEdit(TEditCommand command, QWidget* focused) {
  QWidget* control = TextControl(focused);
  if (!control) return false;
  if (command == TEditCommand::Paste) return ClipboardHoldsText();
  return HasSelection(control);
}

void SendEditCommand(TEditCommand command, QWidget* focused) {
  if (!CanEdit(command, focused)) return;
  QMetaObject::invokeMethod(TextControl(focused), SlotName(command));
}
