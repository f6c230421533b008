#include "ShellTest.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/TIniFile.h"
#include "shell/TRecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>

#include <algorithm>

namespace {

using TAnswer = TPrompts::TAnswer;

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Documents that load but are modified, as a page edit leaves them.
void Edit(TMDIChild& child, const std::string& surname) {
  child.Doc->PersonalDetails.Surname = surname;
  child.SetModified(true);
}

class MainForm : public ShellTest {};

}  // namespace

TEST_F(MainForm, NewDocumentsAreNumberedByTheWindowsOpen) {
  TMainForm& main = NewMainForm();
  main.FileNew();
  main.FileNew();
  EXPECT_EQ(Sorted(Captions()), (std::vector<std::string>{"NewTaxDocument1", "NewTaxDocument2"}));
  EXPECT_FALSE(main.StartPageVisible());

  for (TMDIChild* child : main.DocumentWindows())
    if (child->Caption() == "NewTaxDocument1") child->close();
  main.FileNew();
  // The number is the count of windows plus one, so it can repeat.
  EXPECT_EQ(Sorted(Captions()), (std::vector<std::string>{"NewTaxDocument2", "NewTaxDocument2"}));
  EXPECT_TRUE(Prompts->Questions.empty());  // nothing was modified
}

TEST_F(MainForm, APathOpensOnceAndLetterCaseMakesAnotherPath) {
  TMainForm& main = NewMainForm();
  const std::string path = WriteDocument("ann.tax", "Jones");
  main.OpenDocument(path);
  main.OpenDocument(path);
  EXPECT_EQ(Captions(), std::vector<std::string>{path});
  EXPECT_EQ(Prompts->Notices, std::vector<QString>{"This file is already open"});

  Prompts->FileNames.push_back(QString::fromStdString(path));
  main.FileOpen();
  EXPECT_EQ(Prompts->Notices.size(), 2u);
  EXPECT_EQ(Prompts->FileQuestions.back().Title, "Open tax document");

  // No file has that name: a new, empty document under it.
  const std::string upper = TempPath("ANN.tax");
  main.OpenDocument(upper);
  EXPECT_EQ(Sorted(Captions()), Sorted({path, upper}));
  EXPECT_EQ(main.ActiveDocumentWindow()->Doc->PersonalDetails.Surname, "");
}

TEST_F(MainForm, CommandsAreEnabledByTheWindowsOpen) {
  TMainForm& main = NewMainForm();
  struct Case {
    QAction* TMainForm::*Action;
    bool NoWindow, Clean, Modified;
  };
  const Case cases[] = {
      {&TMainForm::actFileNew, true, true, true},
      {&TMainForm::actFileOpen, true, true, true},
      {&TMainForm::actFileClose, false, true, true},
      {&TMainForm::actFileSave, false, false, true},
      {&TMainForm::actFileSaveAs, false, true, true},
      {&TMainForm::actExportToAscii, false, true, true},
      {&TMainForm::actPrintSetup, true, true, true},
      {&TMainForm::actFilePrint, true, true, true},  // the first screen is a section page
      {&TMainForm::actPrintForms, false, true, true},
      {&TMainForm::actEditCut, false, false, false},
      {&TMainForm::actEditCopy, false, false, false},
      {&TMainForm::actEditPaste, false, false, false},
      {&TMainForm::actWindowCascade, false, true, true},
      {&TMainForm::actWindowTileHorizontally, false, true, true},
      {&TMainForm::actWindowTileVertically, false, true, true},
      {&TMainForm::actWindowArrangeAll, false, true, true},
      {&TMainForm::actNavigator, false, true, true},
      {&TMainForm::actHelpAbout, true, true, true},
      {&TMainForm::actTaxGuide, true, true, true},
  };
  auto check = [&](bool Case::*column, const char* state) {
    for (const Case& c : cases)
      EXPECT_EQ((main.*c.Action)->isEnabled(), c.*column)
          << state << ": " << (main.*c.Action)->text().toStdString();
  };
  check(&Case::NoWindow, "no window");
  main.FileNew();
  check(&Case::Clean, "a clean document");
  main.ActiveDocumentWindow()->SetModified(true);
  check(&Case::Modified, "a modified document");

  // A data-entry page prints nothing.
  main.ActiveDocumentWindow()->SelectScreen(300);
  main.UpdateCommandStates();
  EXPECT_FALSE(main.actFilePrint->isEnabled());
}

