// The messages pages, the tax summary and the tax-credit report as the user
// meets them: the pages they show, their keys and links, printing, and where
// their working files go.
#include "PageHostDouble.h"

#include "engine/TFiscora.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/THtmlView.h"
#include "results/review/ReviewMessages.h"
#include "results/review/ReviewMessagesPages.h"
#include "results/summary/TfTaxReviewWFTCDPTC.h"
#include "results/summary/TfTaxSumm.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"
#include "shell/SectionLinks.h"

#include <QPrintDialog>
#include <QTest>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A page test with the program's engine on the shipped constants, attached
// to the test's document.
class ReportPage : public PageTest {
protected:
  // Members are built before this body runs, so Today, though declared last, has already fixed the
  // date at 31 May 2001 when the engine is created and attached. The engine has to exist before it
  // is attached to Doc.
  ReportPage() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    Doc.PersonalDetails.DateOfBirth = "14/03/1968";
    AttachCalcEngine(&Doc, nullptr);
  }
  // This body runs before the base class is torn down, so the engine goes while the document it is
  // attached to still exists.
  ~ReportPage() override { DestroyCalcEngine(); }

  // Working files are stored as UTF-8. They are converted back to code page 1252 here so that a
  // test can look for a pound sign as the single byte \xA3.
  std::string Working(const std::string& name) const {
    return Cp1252FromFile(Host.CacheFolder() + name);
  }
  static std::string Cp1252FromFile(const std::string& path) {
    return Utf8ToCp1252(ReadFileBytes(path));
  }
  // Answers the print dialog with the range, or cancels it.
  void AnswerPrintDialog(int from, int to, bool accept = true) {
    // The lambda runs later, when the page opens its dialog, so it copies from, to and accept
    // instead of referring to them. A dialog of another kind makes the reference cast throw. A
    // from of 0 stands for all pages, and the range is set even when the answer is a cancel.
    Host.Scripted.OnExec = [=](QDialog& dialog) {
      auto& print = dynamic_cast<QPrintDialog&>(dialog);
      print.printer()->setPrintRange(from > 0 ? QPrinter::PageRange : QPrinter::AllPages);
      if (from > 0) print.printer()->setFromTo(from, to);
      return accept ? QDialog::Accepted : QDialog::Rejected;
    };
  }
  static QString Title(const TfHtmlReport& page) { return page.FrameViewer1->documentTitle(); }

  TFixedToday Today{{2001, 5, 31}};
};

// Titles come back in the order the documents were recorded, so comparing the whole list checks
// the print order too.
std::vector<QString> Titles(const TPrintSession& session) {
  std::vector<QString> titles;
  for (const TRecordedDocument& document : session.Recorded()) titles.push_back(document.Title);
  return titles;
}

} // namespace

TEST_F(ReportPage, TheSummaryServesItsPagesFilledFromTheEngine) {
  Doc.PersonalDetails.Title = "Mrs";
  // The name carries markup characters and text spelled like a template slot. The brackets must
  // come out escaped, and xvar12 must survive the filling as plain text.
  Doc.PersonalDetails.FullName = "Ann <Smith> xvar12";
  TfTaxSumm page(Doc, Host, nullptr);
  EXPECT_EQ(page.PageNum, 1);
  EXPECT_EQ(Title(page), "Tax summary page 1 of 8");
  const std::string first = Working("tmpsum.html");
  EXPECT_NE(first.find("Mrs Ann &lt;Smith&gt; xvar12"), std::string::npos);
  EXPECT_NE(first.find("31/05/2001"), std::string::npos);
  EXPECT_NE(first.find("<td align=\"right\">&nbsp;</td>"), std::string::npos);

  // A request fills the page anew into the one working file, moves PageNum and returns the file's
  // path. Page 4 therefore overwrites page 1, whose text was read into first beforehand.
  const std::string served = page.FrameViewer1FileRequest("./summ4.html");
  EXPECT_EQ(served, Host.CacheFolder() + "tmpsum.html");
  EXPECT_EQ(page.PageNum, 4);
  // The literal is split after \xA3 because a hex escape takes in every hex digit that follows it:
  // joined up, the first 0 of 0.00 would become part of the escape.
  EXPECT_NE(Working("tmpsum.html")
                .find("<td width=\"120\" align=\"right\">\xA3"
                      "0.00</td>"),
            std::string::npos);
  // A name that is not a numbered summary page gets an empty path back, and no failure is reported
  // for it.
  EXPECT_EQ(page.FrameViewer1FileRequest("startup.html"), "");
  EXPECT_EQ(page.FrameViewer1FileRequest("summX.html"), "");
  EXPECT_TRUE(Host.Scripted.Failures.empty());
  EXPECT_FALSE(Doc.Modified);
}

