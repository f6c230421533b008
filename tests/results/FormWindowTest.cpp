/*
 * Draws form pages into images in memory and checks the pixels, since alignment, style, clipping
 * and colour show only there. Those tests build a list of boxes with AddBox, hand it to Draw and
 * in most cases measure the dark pixels with InkIn or InkCount. Others check sizes under zoom, the
 * print scale and a recorded print session, and the keyboard focus after a click. The last two
 * concern the parsed images that SharedPageImage keeps, up to KeptPageImages of them.
 */
#include "../platform/qt/QtApplication.h"
#include "SourcePaths.h"

#include "platform/qt/TPrintSession.h"
#include "results/FormBoxText.h"
#include "results/TKELTaxFormWindow2001.h"
#include "results/TPageImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const std::string ShippedPage = SourcePath("data/IRFORMS/SA999-1.svg");

// Right and Bottom hold the last column and row inside the rectangle, as QRect gives them:
// QRect(100, 100, 300, 50) becomes Right 399 and Bottom 149.
TFormRecord& AddBox(TFormRecordList& boxes, QRect r, const std::string& text) {
  TFormRecord& box = boxes.Add();
  box.Left = r.left();
  box.Top = r.top();
  box.Right = r.right();
  box.Bottom = r.bottom();
  box.FontSize = 20;
  box.Text = text;
  return box;
}

// Black text passes; white paper and the grey outlines do not. The red that Draw first fills the
// image with does pass, at 255 * 11 / 32 = 87, so a patch the page failed to cover would count as
// ink.
bool IsInk(QRgb pixel) { return qGray(pixel) < 100; }

