// A window's questions answered from queues; an empty queue answers Cancel,
// or "" for a file name. Everything asked is kept for the test to look at.
#pragma once

#include "platform/qt/TPrompts.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

class TScriptedPrompts : public TPrompts {
public:
  TAnswer Ask(QWidget*, const QString& text, bool) override {
    Questions.push_back(text);
    if (Answers.empty()) return TAnswer::Cancel;
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  void Notice(QWidget*, const QString& text) override { Notices.push_back(text); }
  void Failure(QWidget*, const QString& text) override { Failures.push_back(text); }
  QString OpenFileName(QWidget*, const TFileQuestion& question) override {
    return NextFileName(question);
  }
  QString SaveFileName(QWidget*, const TFileQuestion& question) override {
    return NextFileName(question);
  }
  int Exec(QDialog& dialog) override {
    Dialogs.push_back(dialog.objectName());
    return OnExec ? OnExec(dialog) : QDialog::Rejected;
  }

  // Plays the user's part in a dialog and gives its result; without it every
  // dialog is cancelled.
  std::function<int(QDialog&)> OnExec;

  std::deque<TAnswer> Answers;
  std::deque<QString> FileNames;
  std::vector<QString> Questions;
  std::vector<QString> Notices;
  std::vector<QString> Failures;
  std::vector<TFileQuestion> FileQuestions;
  std::vector<QString> Dialogs;  // object names of the dialogs shown

private:
  QString NextFileName(const TFileQuestion& question) {
    FileQuestions.push_back(question);
    if (FileNames.empty()) return {};
    const QString name = FileNames.front();
    FileNames.pop_front();
    return name;
  }
};
