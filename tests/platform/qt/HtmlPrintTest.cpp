// Printing an HTML view: the margins narrow the text and every page is
// handed to the owner's hook, numbered from 1.
#include "QtApplication.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The text has to run over several pages, or narrower margins could leave the page count
// unchanged.
QString LongText() {
  QString html;
  for (int i = 0; i < 300; ++i) html += "<P>Line " + QString::number(i) + "</P>";
  return html;
}

// Each call has its own view and its own recording session, so the counts of two calls do not mix
// and the job just printed is the one at index 0.
int PagesPrinted(const TPrintFrame& frame) {
  THtmlView view;
  view.setHtml(LongText());
  TPrintSession session(TPrintSession::TTarget::Recording);
  EXPECT_TRUE(view.PrintTo(session, "Report", frame));
  return session.Recorded().at(0).Pages;
}

}  // namespace

TEST_F(QtTest, PrintingAnHtmlViewHandsEveryPageToTheHookAndMarginsMakeMorePages) {
  std::vector<int> seen;
  TPrintFrame frame;
  frame.Margins = QMarginsF(25, 25, 25, 25);
  frame.DrawPage = [&](QPainter& painter, const QRectF& area, int page) {
    EXPECT_TRUE(painter.isActive());
    EXPECT_GT(area.height(), 0);
    seen.push_back(page);
  };
  const int pages = PagesPrinted(frame);
  ASSERT_GT(pages, 1);
  std::vector<int> expected;
  for (int page = 1; page <= pages; ++page) expected.push_back(page);
  EXPECT_EQ(seen, expected);
  // The default frame is given no hook, so this second print adds nothing to seen and serves only
  // for its page count.
  EXPECT_GT(pages, PagesPrinted({}));
}
