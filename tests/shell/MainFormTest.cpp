/*
 * These tests run the main window's commands and check what the user would see and what reaches
 * the disk. A test queues its replies in Prompts, as Answers for questions and FileNames for file
 * dialogs, before it triggers the command that asks, then reads back the recorded Questions,
 * FileQuestions, Notices and Failures. A file dialog with no name queued counts as cancelled.
 * Tests with a table of cases over files make a new main form for each row. Results on disk are
 * read back through a separate TTaxDocument or as raw bytes, so that they do not depend on what
 * the window holds in memory.
 */
#include "ShellTest.h"

#include "filing/core/FiledDocument.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TIniFile.h"
#include "shell/THelpViewer.h"
#include "shell/TRecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <cctype>

namespace {

using TAnswer = TPrompts::TAnswer;

// Takes its argument by value, so the caller's list keeps its order. Comparing sorted lists leaves
// the order of the windows out of the test.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Documents that load but are modified, as a page edit leaves them.
void Edit(TMDIChild& child, const std::string& surname) {
  child.Doc->PersonalDetails.Surname = surname;
  // The assignment above goes straight to the document's field, so the flag is set by hand.
  // Enabling Save and asking on close both depend on it.
  child.SetModified(true);
}

class MainForm : public ShellTest {};

// An environment variable set for a test's life and then put back.
class TEnvironmentScope {
public:
  // The initialisers run before the body, so the old value is read before it is replaced. Had is
  // kept apart because qgetenv returns an empty array both for a variable that is unset and for
  // one set to nothing.
  TEnvironmentScope(const char* name, const QString& value)
      : Name(name), Had(qEnvironmentVariableIsSet(name)), Old(qgetenv(name)) {
    qputenv(name, value.toLocal8Bit());
  }
  // A variable that was not there before is removed, not left behind as an empty one.
  ~TEnvironmentScope() {
    if (Had)
      qputenv(Name, Old);
    else
      qunsetenv(Name);
  }
  // A copy would put the old value back a second time, at the end of its own life.
  TEnvironmentScope(const TEnvironmentScope&) = delete;
  TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;

private:
  // The pointer is kept, not the text, so the name must outlive the scope; a string literal does.
  const char* Name;
  bool Had;
  QByteArray Old;
};

}  // namespace

// The first window comes up without what only later commands need; each is
// made once, at its first use.
TEST_F(MainForm, TheFirstWindowLeavesHelpLayoutsAndPrintSelectionToFirstUse) {
  TMainForm& main = NewMainForm();
  ProcessEvents();
  // These checks have to come before anything reaches through the members, since reaching through
  // one is what makes its object.
  EXPECT_FALSE(main.Help.Used());
  EXPECT_FALSE(main.FormLayouts.Used());
  EXPECT_FALSE(main.DlgPrintSelection.Used());
  main.ShowHelpContents();
  // The address is kept so that the second help command can be shown to reuse the same viewer.
  THelpViewer* help = &*main.Help;
  main.ShowHelpContext(TaxGuideContext);
  EXPECT_EQ(&*main.Help, help);
  EXPECT_TRUE(help->isVisible());
}

TEST_F(MainForm, NewDocumentsAreNumberedByTheWindowsOpen) {
  TMainForm& main = NewMainForm();
  main.FileNew();
  main.FileNew();
  EXPECT_EQ(Sorted(Captions()), (std::vector<std::string>{"NewTaxDocument1", "NewTaxDocument2"}));
  EXPECT_FALSE(main.StartPageVisible());

  // The window is picked by its caption, so the test does not rely on the order of the list.
  for (TMDIChild* child : main.DocumentWindows())
    if (child->Caption() == "NewTaxDocument1") child->close();
  // One window is left, so the next number is 1 + 1 = 2, which the remaining window already
  // carries.
  main.FileNew();
  // The number is the count of windows plus one, so it can repeat.
  EXPECT_EQ(Sorted(Captions()), (std::vector<std::string>{"NewTaxDocument2", "NewTaxDocument2"}));
  EXPECT_TRUE(Prompts->Questions.empty());  // nothing was modified
}