TEST_F(MainForm, CutAndCopyFollowTheFocusedSelection) {
  TMainForm& main = NewMainForm();
  main.FileNew();
  auto* edit = new QLineEdit("Smith", main.ActiveDocumentWindow()->CurrentPage.get());
  edit->show();
  main.activateWindow();
  edit->setFocus();
  ProcessEvents();
  if (QApplication::focusWidget() != edit) GTEST_SKIP() << "this platform gives no focus";
  main.UpdateCommandStates();
  EXPECT_FALSE(main.actEditCopy->isEnabled());
  edit->selectAll();
  main.UpdateCommandStates();
  EXPECT_TRUE(main.actEditCut->isEnabled());
  EXPECT_TRUE(main.actEditCopy->isEnabled());
}

TEST_F(MainForm, AnEditedDocumentIsSavedAndReadBack) {
  TMainForm& main = NewMainForm();
  const std::string path = WriteDocument("ann.tax");
  main.OpenDocument(path);
  TMDIChild* child = main.ActiveDocumentWindow();
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(main.actFileSave->isEnabled());

  child->close();  // clean: no question
  EXPECT_TRUE(Prompts->Questions.empty());
  EXPECT_TRUE(main.StartPageVisible());

  main.OpenDocument(path);
  Edit(*main.ActiveDocumentWindow(), "Jones");
  main.actFileSave->trigger();
  EXPECT_FALSE(main.ActiveDocumentWindow()->Modified);
  EXPECT_FALSE(main.actFileSave->isEnabled());
  main.ActiveDocumentWindow()->close();
  EXPECT_TRUE(Prompts->Questions.empty());

  main.OpenDocument(path);
  EXPECT_EQ(main.ActiveDocumentWindow()->Doc->PersonalDetails.Surname, "Jones");
  EXPECT_EQ(main.ActiveDocumentWindow()->Doc->FileName, path);
}

TEST_F(MainForm, TheCloseQuestionSavesDiscardsOrKeepsTheWindow) {
  struct Case {
    TAnswer Answer;
    bool StaysOpen;
    std::string SurnameOnDisk;
  };
  const Case cases[] = {
      {TAnswer::Yes, false, "Jones"},
      {TAnswer::No, false, ""},
      {TAnswer::Cancel, true, ""},
  };
  for (const Case& c : cases) {
    TMainForm& main = NewMainForm();
    const std::string path = WriteDocument("ann.tax");
    main.OpenDocument(path);
    Edit(*main.ActiveDocumentWindow(), "Jones");
    Prompts->Answers = {c.Answer};
    main.ActiveDocumentWindow()->close();
    EXPECT_EQ(Prompts->Questions, std::vector<QString>{QString::fromStdString(
                                      "Do you want to save the file " + path + "?")});
    EXPECT_EQ(main.DocumentWindows().size(), c.StaysOpen ? 1u : 0u);
    TTaxDocument onDisk;
    std::string refusal;
    ASSERT_TRUE(onDisk.LoadFromFile(path, refusal));
    EXPECT_EQ(onDisk.PersonalDetails.Surname, c.SurnameOnDisk);
  }
}

TEST_F(MainForm, ACancelledOrFailedSaveOnClosingKeepsTheWindowAndItsChanges) {
  TMainForm& main = NewMainForm();
  main.FileNew();
  Edit(*main.ActiveDocumentWindow(), "Jones");
  Prompts->Answers = {TAnswer::Yes};  // save: Save As opens, and is cancelled
  main.ActiveDocumentWindow()->close();
  ASSERT_EQ(main.DocumentWindows().size(), 1u);
  EXPECT_EQ(Prompts->FileQuestions.back().Title, "Save tax document file");
  EXPECT_TRUE(main.ActiveDocumentWindow()->Modified);
  EXPECT_EQ(main.ActiveDocumentWindow()->Caption(), "NewTaxDocument1");

  // A folder that does not exist: the write fails and says why.
  Prompts->Answers = {TAnswer::Yes};
  Prompts->FileNames = {QString::fromStdString(TempPath("missing/ann.tax"))};
  main.ActiveDocumentWindow()->close();
  ASSERT_EQ(main.DocumentWindows().size(), 1u);
  EXPECT_TRUE(main.ActiveDocumentWindow()->Modified);
  EXPECT_EQ(main.ActiveDocumentWindow()->Caption(), "NewTaxDocument1");
  ASSERT_EQ(Prompts->Notices.size(), 1u);
  EXPECT_TRUE(Prompts->Notices[0].startsWith("The document was not saved"));
}

