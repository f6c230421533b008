/*
 * Checks the section header pages, whose HTML links lead to other screens, to other pages or to a
 * tick box. The fixture makes each page through the page factory, and a test clicks by emitting
 * the view's LinkClicked signal. The outcome is then read from the positions the host recorded,
 * from the document and from the page the view shows. The last test sends a link through a real
 * main window, with a calculation engine that must outlast that window.
 */
#include "PageSteps.h"

#include "pages/sections/TfSectionHeader.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/THtmlView.h"
#include "shell/EngineLink.h"
#include "shell/SectionLinks.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

constexpr int CapitalGainsHeader = 8200;

class SectionHeaders : public PageTest {
protected:
  SectionHeaders() { RegisterPageMakers(Factory); }

  // The factory hands back a base pointer, so ownership moves over only after the cast succeeds. A
  // screen of another class is deleted here and the caller gets null.
  std::unique_ptr<TfSectionHeader> Open(int id) {
    std::unique_ptr<TfEntryForm> page = Factory.Create(id, Doc, Host, nullptr);
    auto* header = dynamic_cast<TfSectionHeader*>(page.get());
    if (!header) return nullptr;
    page.release();
    header->show();
    header->LoadPage();
    return std::unique_ptr<TfSectionHeader>(header);
  }
  static void Click(TfSectionHeader& page, const char* target) {
    emit page.Viewer().LinkClicked(target);
  }
  // Reads the picture from the text document's own resources, so the tests compare what the page
  // would draw and not just the flag behind it.
  static QImage MainHomeBox(TfSectionHeader& page) {
    return page.Viewer()
        .document()
        ->resource(QTextDocument::ImageResource, QUrl(MainHomeEvent))
        .value<QImage>();
  }

  TPageFactory Factory;
};

}  // namespace

TEST_F(SectionHeaders, EverySectionRowOpensItsOwnShippedPage) {
  int headers = 0;
  for (const TScreen& screen : Screens()) {
    if (screen.Kind != TScreenKind::Section) continue;
    ++headers;
    const auto page = Open(screen.Id);
    ASSERT_NE(page, nullptr) << screen.Id;
    EXPECT_EQ(page->objectName(), screen.PageClass);
    EXPECT_TRUE(page->Viewer().source().toLocalFile().endsWith(QString(screen.LinkName) + ".html"));
    EXPECT_FALSE(page->Viewer().toPlainText().isEmpty()) << screen.LinkName;
  }
  // Without this count the loop would also pass on a screen table with no section rows.
  EXPECT_EQ(headers, 34);
}

TEST_F(SectionHeaders, EveryScreenLinkOfTheShippedPagesResolves) {
  // The raw string needs its "re" delimiter because the pattern itself contains a bracket followed
  // by a quote, which would end a plain one.
  const QRegularExpression link(R"re(href="([^"]*IDD_[^"]*)")re",
                                QRegularExpression::CaseInsensitiveOption);
  for (const TScreen& screen : Screens()) {
    if (screen.Kind != TScreenKind::Section) continue;
    const QString text = QString::fromStdString(
        ReadFileBytes(SourcePath("data/HTML/") + screen.LinkName + ".html"));
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
      const std::string target = match.captured(1).toStdString();
      EXPECT_GE(LinkPosition(target), 0) << screen.LinkName << ": " << target;
    }
  }
}

TEST_F(SectionHeaders, AScreenLinkPostsItsPositionAndAnyOtherIsFollowedInPlace) {
  const auto page = Open(CapitalGainsHeader);
  // The link is in lower case and the expected position is looked up in upper case, so letter case
  // must not matter.
  Click(*page, "idd_cgt_losses");
  EXPECT_EQ(Host.Posted, std::vector<int>{LinkPosition("IDD_CGT_LOSSES")});

  Click(*page, "startup.html");
  // The count is still the one from the first click, so the second link posted nothing.
  EXPECT_EQ(Host.Posted.size(), 1u);
  EXPECT_TRUE(page->Viewer().source().toLocalFile().endsWith("/startup.html"));
}

TEST_F(SectionHeaders, TheMainHomeBoxSetsTheFlagAndShowsItWhenOpenedAgain) {
  {
    const auto page = Open(CapitalGainsHeader);
    EXPECT_EQ(MainHomeBox(*page), TickBoxImage(false));
    EXPECT_FALSE(Doc.Modified);
    Click(*page, MainHomeEvent);
    EXPECT_EQ(Doc.CapitalGains.OnlyMainResidence, 1);
    EXPECT_TRUE(Doc.Modified);
    EXPECT_EQ(MainHomeBox(*page), TickBoxImage(true));
  }
  // The first page is gone by now, so the tick can only come from the document.
  const auto again = Open(CapitalGainsHeader);
  EXPECT_EQ(MainHomeBox(*again), TickBoxImage(true));
  Click(*again, MainHomeEvent);
  EXPECT_EQ(Doc.CapitalGains.OnlyMainResidence, 0);
}

TEST_F(SectionHeaders, CancelledSetUpPrintsNothingAndALongPagePrintsOneJob) {
  const auto page = Open(CapitalGainsHeader);
  // No dialog answer is scripted yet, and the set-up counts as cancelled.
  page->PrintPage();
  EXPECT_TRUE(Host.PrintSession().Recorded().empty());

  QString text;
  for (int i = 0; i < 300; ++i) text += QString("<p>Paragraph %1 of a long section page.</p>").arg(i);
  page->Viewer().setHtml(text);
  Host.Scripted.OnExec = [](QDialog&) { return int(QDialog::Accepted); };
  page->PrintPage();
  ASSERT_EQ(Host.PrintSession().Recorded().size(), 1u);
  EXPECT_GT(Host.PrintSession().Recorded()[0].Pages, 1);
}

// A header's link goes through the window's gate like a click in the navigator.
class SectionHeaderInTheProgram : public ShellTest {
protected:
  SectionHeaderInTheProgram() { CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")}); }
  // The window closes first, while the engine still exists.
  ~SectionHeaderInTheProgram() override {
    CloseMainForm();
    DestroyCalcEngine();
  }
};

TEST_F(SectionHeaderInTheProgram, ALinkToTheSummaryStopsAtTheMessagesWhileThereAreErrors) {
  TMainForm& main = NewMainForm();
  RegisterPageMakers(main.PageFactory);
  main.FileNew();
  TMDIChild& child = *main.ActiveDocumentWindow();
  child.SelectScreen(8900);
  auto* header = dynamic_cast<TfSectionHeader*>(child.CurrentPage.get());
  ASSERT_NE(header, nullptr);
  emit header->Viewer().LinkClicked("idd_review_summary");
  // The screen changes through the event loop, so the check is repeated until it holds or times
  // out.
  QTRY_COMPARE(child.ScreenId, MessagesScreenId);
}
