// What the window tests share: the Qt application, a temporary folder,
// prompts that answer from a script, and a main window over the shipped data.
#pragma once

#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "tests/platform/qt/ScriptedPrompts.h"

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