TEST_F(MainForm, APathOpensOnceAndLetterCaseMakesAnotherPath) {
  TMainForm& main = NewMainForm();
  const std::string path = WriteDocument("ann.tax", "Jones");
  main.OpenDocument(path);
  // The second call adds no window; it gives the notice checked below.
  main.OpenDocument(path);
  EXPECT_EQ(Captions(), std::vector<std::string>{path});
  EXPECT_EQ(Prompts->Notices, std::vector<QString>{"This file is already open"});

  // The same path chosen in the dialog meets the same check as one passed in directly, so a second
  // notice is expected.
  Prompts->FileNames.push_back(QString::fromStdString(path));
  main.FileOpen();
  EXPECT_EQ(Prompts->Notices.size(), 2u);
  EXPECT_EQ(Prompts->FileQuestions.back().Title, "Open tax document");

  // No file has that name: a new, empty document under it.
  const std::string upper = TempPath("ANN.tax");
  main.OpenDocument(upper);
  EXPECT_EQ(Sorted(Captions()), Sorted({path, upper}));
  // An empty surname shows that the contents of ann.tax, with its "Jones", were not loaded under
  // the other spelling.
  EXPECT_EQ(main.ActiveDocumentWindow()->Doc->PersonalDetails.Surname, "");
}

TEST_F(MainForm, CommandsAreEnabledByTheWindowsOpen) {
  TMainForm& main = NewMainForm();
  // Each row names an action by pointer to member and gives its expected state in three
  // situations, so one table serves all three checks.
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
  // The column is a pointer to member too: check(&Case::Clean, ...) compares every action with its
  // Clean value. The message adds the state and the action's text, as the failing line alone would
  // not tell which row broke.
  auto check = [&](bool Case::*column, const char* state) {
    for (const Case& c : cases)
      EXPECT_EQ((main.*c.Action)->isEnabled(), c.*column)
          << state << ": " << (main.*c.Action)->text().toStdString();
  };
  // The three checks follow one another on the same form, from no window to a clean and then a
  // modified document. None of them calls UpdateCommandStates first, so FileNew and SetModified
  // must leave the states up to date.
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

namespace {

// A picture drawn only in greys reads as a disabled command.
bool InColour(const QIcon& icon) {
  // The icon is drawn at 24 by 24 and searched pixel by pixel; one coloured pixel is enough.
  const QImage image = icon.pixmap(24, 24).toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // The alpha test passes over transparent and faint edge pixels. A pure grey has saturation
      // 0; of 255, the colour (200, 150, 150) has about 64 and passes, while (200, 160, 160) has
      // 51 and does not.
      if (pixel.alpha() > 128 && pixel.hsvSaturation() > 60) return true;
    }
  return false;
}

}  // namespace

TEST_F(MainForm, EveryToolbarCommandHasAPictureInColourAndTheWindowsAnIcon) {
  TMainForm& main = NewMainForm();
  int buttons = 0;
  // The buttons are found by object name, so a toolbar button whose name does not begin with "vr"
  // is not covered.
  for (const QToolButton* button : main.findChildren<QToolButton*>(QRegularExpression("^vr"))) {
    ++buttons;
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    EXPECT_TRUE(InColour(button->icon())) << button->objectName().toStdString();
  }
  // Without this the test would pass if no button matched the pattern, as the loop would check
  // nothing.
  EXPECT_GT(buttons, 0);
  EXPECT_FALSE(main.windowIcon().isNull());
  EXPECT_FALSE(main.Help->windowIcon().isNull());
}

TEST_F(MainForm, CutAndCopyFollowTheFocusedSelection) {
  TMainForm& main = NewMainForm();
  main.FileNew();
  // The page is the parent and so owns the edit; the test must not delete it.
  auto* edit = new QLineEdit("Smith", main.ActiveDocumentWindow()->CurrentPage.get());
  edit->show();
  main.activateWindow();
  edit->setFocus();
  ProcessEvents();
  // Cut and Copy follow the widget that has the focus, so without focus the checks below would say
  // nothing about them.
  if (QApplication::focusWidget() != edit) GTEST_SKIP() << "this platform gives no focus";
  main.UpdateCommandStates();
  // The edit holds text but no selection yet, and that is not enough for Copy.
  EXPECT_FALSE(main.actEditCopy->isEnabled());
  edit->selectAll();
  // The selection has changed, so the states are worked out again before they are read.
  main.UpdateCommandStates();
  EXPECT_TRUE(main.actEditCut->isEnabled());
  EXPECT_TRUE(main.actEditCopy->isEnabled());
}