TEST_F(MainForm, SaveAsAsksBeforeOverwritingAndMovesTheCaptionOnlyAfterWriting) {
  TMainForm& main = NewMainForm();
  const std::string existing = WriteDocument("old.tax", "Old");
  main.FileNew();
  TMDIChild* child = main.ActiveDocumentWindow();
  Edit(*child, "New");

  Prompts->FileNames = {QString::fromStdString(existing)};
  Prompts->Answers = {TAnswer::No};
  EXPECT_FALSE(child->SaveDocumentAs());
  EXPECT_EQ(Prompts->Questions, std::vector<QString>{"File exists.  Do you want to overwrite it?"});
  EXPECT_EQ(child->Caption(), "NewTaxDocument1");
  TTaxDocument onDisk;
  std::string refusal;
  ASSERT_TRUE(onDisk.LoadFromFile(existing, refusal));
  EXPECT_EQ(onDisk.PersonalDetails.Surname, "Old");

  Prompts->FileNames = {QString::fromStdString(existing)};
  Prompts->Answers = {TAnswer::Yes};
  EXPECT_TRUE(child->SaveDocumentAs());
  EXPECT_EQ(child->Caption(), existing);
  EXPECT_FALSE(child->Modified);
  EXPECT_EQ(main.LastFolder, Temp.path().toStdString());
  ASSERT_TRUE(onDisk.LoadFromFile(existing, refusal));
  EXPECT_EQ(onDisk.PersonalDetails.Surname, "New");
}

TEST_F(MainForm, ARefusedOrBrokenFileClosesItsWindowAndLeavesNoTrace) {
  struct Case {
    std::string Bytes;
    QString Message;
  };
  const Case cases[] = {
      {"[tax document]\r\n7.0\r\n", "This file is not a valid Fiscora 2001 or 2000 file"},
      {"[Tax Document]\r\n5.0\r\n",
       "Cannot read - this file was created with version 5.0 of Fiscora"},
      {"[Tax Document]\r\nseven\r\n", "Fiscora 2001 could not read this document."},
  };
  for (const Case& c : cases) {
    TMainForm& main = NewMainForm();
    const std::string path = TempPath("broken.tax");
    WriteFileAtomically(path, c.Bytes);
    main.OpenDocument(path);
    EXPECT_TRUE(main.DocumentWindows().empty()) << c.Bytes;
    EXPECT_TRUE(main.StartPageVisible());
    ASSERT_EQ(Prompts->Notices.size(), 1u);
    EXPECT_TRUE(Prompts->Notices[0].startsWith(c.Message)) << Prompts->Notices[0].toStdString();
    EXPECT_TRUE(main.RecentFiles.Items().empty());
    EXPECT_EQ(ReadFileBytes(path), c.Bytes);
  }
  CloseMainForm();
  EXPECT_EQ(TIniFile(TempPath("config/FR2001.INI")).ReadInteger(RecentFilesSection, "Count", -1),
            0);
}

TEST_F(MainForm, TheRecentlyUsedListOutlivesTheRun) {
  TMainForm& first = NewMainForm();
  const std::vector<std::string> paths = {WriteDocument("a.tax"), WriteDocument("b.tax"),
                                          WriteDocument("c.tax"), WriteDocument("d.tax"),
                                          WriteDocument("e.tax")};
  for (const std::string& path : paths) {
    first.OpenDocument(path);
    first.ActiveDocumentWindow()->close();
  }
  first.OpenDocument(paths[2]);  // c again: to the top, not twice
  first.ActiveDocumentWindow()->close();
  first.FileNew();  // never saved: not listed
  first.ActiveDocumentWindow()->close();

  TMainForm& second = NewMainForm();
  EXPECT_EQ(second.RecentFiles.Items(),
            (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
  auto* newest = second.findChild<QAction*>("mruItem0");
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->text(), "&1 " + QString::fromStdString(paths[2]));
  newest->trigger();
  EXPECT_EQ(Captions(), std::vector<std::string>{paths[2]});
}

TEST_F(MainForm, TheExportStoresThePageAndAsksBeforeOverwriting) {
  TMainForm& main = NewMainForm();
  // A page that holds a typed surname until it is stored.
  class TfSurnamePage : public TfEntryForm {
  public:
    using TfEntryForm::TfEntryForm;
    void SavePage() override { Doc.PersonalDetails.Surname = "Typed"; }
  };
  main.PageFactory.SetMaker(100, [](TTaxDocument& doc, TPageHost& host, QWidget* parent) {
    return std::make_unique<TfSurnamePage>(doc, host, parent);
  });
  main.FileNew();
  const std::string path = TempPath("export.txt");
  WriteFileAtomically(path, "kept");

  Prompts->FileNames = {QString::fromStdString(path)};
  Prompts->Answers = {TAnswer::No};
  main.actExportToAscii->trigger();
  EXPECT_EQ(ReadFileBytes(path), "kept");

  Prompts->FileNames = {QString::fromStdString(path)};
  Prompts->Answers = {TAnswer::Yes};
  main.actExportToAscii->trigger();
  EXPECT_NE(ReadFileBytes(path).find("Typed"), std::string::npos);
}
