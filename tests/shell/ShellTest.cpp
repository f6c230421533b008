#include "ShellTest.h"
#include "SourcePaths.h"

#include "../platform/qt/QtApplication.h"

#include "model/TTaxDocument.h"
#include "platform/qt/TPrintSession.h"

#include <QApplication>
#include <QDir>

void EnsureApplication() { EnsureQtApplication(); }

void ProcessEvents() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

ShellTest::ShellTest() {
  EnsureApplication();
  QDir(Temp.path()).mkpath("config");
}

ShellTest::~ShellTest() {
  CloseMainForm();
}

TMainForm& ShellTest::NewMainForm() {
  CloseMainForm();
  Main = std::make_unique<TMainForm>(
      TShellFolders{SourcePath("data/"), TempPath("config/"), TempPath("cache/")});
  auto prompts = std::make_unique<TScriptedPrompts>();
  Prompts = prompts.get();
  Main->Prompts = std::move(prompts);
  Main->PrintSession = std::make_unique<TPrintSession>(TPrintSession::TTarget::Recording);
  Main->resize(1200, 900);
  Main->show();
  return *Main;
}

// Documents are closed as File, Exit would, answering any question with No.
void ShellTest::CloseMainForm() {
  if (!Main) return;
  Prompts->Answers.assign(16, TPrompts::TAnswer::No);
  Main->close();
  ProcessEvents();
  Main.reset();
  Prompts = nullptr;
  ProcessEvents();
}

std::string ShellTest::TempPath(const std::string& name) const {
  return Temp.path().toStdString() + "/" + name;
}

std::string ShellTest::WriteDocument(const std::string& name, const std::string& surname) {
  TTaxDocument doc;
  doc.PersonalDetails.Surname = surname;
  const std::string path = TempPath(name);
  doc.SaveToFile(path);
  return path;
}

std::vector<std::string> ShellTest::Captions() const {
  std::vector<std::string> captions;
  for (const TMDIChild* child : Main->DocumentWindows()) captions.push_back(child->Caption());
  return captions;
}