TEST_F(ReportPage, KeysAndLinksTurnTheSummaryPages) {
  TfTaxSumm page(Doc, Host, nullptr);
  page.show();
  THtmlView& viewer = *page.FrameViewer1;
  // Page is the page expected once Do has run. The steps share one summary page, so each starts
  // where the one before it ended and their order matters.
  struct Step {
    const char* What;
    std::function<void()> Do;
    int Page;
  };
  // The pages run 1, 5, 1, 8, 8, 7, and then goback gives 8 and 1. The Page Down that stays on 8
  // must add nothing to the history, or the second goback would show 8 again. Nor may the first
  // goback record page 7, or the second would return there.
  const Step steps[] = {
      {"Page Up on page 1 stays", [&] { QTest::keyClick(&viewer, Qt::Key_PageUp); }, 1},
      {"a link to page 5", [&] { emit viewer.LinkClicked("summ5.html"); }, 5},
      {"Ctrl+Home from page 5",
       [&] { QTest::keyClick(&viewer, Qt::Key_Home, Qt::ControlModifier); }, 1},
      {"Ctrl+End", [&] { QTest::keyClick(&viewer, Qt::Key_End, Qt::ControlModifier); }, 8},
      {"Page Down on page 8 stays", [&] { QTest::keyClick(&viewer, Qt::Key_PageDown); }, 8},
      {"Page Up", [&] { QTest::keyClick(&viewer, Qt::Key_PageUp); }, 7},
      {"goback", [&] { emit viewer.LinkClicked("goback"); }, 8},
      {"goback again", [&] { emit viewer.LinkClicked("goback"); }, 1},
  };
  for (const Step& step : steps) {
    step.Do();
    EXPECT_EQ(Title(page), "Tax summary page " + QString::number(step.Page) + " of 8") << step.What;
  }
}

TEST_F(ReportPage, PrintingARangePrintsEachSummaryPageOnItsOwn) {
  TfTaxSumm page(Doc, Host, nullptr);
  AnswerPrintDialog(3, 4);
  page.PrintPage();
  EXPECT_EQ(Titles(Host.PrintSession()),
            (std::vector<QString>{"Tax summary page 3 of 8", "Tax summary page 4 of 8"}));
  EXPECT_EQ(Host.Scripted.Dialogs, std::vector<QString>{"PrintDialog1"});
  // Printing fills pages through the same working file, so PageNum and the file are left at page
  // 4, the last one printed, while the viewer still shows page 1.
  EXPECT_EQ(page.PageNum, 4);
  EXPECT_NE(Working("tmpsum.html").find("Income tax by band"), std::string::npos);
  EXPECT_EQ(Title(page), "Tax summary page 1 of 8"); // the page shown stays

  // With no range all eight pages print, each as its own document, on top of the two already
  // recorded.
  AnswerPrintDialog(0, 0);
  page.PrintPage();
  EXPECT_EQ(Host.PrintSession().Recorded().size(), 2u + 8u);

  // The range is valid but the dialog is cancelled, so the count stays at ten.
  AnswerPrintDialog(1, 8, false);
  page.PrintPage();
  EXPECT_EQ(Host.PrintSession().Recorded().size(), 10u);
}