// The bounds of the dark pixels inside an area of the image, in image units
// (the page is drawn at zoom 1 for these tests).
QRect InkIn(const QImage& image, QRect area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (IsInk(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

int InkCount(const QImage& image, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += IsInk(image.pixel(x, y));
  return count;
}

class FormWindow : public QtTest {
protected:
  // A page with no image file: white, with the boxes' outlines in grey.
  QImage Draw(const TFormRecordList& boxes) {
    Window.SetBoxes(boxes);
    Window.LoadPageImage("/nonexistent/page.svg");
    Window.SetZoom(1.0);
    QImage image(Window.Area().ImageSize(), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    Window.Area().DrawFormPage(painter);
    return image;
  }

  TKELTaxFormWindow2001 Window;
};

}  // namespace

TEST_F(FormWindow, TheAreaIsTheImageTimesTheZoom) {
  Window.LoadPageImage(ShippedPage);
  ASSERT_EQ(Window.Area().ImageSize(), QSize(1600, 2263));
  // Halves go to the even number: 2263 * 0.5 = 1131.5 gives 1132, but 2263 * 1.5 = 3394.5 gives
  // 3394.
  const struct {
    double Zoom;
    QSize Size;
  } cases[] = {{0.25, {400, 566}}, {0.375, {600, 849}}, {0.5, {800, 1132}}, {1.5, {2400, 3394}}};
  for (const auto& c : cases) {
    Window.SetZoom(c.Zoom);
    EXPECT_EQ(Window.Area().size(), c.Size) << c.Zoom;
  }
  // A new image keeps the zoom in force.
  Window.LoadPageImage(SourcePath("data/IRFORMS/SA999-2.svg"));
  EXPECT_EQ(Window.Area().size(), QSize(3394, 2400));
}

TEST_F(FormWindow, BeforeAnImageIsLoadedNothingIsDrawn) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  Window.Area().DrawFormPage(painter);
  painter.end();
  EXPECT_EQ(image.pixel(50, 50), QColor(Qt::red).rgb());
}

TEST_F(FormWindow, AMissingImageGivesAWhitePageWithTheOutlines) {
  TFormRecordList boxes;
  AddBox(boxes, QRect(100, 100, 300, 50), "");
  const QImage image = Draw(boxes);
  EXPECT_EQ(image.size(), QSize(1600, 2263));
  EXPECT_EQ(image.pixel(10, 10), QColor(Qt::white).rgb());
  EXPECT_NE(image.pixel(250, 97), QColor(Qt::white).rgb());  // the outline above the box
  EXPECT_EQ(image.pixel(250, 125), QColor(Qt::white).rgb());
}

TEST_F(FormWindow, TextsAreAlignedAsTheirBoxesSay) {
  const QRect r(100, 100, 600, 300);
  struct Case {
    const char* Kind;
    int RightAlign;
    bool Right, OneLine;
  };
  const Case cases[] = {
      {"m", 1, true, true},    // right alignment wins over the multi-line kind
      {"m", 0, false, false},  // lines from the top left
      {"S", 0, false, true},
      {"M", 0, false, true},   // only a lower-case "m" is multi-line
  };
  for (const Case& c : cases) {
    TFormRecordList boxes;
    // Two lines of text tell the cases apart. A right-aligned text has ink past the middle of the
    // box, at x 399, and a single line at font size 20, about 27 pixels high, stays under the
    // limit of 40 that two lines exceed.
    TFormRecord& box = AddBox(boxes, r, "11\r\n22\r\n");
    box.Kind = c.Kind;
    box.RightAlign = c.RightAlign;
    const QRect ink = InkIn(Draw(boxes), r);
    SCOPED_TRACE(std::string(c.Kind) + std::to_string(c.RightAlign));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink.right() > r.center().x(), c.Right);
    EXPECT_EQ(ink.height() < 40, c.OneLine) << ink.height();
    if (!c.OneLine) {
      EXPECT_LT(ink.top(), r.top() + 20);  // from the top
    }
  }
}

TEST_F(FormWindow, AStyleOutsideTheFourKeepsThePreviousBoxs) {
  const QRect first(100, 100, 400, 60), second(100, 200, 400, 60);
  // Gives the ink of the second box alone, so that its style, and what it takes over from the
  // first, can be read from the amount: bold strokes leave more dark pixels.
  auto inkOfSecond = [&](int firstStyle, int secondStyle) {
    TFormRecordList boxes;
    AddBox(boxes, first, "WWWW").Style = firstStyle;
    AddBox(boxes, second, "WWWW").Style = secondStyle;
    return InkCount(Draw(boxes), second);
  };
  const int regular = inkOfSecond(0, 0), bold = inkOfSecond(0, 1);
  ASSERT_GT(bold, regular);
  EXPECT_EQ(inkOfSecond(1, 5), bold);
  EXPECT_EQ(inkOfSecond(0, -1), regular);
  EXPECT_EQ(inkOfSecond(3, 2), inkOfSecond(0, 2));  // italic alone, not bold italic
}

TEST_F(FormWindow, NothingIsDrawnOutsideABox) {
  TFormRecordList boxes;
  const QRect r(100, 100, 120, 40);
  // The two boxes overflow in different ways: one word with no blank to break at, then many short
  // words that must wrap in a low box.
  AddBox(boxes, r, std::string(20000, 'W'));
  AddBox(boxes, QRect(100, 300, 120, 60), "W W W W W W W W W W W W W W W W W W W").Kind = "m";
  const QImage image = Draw(boxes);
  EXPECT_GT(InkCount(image, r), 0);
  const QRect inks = InkIn(image, image.rect());
  EXPECT_TRUE(QRect(100, 100, 120, 260).contains(inks)) << inks.x() << "," << inks.y() << " "
                                                        << inks.width() << "x" << inks.height();
}

TEST_F(FormWindow, ATickIsDrawnAsACheckMarkInItsColour) {
  TFormRecordList boxes;
  const QRect r(100, 100, 40, 40);
  TFormRecord& tick = AddBox(boxes, r, "\xFC");
  tick.FontName = "Wingdings";
  tick.Colour = 0x0000FF;  // red in the low byte
  const QImage image = Draw(boxes);
  int red = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_GT(red, 20);
  EXPECT_EQ(BoxText(tick), QString(QChar(0x2714)));
  // The low byte is red and the high one blue: 0x804020 gives red 0x20, green 0x40 and blue 0x80.
  EXPECT_EQ(WindowsColour(0x804020), QColor(0x20, 0x40, 0x80));
}

TEST_F(FormWindow, TheWindowDrawsItsOwnCopyOfTheBoxes) {
  TFormRecordList boxes;
  AddBox(boxes, QRect(100, 100, 400, 60), "1,234.00");
  const QImage before = Draw(boxes);
  boxes[0].Text = "9,999.99";
  SetRecordText(boxes, 0, "changed by another page");
  QImage after(before.size(), QImage::Format_RGB32);
  QPainter painter(&after);
  Window.Area().DrawFormPage(painter);
  painter.end();
  // SetBoxes was not called again, so equal pixels show that neither change to the caller's list
  // reached the window.
  EXPECT_EQ(after, before);
}

TEST_F(FormWindow, FontHeightsDoNotDependOnTheDevice) {
  TFormRecord box;
  box.FontSize = 9;
  // Points are turned into pixels at a fixed 96 per inch: 9 * 96 / 72 = 12, and 10 * 96 / 72 =
  // 13.33 becomes 13.
  EXPECT_EQ(BoxFont(box, {}).pixelSize(), 12);
  box.FontSize = 10;
  EXPECT_EQ(BoxFont(box, {}).pixelSize(), 13);
}

TEST_F(FormWindow, PrintingFitsThePageAndLeavesTheZoom) {
  const struct {
    QSizeF Printable;
    QSize Image;
    double Zoom;
  } cases[] = {
      {{4800, 6789}, {1600, 2263}, 3.0},   // width binds
      {{4800, 6000}, {1600, 2263}, 6000.0 / 2263},  // a short page keeps its foot
      {{6789, 4800}, {2263, 1600}, 3.0},
  };
  // The smaller of the two ratios wins: for 4800 by 6000 the width allows 4800 / 1600 = 3, but the
  // height only 6000 / 2263, about 2.65.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(PrintZoom(c.Printable, c.Image), c.Zoom);

  TPrintSession session(TPrintSession::TTarget::Recording);
  TFormRecordList boxes;
  AddBox(boxes, QRect(10, 10, 200, 30), "Smith");
  AddBox(boxes, QRect(10, 50, 200, 30), "");
  Window.SetBoxes(boxes);
  Window.LoadPageImage(ShippedPage);
  Window.SetZoom(0.5);
  Window.PrintFormPage(session, "SA999 - test.tax - Page 1");
  // The orientation recorded comes from this setting and not from the image, which is still the
  // portrait page.
  Window.SetLandscape(true);
  Window.PrintFormPage(session, "SA999 - test.tax - Page 2");
  EXPECT_EQ(session.Recorded(),
            (std::vector<TRecordedDocument>{
                {"SA999 - test.tax - Page 1", 1, false, false, {"Smith", ""}},
                {"SA999 - test.tax - Page 2", 1, true, false, {"Smith", ""}}}));
  EXPECT_DOUBLE_EQ(Window.Area().Zoom, 0.5);
  EXPECT_EQ(Window.Area().size(), QSize(800, 1132));
  EXPECT_TRUE(Window.Area().Printing);
}

TEST_F(FormWindow, AClickOnThePageGivesTheWindowTheKeys) {
  QWidget other;
  auto* field = new QWidget(&other);
  field->setFocusPolicy(Qt::StrongFocus);
  Window.setParent(&other);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  field->setFocus();
  Window.LoadPageImage(ShippedPage);
  Window.SetZoom(0.25);
  QTest::mouseClick(&Window.Area(), Qt::LeftButton, {}, QPoint(20, 20));
  QTRY_VERIFY(Window.hasFocus());
  // The window is a member of the fixture, not made with new, so it must leave its parent before
  // other is destroyed and deletes its children.
  Window.setParent(nullptr);
}

// A page shown again draws the image parsed the first time, while it is one
// of the last pages shown; a page long unseen, or missing before, is read
// afresh.
TEST(PageImages, APageShownAgainIsNotReadAgain) {
  QTemporaryDir folder;
  const auto page = [&](int n) { return folder.filePath(QString("SA999-%1.svg").arg(n)); };
  const QString shipped = QString::fromStdString(ShippedPage);
  const int kept = KeptPageImages;
  for (int n = 1; n <= kept + 1; ++n) ASSERT_TRUE(QFile::copy(shipped, page(n)));

  // Holding this pointer keeps the first image alive, so one parsed later cannot have the same
  // address and the comparisons of pointers below tell a fresh read from a kept image.
  const std::shared_ptr<const TPageImage> first = SharedPageImage(page(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SharedPageImage(page(1)), first);
  EXPECT_NE(SharedPageImage(page(2)), first);
  for (int n = 2; n <= kept; ++n) SharedPageImage(page(n));
  EXPECT_EQ(SharedPageImage(page(1)), first);  // as many pages as are kept
  // Pages 2 to kept + 1 are as many as are kept, which leaves no room for page 1.
  for (int n = 2; n <= kept + 1; ++n) SharedPageImage(page(n));
  EXPECT_NE(SharedPageImage(page(1)), first);

  const QString late = folder.filePath("SA999-9.svg.late");
  // A failed read gives null and is not remembered, so the page is found once its file exists.
  EXPECT_EQ(SharedPageImage(late), nullptr);
  ASSERT_TRUE(QFile::copy(shipped, late));
  EXPECT_NE(SharedPageImage(late), nullptr);
}

// Every page of every shipped form stays parsed, so going through the forms
// never reads a page twice.
TEST(PageImages, EveryShippedPageIsKept) {
  const QDir forms(QString::fromStdString(SourcePath("data/IRFORMS")));
  const qsizetype pages = forms.entryList({"*.svg"}, QDir::Files).size();
  // Without this an empty or wrong folder would pass the comparison below, as 0 is within the
  // limit.
  ASSERT_GT(pages, 0);
  EXPECT_LE(pages, KeptPageImages);
}
