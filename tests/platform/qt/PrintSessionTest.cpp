// Print sessions: each document keeps its own orientation, an aborted
// document is dropped, and a PDF run holds every document's pages.
#include "PdfFile.h"
#include "QtApplication.h"
#include "platform/qt/TPrintSession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void PrintDocument(TPrintSession& session, const QString& title,
                   QPageLayout::Orientation orientation, int pages = 1) {
  ASSERT_TRUE(session.BeginDocument(title, orientation));
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) session.NewPage();
    session.Painter().drawText(QPointF(100, 100), title);
  }
  session.EndDocument();
}

}  // namespace

TEST_F(QtTest, TheRecordingTargetKeepsOrientationTextsAndAborts) {
  TPrintSession session(TPrintSession::TTarget::Recording);
  PrintDocument(session, "Page 1", QPageLayout::Portrait, 2);
  ASSERT_TRUE(session.BeginDocument("Page 2", QPageLayout::Landscape));
  EXPECT_GT(session.PageRect().width(), session.PageRect().height());
  session.NoteText("Smith");
  session.NoteText("");
  session.EndDocument();
  ASSERT_TRUE(session.BeginDocument("Page 3", QPageLayout::Portrait));
  EXPECT_TRUE(session.DocumentOpen());
  session.AbortDocument();
  EXPECT_FALSE(session.DocumentOpen());
  session.AbortDocument();  // nothing open: nothing happens
  session.EndRun();

  EXPECT_EQ(session.Recorded(), (std::vector<TRecordedDocument>{
                                    {"Page 1", 2, false, false, {}},
                                    {"Page 2", 1, true, false, {"Smith", ""}},
                                    {"Page 3", 1, false, true, {}}}));
}

TEST_F(QtTest, APdfRunHoldsEveryDocumentInItsOwnOrientation) {
  if (TPrintSession::PrinterAvailable()) GTEST_SKIP() << "a printer prints each document apart";
  QTemporaryDir folder;
  const QString path = folder.filePath("Smith.tax-SA100.pdf");
  TPrintSession session;
  session.SetPdfFile(path);
  PrintDocument(session, "SA100 - Smith.tax - Page 1", QPageLayout::Portrait, 2);
  PrintDocument(session, "SA800 - Smith.tax - Page 1", QPageLayout::Landscape);
  PrintDocument(session, "SA800 - Smith.tax - Page 2", QPageLayout::Portrait);
  session.AbortDocument();  // the pages drawn stay in the file
  session.EndRun();
  EXPECT_EQ(MediaBoxes(path), (QStringList{"portrait", "portrait", "landscape", "portrait"}));
}

TEST_F(QtTest, APdfPrinterWithoutAFileStartsNothing) {
  if (TPrintSession::PrinterAvailable()) GTEST_SKIP() << "the system printer needs no file";
  TPrintSession session;
  EXPECT_FALSE(session.BeginDocument("Page 1", QPageLayout::Portrait));
  EXPECT_FALSE(session.DocumentOpen());
}