TEST_F(ReportPage, TheTaxCreditReportFillsItsRowsAndSlotsAndLinksToThePages) {
  TTaxCreditChild& child = Doc.Allowances.TaxCredits.Children.Add();
  child.Name = "Tom";
  Doc.Allowances.TaxCredits.WorkingFamily.ClaimDate = "01/07/2001";
  Doc.Allowances.TaxCredits.WorkingFamily.HoursWorkedByYou = 30;
  TfTaxReviewWFTCDPTC page(Doc, Host, nullptr);
  const std::string html = Working("tmpwftc.html");
  EXPECT_NE(html.find("You meet the conditions for claiming Working Families' Tax Credit."),
            std::string::npos);
  EXPECT_NE(html.find("Child tax credit n/a"), std::string::npos);
  // Neither the marker for the children's rows nor a slot name may be left in the finished page.
  EXPECT_EQ(html.find("<xvChildTaxCreditRows>"), std::string::npos);
  EXPECT_EQ(html.find("xvar"), std::string::npos);

  // A link naming a screen position is handed to the host as a number. The goback below has no
  // history to use, so it posts nothing and the count stays at one.
  emit page.FrameViewer1->LinkClicked("IDD_TAX_CREDITS");
  EXPECT_EQ(Host.Posted, std::vector<int>{LinkPosition("IDD_TAX_CREDITS")});
  emit page.FrameViewer1->LinkClicked("goback"); // nowhere to go back to: nothing
  EXPECT_EQ(Host.Posted.size(), 1u);
  EXPECT_EQ(Title(page), "Tax credits report");

  AnswerPrintDialog(0, 0);
  page.PrintPage();
  EXPECT_EQ(Titles(Host.PrintSession()), std::vector<QString>{"Tax credits report"});
}

TEST_F(ReportPage, TheMessagesPageEscapesTheNameAndKeepsTheMessagesHtml) {
  // The ampersand and brackets must be escaped and the apostrophe kept. The xvDate in the name
  // must stay as typed, although the page's own date is filled in.
  Doc.PersonalDetails.FullName = "O'Brien & <Co> xvDate";
  Doc.Partnership.PartnershipName = "Smith & Jones";
  const TStringList messages = {"<p>Check your <a href=\"IDD_EMPLOYER\">employer</a>.</p>",
                                "<p>Second line</p>"};
  TfTaxReviewSection personal(Doc, Host, nullptr, messages);
  const std::string html = Cp1252FromFile(personal.OutputFile());
  EXPECT_NE(html.find("O'Brien &amp; &lt;Co&gt; xvDate"), std::string::npos);
  EXPECT_NE(html.find("31/05/2001"), std::string::npos);
  // The messages are already HTML: they go in unescaped, in order, joined by a line break.
  EXPECT_NE(html.find(messages[0] + "\r\n" + messages[1]), std::string::npos);
  // The image is named with its full folder, since the working file lies in the cache folder and
  // not beside the picture.
  EXPECT_NE(html.find(HtmlFolder + "review.png"), std::string::npos);
  EXPECT_TRUE(personal.Viewer().toPlainText().contains("Second line"));
  emit personal.Viewer().LinkClicked("IDD_EMPLOYER");
  EXPECT_EQ(Host.Posted, std::vector<int>{LinkPosition("IDD_EMPLOYER")});

  TfPRMessages partnership(Doc, Host, nullptr, messages);
  EXPECT_NE(Cp1252FromFile(partnership.OutputFile()).find("Smith &amp; Jones"), std::string::npos);
  EXPECT_FALSE(Doc.Modified);
}

TEST_F(ReportPage, WorkingFilesGoToTheCacheFolderOnly) {
  QTemporaryDir home;
  const std::string folder = home.path().toStdString();
  fs::create_directories(folder + "/my.docs");
  struct Case {
    std::string Caption;
    const char* Name;
  };
  // The folder is dropped first, then everything from the first dot of the file name: A.old.tax
  // gives A, and the dot in my.docs does not cut the name short. A caption with neither folder nor
  // extension is used whole.
  const Case cases[] = {
      {folder + "/A.old.tax", "A_val.html"},
      {folder + "/my.docs/S.tax", "S_val.html"},
      {"NewTaxDocument1", "NewTaxDocument1_val.html"},
  };
  for (const Case& c : cases) {
    Host.WindowCaption = c.Caption;
    TfTaxReviewSection page(Doc, Host, nullptr, {});
    EXPECT_EQ(page.OutputFile(), Host.CacheFolder() + c.Name) << c.Caption;
    EXPECT_TRUE(fs::is_regular_file(page.OutputFile())) << c.Caption;
  }
  TfTaxSumm summary(Doc, Host, nullptr);
  TfTaxReviewWFTCDPTC report(Doc, Host, nullptr);
  EXPECT_TRUE(fs::is_regular_file(Host.CacheFolder() + "tmpsum.html"));
  EXPECT_TRUE(fs::is_regular_file(Host.CacheFolder() + "tmpwftc.html"));
  // The folder holds only the directory made above, so a regular file found here would have been
  // written by one of the pages.
  std::vector<std::string> besideDocuments;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) besideDocuments.push_back(entry.path().string());
  EXPECT_TRUE(besideDocuments.empty());
  // A relative path, so this looks in the current directory, where an unsaved document's caption
  // would otherwise put the file.
  EXPECT_FALSE(fs::exists("NewTaxDocument1_val.html"));
  EXPECT_FALSE(fs::exists(HtmlFolder + "tmpsum.html"));
  EXPECT_FALSE(fs::exists(HtmlFolder + "tmpwftc.html"));
}