TEST_F(MainForm, AnEditedDocumentIsSavedAndReadBack) {
  TMainForm& main = NewMainForm();
  const std::string path = WriteDocument("ann.tax");
  main.OpenDocument(path);
  TMDIChild* child = main.ActiveDocumentWindow();
  // Stops the test here, as the lines below use the pointer.
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(main.actFileSave->isEnabled());

  child->close();  // clean: no question
  EXPECT_TRUE(Prompts->Questions.empty());
  EXPECT_TRUE(main.StartPageVisible());

  main.OpenDocument(path);
  Edit(*main.ActiveDocumentWindow(), "Jones");
  // A disabled action ignores trigger(), so this also needs the edit to have enabled Save.
  main.actFileSave->trigger();
  EXPECT_FALSE(main.ActiveDocumentWindow()->Modified);
  EXPECT_FALSE(main.actFileSave->isEnabled());
  main.ActiveDocumentWindow()->close();
  EXPECT_TRUE(Prompts->Questions.empty());

  // The window was closed, so the surname now comes from the file and shows that the save reached
  // the disk.
  main.OpenDocument(path);
  EXPECT_EQ(main.ActiveDocumentWindow()->Doc->PersonalDetails.Surname, "Jones");
  EXPECT_EQ(main.ActiveDocumentWindow()->Doc->FileName, path);
}

// The filing program writes the gateway's identifier into the file while the
// document stays open here. Save keeps it; any other change on disk is
// written over only when the user says so, asked naming the file.
TEST_F(MainForm, ASaveKeepsWhatTheFilingProgramWroteAndAsksBeforeOverwritingOtherChanges) {
  constexpr const char* Filed = "C0FFEE0123456789";
  // An empty SurnameWrittenElsewhere means that only the identifier changes on disk, and empty
  // Answers means that no question is expected.
  struct Case {
    const char* What;
    std::string SurnameWrittenElsewhere;
    std::deque<TAnswer> Answers;
    std::string SurnameOnDisk;
  };
  const Case cases[] = {
      {"only the identifier changed", "", {}, "Jones"},
      {"the surname changed too, written over", "Brown", {TAnswer::Yes}, "Jones"},
      {"the surname changed too, kept", "Brown", {TAnswer::No}, "Brown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TMainForm& main = NewMainForm();
    const std::string path = WriteDocument("ann.tax");
    main.OpenDocument(path);
    TMDIChild& child = *main.ActiveDocumentWindow();
    TFiledDocument filing;
    std::string refusal, failure;
    // The file is loaded and written through a separate object, so the open window is not told of
    // the change.
    ASSERT_TRUE(filing.Load(path, refusal)) << refusal;
    ASSERT_TRUE(filing.StoreCorrelationID(Filed, failure)) << failure;
    if (!c.SurnameWrittenElsewhere.empty()) {
      TTaxDocument elsewhere;
      // Loaded after the identifier was stored, so that saving this copy keeps it. Loaded earlier,
      // it would write the file back without the identifier and the check on CorrelationID below
      // would fail.
      ASSERT_TRUE(elsewhere.LoadFromFile(path, refusal)) << refusal;
      elsewhere.PersonalDetails.Surname = c.SurnameWrittenElsewhere;
      elsewhere.SaveToFile(path);
    }

    Edit(child, "Jones");
    Prompts->Answers = c.Answers;
    main.actFileSave->trigger();
    // At most one question is expected: none in the first row, one in each of the others.
    std::vector<QString> asked;
    if (!c.Answers.empty())
      asked.push_back(QString::fromStdString(
          "The file " + path +
          " was changed on disk by another program since it was opened or last saved here. Do "
          "you want to write over those changes?"));
    EXPECT_EQ(Prompts->Questions, asked);
    TTaxDocument onDisk;
    ASSERT_TRUE(onDisk.LoadFromFile(path, refusal)) << refusal;
    EXPECT_EQ(onDisk.PersonalDetails.Surname, c.SurnameOnDisk);
    // The identifier must survive in every row, whether or not the window's own surname was
    // written.
    EXPECT_EQ(onDisk.CorrelationID, Filed);
    // True only in the third row, where "Brown" stays on disk. The refused save must then leave
    // the document modified, so that the edit is not taken for saved.
    const bool keptElsewhere = c.SurnameOnDisk != "Jones";
    EXPECT_EQ(child.Modified, keptElsewhere);

    // What this window wrote is what it knows: the next save asks only while
    // the other change is still on disk.
    Edit(child, "Jones");
    main.actFileSave->trigger();
    // After the second save the total is 0 in the first row, 1 in the second and 2 in the third,
    // where "Brown" is still on disk and the question comes again.
    EXPECT_EQ(Prompts->Questions.size(), asked.size() + (keptElsewhere ? 1 : 0));
  }
}

// The file starts with no surname and the edit sets "Jones", so the surname on disk tells whether
// closing saved. No and Cancel leave the same file and differ only in whether the window stays.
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
  // The window must still be there before the lines below use it; closing it in spite of the
  // cancelled save would lose the edit.
  ASSERT_EQ(main.DocumentWindows().size(), 1u);
  EXPECT_EQ(Prompts->FileQuestions.back().Title, "Save tax document file");
  EXPECT_TRUE(main.ActiveDocumentWindow()->Modified);
  EXPECT_EQ(main.ActiveDocumentWindow()->Caption(), "NewTaxDocument1");

  // A folder that does not exist: the write fails and says why.
  Prompts->Answers = {TAnswer::Yes};
  // The one answer queued goes to the close question. The file does not exist, so no question
  // about overwriting is expected.
  Prompts->FileNames = {QString::fromStdString(TempPath("missing/ann.tax"))};
  main.ActiveDocumentWindow()->close();
  ASSERT_EQ(main.DocumentWindows().size(), 1u);
  EXPECT_TRUE(main.ActiveDocumentWindow()->Modified);
  EXPECT_EQ(main.ActiveDocumentWindow()->Caption(), "NewTaxDocument1");
  ASSERT_EQ(Prompts->Failures.size(), 1u);
  // Only the start is compared; what follows the line break is left open.
  EXPECT_TRUE(Prompts->Failures[0].startsWith("The folder " + Temp.path() +
                                              "/missing does not exist. The document was not "
                                              "saved.\n"));
}

