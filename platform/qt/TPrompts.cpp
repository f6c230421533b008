#include "TPrompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

namespace {

const QString BoxTitle = "Fiscora 2001";

QString AskFileName(QWidget* parent, const TFileQuestion& question, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(DialogOwner(parent), question.Title, question.Folder, question.Filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(question.DefaultSuffix);
  if (!question.FileName.isEmpty()) dialog.selectFile(question.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

QWidget* DialogOwner(QWidget* parent) { return parent ? parent->window() : nullptr; }

TPrompts::TAnswer TDialogPrompts::Ask(QWidget* parent, const QString& text, bool withCancel) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Information, BoxTitle, text, buttons, DialogOwner(parent));
  box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
  switch (box.exec()) {
  case QMessageBox::Yes: return TAnswer::Yes;
  case QMessageBox::No: return TAnswer::No;
  default: return withCancel ? TAnswer::Cancel : TAnswer::No;
  }
}

void TDialogPrompts::Notice(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, BoxTitle, text, QMessageBox::Ok, DialogOwner(parent));
  box.exec();
}

void TDialogPrompts::Failure(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, BoxTitle, text, QMessageBox::Ok, DialogOwner(parent));
  box.exec();
}

QString TDialogPrompts::OpenFileName(QWidget* parent, const TFileQuestion& question) {
  return AskFileName(parent, question, QFileDialog::AcceptOpen);
}

QString TDialogPrompts::SaveFileName(QWidget* parent, const TFileQuestion& question) {
  return AskFileName(parent, question, QFileDialog::AcceptSave);
}

int TDialogPrompts::Exec(QDialog& dialog) {
  return dialog.exec();
}