TEST_F(ReportPage, AMissingTemplateOrCacheFolderSaysSoAndShowsNothing) {
  const std::string savedHtml = HtmlFolder;
  QTemporaryDir empty;
  HtmlFolder = empty.path().toStdString() + "/";
  TfTaxReviewSection page(Doc, Host, nullptr, {});
  // HtmlFolder is shared by the whole program. It is put back as soon as the page is built, so the
  // summary below finds its template and can fail only on writing its file.
  HtmlFolder = savedHtml;
  // An empty path tells that no working file was written.
  EXPECT_EQ(page.OutputFile(), "");
  ASSERT_EQ(Host.Scripted.Failures.size(), 1u);
  EXPECT_TRUE(Host.Scripted.Failures[0].contains("IDD_REVIEW_MESSAGES.html"));

  // A folder where the working file belongs: the file cannot be written.
  fs::create_directories(Host.CacheFolder() + "tmpsum.html");
  TfTaxSumm summary(Doc, Host, nullptr);
  ASSERT_EQ(Host.Scripted.Failures.size(), 2u);
  EXPECT_TRUE(Host.Scripted.Failures[1].contains("tmpsum.html"));
  EXPECT_TRUE(summary.FrameViewer1->toPlainText().isEmpty());
}

class MessagesInTheProgram : public ShellTest {
protected:
  MessagesInTheProgram() { CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")}); }
  // The main form closes first, so no document window outlives the engine that works on its
  // document.
  ~MessagesInTheProgram() override {
    CloseMainForm();
    DestroyCalcEngine();
  }
};

TEST_F(MessagesInTheProgram, BothMessagesPagesShowTheWindowsListAndPrint) {
  TMainForm& main = NewMainForm();
  // The collectors and both page makers are in place before FileNew opens the window that relies
  // on them.
  InstallReviewCollectors(main.PageFactory);
  main.PageFactory.SetMaker(MessagesScreenId, [](TTaxDocument& d, TPageHost& h, QWidget* p) {
    return std::unique_ptr<TfEntryForm>(std::make_unique<TfTaxReviewSection>(d, h, p));
  });
  main.PageFactory.SetMaker(
      PartnershipMessagesScreenId, [](TTaxDocument& d, TPageHost& h, QWidget* p) {
        return std::unique_ptr<TfEntryForm>(std::make_unique<TfPRMessages>(d, h, p));
      });
  main.FileNew();
  TMDIChild& child = *main.ActiveDocumentWindow();
  // Accepts each dialog, so that Print runs through without a user.
  Prompts->OnExec = [](QDialog&) { return QDialog::Accepted; };
  for (const int screen : {MessagesScreenId, PartnershipMessagesScreenId}) {
    child.SelectScreen(screen);
    auto* page = dynamic_cast<TfReviewMessagesPage*>(child.CurrentPage.get());
    ASSERT_NE(page, nullptr) << screen;
    const TStringList& list =
        screen == MessagesScreenId ? child.ReviewMessages : child.PartnershipReviewMessages;
    // Stops the test here if the window collected nothing, as list[0] is read next.
    ASSERT_FALSE(list.Empty());
    EXPECT_NE(ReadFileBytes(page->OutputFile()).find(list[0]), std::string::npos);
    // Both screens take their file name from the same caption, so the second page overwrites the
    // first one's file. Each is therefore checked and printed before the loop moves on.
    EXPECT_EQ(page->OutputFile(), TempPath("cache/") + "NewTaxDocument1_val.html");
    main.Print();
  }
  EXPECT_EQ(main.PrintSession->Recorded().size(), 2u);
}