TEST_F(MainForm, SaveAsAsksBeforeOverwritingAndMovesTheCaptionOnlyAfterWriting) {
  TMainForm& main = NewMainForm();
  const std::string existing = WriteDocument("old.tax", "Old");
  main.FileNew();
  TMDIChild* child = main.ActiveDocumentWindow();
  Edit(*child, "New");

  // The first try names an existing file and refuses to overwrite it. The caption and the file
  // must both stay as they were.
  Prompts->FileNames = {QString::fromStdString(existing)};
  Prompts->Answers = {TAnswer::No};
  EXPECT_FALSE(child->SaveDocumentAs());
  // A new document is offered under no name, in the documents folder.
  EXPECT_EQ(Prompts->FileQuestions.back().FileName, "");
  EXPECT_EQ(Prompts->FileQuestions.back().Folder, main.DocumentFolder());
  EXPECT_EQ(Prompts->FileQuestions.back().Filter, "Tax documents (*.tax)");
  EXPECT_EQ(Prompts->Questions, std::vector<QString>{"File exists.  Do you want to overwrite it?"});
  EXPECT_EQ(child->Caption(), "NewTaxDocument1");
  TTaxDocument onDisk;
  std::string refusal;
  ASSERT_TRUE(onDisk.LoadFromFile(existing, refusal));
  EXPECT_EQ(onDisk.PersonalDetails.Surname, "Old");

  // The name and the answer are queued again, as the first try used them up.
  Prompts->FileNames = {QString::fromStdString(existing)};
  Prompts->Answers = {TAnswer::Yes};
  EXPECT_TRUE(child->SaveDocumentAs());
  EXPECT_EQ(child->Caption(), existing);
  EXPECT_FALSE(child->Modified);
  // A successful save also moves LastFolder to the folder of the file written.
  EXPECT_EQ(main.LastFolder, Temp.path().toStdString());
  ASSERT_TRUE(onDisk.LoadFromFile(existing, refusal));
  EXPECT_EQ(onDisk.PersonalDetails.Surname, "New");

  // A saved document is offered under its own name, in its own folder.
  EXPECT_FALSE(child->SaveDocumentAs());
  EXPECT_EQ(Prompts->FileQuestions.back().FileName, "old.tax");
  EXPECT_EQ(Prompts->FileQuestions.back().Folder, Temp.path());
}

