// What the window tests share: the Qt application, a temporary folder,
// prompts that answer from a script, and a main window over the shipped data.
#pragma once

#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "platform/qt/TPrompts.h"

#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One QApplication for the whole test program, on the offscreen platform.
void EnsureApplication();
void ProcessEvents();

// Answers questions from queues; an empty queue answers Cancel, or "" for a
// file name. Everything asked is kept for the test to look at.
class TScriptedPrompts : public TPrompts {
public:
  TAnswer Ask(QWidget*, const QString& text, bool withCancel) override;
  void Notice(QWidget*, const QString& text) override { Notices.push_back(text); }
  void Failure(QWidget*, const QString& text) override { Failures.push_back(text); }
  QString OpenFileName(QWidget*, const TFileQuestion& question) override;
  QString SaveFileName(QWidget*, const TFileQuestion& question) override;
  int Exec(QDialog& dialog) override;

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
  QString NextFileName(const TFileQuestion& question);
};

class ShellTest : public ::testing::Test {
protected:
  ShellTest();
  ~ShellTest() override;

  // A new main window over the shipped data; the previous one is destroyed,
  // which writes its recently-used list.
  TMainForm& NewMainForm();
  void CloseMainForm();

  std::string TempPath(const std::string& name) const;
  // A document file that loads: a new document with the surname given.
  std::string WriteDocument(const std::string& name, const std::string& surname = "");
  std::vector<std::string> Captions() const;

  QTemporaryDir Temp;
  std::unique_ptr<TMainForm> Main;
  TScriptedPrompts* Prompts = nullptr;
};