// A folder that is not there would be taken for the file name: the dialog
// opens in the documents folder only when there is one, else in the home
// folder, and always with an empty name.
TEST_F(MainForm, SaveAsOpensInTheDocumentsFolderOrElseTheHomeFolder) {
  const QString home = Temp.path() + "/home";
  ASSERT_TRUE(QDir().mkpath(home));
  // The home folder is set before the form is made, so that the user's real folders play no part
  // in the test.
  const TEnvironmentScope homeScope("HOME", home);
  // On Linux, Qt reads the user's choice of documents folder from the configuration folder.
  // Pointing that into the temporary home keeps such a setting from changing the result.
  const TEnvironmentScope configScope("XDG_CONFIG_HOME", home + "/.config");
  TMainForm& main = NewMainForm();
  main.FileNew();
  TMDIChild* child = main.ActiveDocumentWindow();

  EXPECT_FALSE(child->SaveDocumentAs());
  EXPECT_EQ(Prompts->FileQuestions.back().Folder, home);
  EXPECT_EQ(Prompts->FileQuestions.back().FileName, "");

  // The same window is asked again, which shows that the folder is looked up each time the dialog
  // opens and not kept from the first time.
  ASSERT_TRUE(QDir(home).mkdir("Documents"));
  EXPECT_FALSE(child->SaveDocumentAs());
  EXPECT_EQ(Prompts->FileQuestions.back().Folder, home + "/Documents");
  EXPECT_EQ(Prompts->FileQuestions.back().FileName, "");

  main.LastFolder = TempPath("gone");  // the last folder used, since removed
  EXPECT_FALSE(child->SaveDocumentAs());
  EXPECT_EQ(Prompts->FileQuestions.back().Folder, home + "/Documents");
  // A last folder that exists goes before the documents folder, and the Open dialog follows it
  // too.
  main.LastFolder = Temp.path().toStdString();
  main.FileOpen();
  EXPECT_EQ(Prompts->FileQuestions.back().Folder, Temp.path());
}

namespace {

// What the reader says of a file, as the user is told it: the file's name,
// the line where the reader stopped, and its own words on a second line.
std::string ExpectedFailure(const std::string& bytes) {
  TTaxDocument doc;
  std::string refusal;
  try {
    // The reader fails in two ways: it returns false with a refusal in words, or it throws
    // TInOutError with a line number. Each gives a different first line of the message.
    if (!doc.Load(std::string_view(bytes), refusal, "broken.tax"))
      return "The file broken.tax could not be opened.\n" + refusal;
  } catch (const TInOutError& e) {
    // Lines count from 1, so a 0 would mean that the position was lost.
    EXPECT_GT(e.LineNo, 0) << bytes;
    std::string detail = e.What;
    // The detail stands on a line of its own and so begins with a capital. The cast matters
    // because toupper is undefined for a negative char.
    detail[0] = char(std::toupper(static_cast<unsigned char>(detail[0])));
    return "The file broken.tax could not be opened: it ends early or is damaged at line " +
           std::to_string(e.LineNo) + ".\n" + detail;
  }
  // Bytes that load without complaint do not belong in the list of cases, so the test fails here
  // instead of comparing with an empty message.
  ADD_FAILURE() << "the reader took " << bytes;
  return "";
}

}  // namespace

TEST_F(MainForm, ARefusedOrBrokenFileIsNamedClosesItsWindowAndLeavesNoTrace) {
  TTaxDocument whole;
  whole.PersonalDetails.Surname = "Jones";
  const std::string saved = whole.SaveToBytes();
  // Cuts the saved bytes just before the surname, so the file ends where that value should stand.
  const std::string truncated = saved.substr(0, saved.find("Jones"));
  const std::string cases[] = {
      "[tax document]\r\n7.0\r\n",   // not a document at all
      "[Tax Document]\r\n5.0\r\n",   // too old
      "[Tax Document]\r\nseven\r\n",  // a bad value
      truncated,                       // ends early
  };
  for (const std::string& bytes : cases) {
    TMainForm& main = NewMainForm();
    const std::string path = TempPath("broken.tax");
    WriteFileAtomically(path, bytes);
    main.OpenDocument(path);
    EXPECT_TRUE(main.DocumentWindows().empty()) << bytes;
    EXPECT_TRUE(main.StartPageVisible());
    // One failure in every round: the file is reported once, and the record must start empty with
    // each new form.
    ASSERT_EQ(Prompts->Failures.size(), 1u);
    EXPECT_EQ(Prompts->Failures[0].toStdString(), ExpectedFailure(bytes));
    EXPECT_TRUE(main.RecentFiles.Items().empty());
    // A file that could not be read must not be altered by the attempt.
    EXPECT_EQ(ReadFileBytes(path), bytes);
  }
  // The record is that of the last case, the truncated file. ExpectedFailure builds its text in
  // the same shape, so this checks separately that a real line number, not 0, reaches the user.
  EXPECT_NE(Prompts->Failures[0].indexOf(QRegularExpression("at line [1-9][0-9]*\\.\n")), -1);
  // The run is ended before the settings file is read, so that what closing writes is checked too.
  CloseMainForm();
  TRecentFiles recent;
  recent.Load(TIniFile(TempPath("config/FR2001.INI")));
  EXPECT_TRUE(recent.Items().empty());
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
  // Opening a, b, c, d, e and then c again gives c, e, d, b: c moves to the top and a drops off,
  // as the list holds four.
  EXPECT_EQ(second.RecentFiles.Items(),
            (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
  auto* newest = second.findChild<QAction*>("mruItem0");
  ASSERT_NE(newest, nullptr);
  // The first entry takes the number 1 as its shortcut key and shows the path after it.
  EXPECT_EQ(newest->text(), "&1 " + QString::fromStdString(paths[2]));
  newest->trigger();
  EXPECT_EQ(Captions(), std::vector<std::string>{paths[2]});

  // Reopening the newest changes nothing, so the end of the run writes nothing.
  const std::string ini = TempPath("config/FR2001.INI");
  // The settings file is replaced by a marker that any later write would destroy.
  WriteFileAtomically(ini, "; left alone\r\n");
  CloseMainForm();
  EXPECT_EQ(ReadFileBytes(ini), "; left alone\r\n");
}

TEST_F(MainForm, TheExportStoresThePageAndAsksBeforeOverwriting) {
  TMainForm& main = NewMainForm();
  // A page that holds a typed surname until it is stored.
  class TfSurnamePage : public TfEntryForm {
  public:
    using TfEntryForm::TfEntryForm;
    // Nothing else in the test puts "Typed" into the document, so finding it in the export shows
    // that the page was stored first.
    void SavePage() override { Doc.PersonalDetails.Surname = "Typed"; }
  };
  // Set before FileNew, because the page of the new window is made there.
  main.PageFactory.SetMaker(100, [](TTaxDocument& doc, TPageHost& host, QWidget* parent) {
    return std::make_unique<TfSurnamePage>(doc, host, parent);
  });
  main.FileNew();
  const std::string path = TempPath("export.txt");
  // The file must exist beforehand, or there would be nothing to overwrite and no question to
  // answer.
  WriteFileAtomically(path, "kept");

  Prompts->FileNames = {QString::fromStdString(path)};
  Prompts->Answers = {TAnswer::No};
  main.actExportToAscii->trigger();
  // The old bytes show that No stops the export before anything is written.
  EXPECT_EQ(ReadFileBytes(path), "kept");

  Prompts->FileNames = {QString::fromStdString(path)};
  Prompts->Answers = {TAnswer::Yes};
  main.actExportToAscii->trigger();
  EXPECT_NE(ReadFileBytes(path).find("Typed"), std::string::npos);
  EXPECT_EQ(main.statusBar()->currentMessage(),
            "The export was written to " + QString::fromStdString(path));
}

// The export is read in text editors: a pound sign and an accented name
// arrive as UTF-8, while the document file keeps Windows-1252.
TEST_F(MainForm, TheExportIsWrittenAsUtf8) {
  TMainForm& main = NewMainForm();
  main.FileNew();
  TMDIChild& child = *main.ActiveDocumentWindow();
  // The literal is split because a hex escape takes every hex digit after it: in one piece, the
  // "a" would be read as part of \xED.
  child.Doc->PersonalDetails.Surname = "Mar\xED" "a \xA3";
  const std::string path = TempPath("export.txt");
  Prompts->FileNames = {QString::fromStdString(path)};
  main.actExportToAscii->trigger();
  const std::string text = ReadFileBytes(path);
  // The single bytes ED and A3 become the pairs C3 AD and C2 A3.
  EXPECT_NE(text.find("Mar\xC3\xAD" "a \xC2\xA3"), std::string::npos);
  EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text);  // nothing else was changed on the way
  // The export must convert a copy of the text: the document still saves the single bytes.
  EXPECT_NE(child.Doc->SaveToBytes().find("Mar\xED" "a \xA3"), std::string::npos);
}
