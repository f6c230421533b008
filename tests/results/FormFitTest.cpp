// What the shipped form pages hold legibly: every box of every page with the
// largest value of its field shows it whole inside the box, and every text of
// the page images lies on its page, clear of every other.
#include "../platform/qt/QtApplication.h"
#include "SourcePaths.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "results/FormBoxText.h"
#include "results/PageImageText.h"
#include "results/facsimile/PageFiller.h"
#include "results/layouts/FormFiles.h"
#include "results/layouts/FormLayouts.h"
#include "results/layouts/FormSource.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// A box as its source declares it.
struct TSourceKind {
  char Type = 'T';
  std::string Caption;
  int Lines = 0;  // of a multi-line box, as designed
};

// A third more lines than a multi-line box was designed for, as SA100's
// additional information of eleven lines in a box of eight.
int LongestLines(int designed) { return designed + (designed + 2) / 3; }

// Every page's boxes in index order, by form code and page number.
std::map<std::pair<std::string, int>, std::vector<TSourceKind>> SourceKinds() {
  std::map<std::pair<std::string, int>, std::vector<TSourceKind>> kinds;
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("data/forms"))) {
    if (entry.path().extension() != ".boxes") continue;
    const TFormSource form =
        ParseFormSource(ReadFileBytes(entry.path().string()), entry.path().filename().string());
    for (const TSourcePage& page : form.Pages) {
      auto& boxes = kinds[{form.Code, page.Number}];
      for (const TSourceItem& item : page.Items) {
        if (!item.IsTable()) {
          boxes.push_back({item.Box.Type, item.Box.Caption, item.Box.Hint > 0 ? item.Box.Hint : 6});
          continue;
        }
        for (int r = 0; r < item.Table.Rows; ++r)
          for (const TSourceBox& column : item.Table.Columns)
            boxes.push_back({column.Type, column.Caption, column.Hint > 0 ? column.Hint : 2});
      }
    }
  }
  return kinds;
}

// The longest a text field holds: forty characters, or less for the fields
// that hold a code or a short reference.
std::size_t TextLength(const std::string& caption) {
  static const std::pair<const char*, std::size_t> shorter[] = {
      {"Bus", 3},           {"Kind", 1},          {"Page and box", 12},
      {"Tax reference", 10},  {"Postcode", 8},
      {"Reference", 24},    {"Country", 30},      {"Period (UK rules)", 24},
      {"Period (foreign rules)", 24},
  };
  for (const auto& [name, length] : shorter)
    if (caption == name) return length;
  return 40;
}

std::string LongestText(std::size_t length) {
  static const std::string words =
      "Harrington Whitworth Holdings, Wembley Park Mews, Manchester M60 9WW ";
  std::string text;
  while (text.size() < length) text += words;
  return text.substr(0, length);
}

// A line as wide as the box holds at its own size.
std::string FullLine(const TFormRecord& box) {
  const QFontMetricsF metrics(BoxFont(box, {}));
  std::string line;
  for (std::size_t n = 1;; ++n) {
    const std::string longer = LongestText(n);
    if (metrics.horizontalAdvance(QString::fromLatin1(longer.c_str())) > BoxRect(box).width()) return line;
    line = longer;
  }
}

std::string LargestValue(const TSourceKind& kind, const TFormRecord& box) {
  switch (kind.Type) {
    case '$': return "\xA3(99,999,999.99)";  // wider than the largest positive amount
    case 'N': return kind.Caption.starts_with("Taper") ? "100.00" : "9999999";
    case 'D': return "30/12/2000";
    case 'K': return TickText;
    case 'M': {
      std::string lines;
      for (int l = 0; l < LongestLines(kind.Lines); ++l) lines += FullLine(box) + "\r\n";
      return lines;
    }
    default: return LongestText(TextLength(kind.Caption));
  }
}

bool Inside(const QSizeF& extent, const QRectF& box) {
  return extent.width() <= box.width() && extent.height() <= box.height();
}

TFormRecord TestBox(const char* kind, QRect r, int fontSize) {
  TFormRecord box;
  box.Kind = kind;
  box.Left = r.left();
  box.Top = r.top();
  box.Right = r.right();
  box.Bottom = r.bottom();
  box.FontSize = fontSize;
  return box;
}

}  // namespace

class FormFit : public QtTest {};

TEST_F(FormFit, EveryBoxShowsTheLargestValueOfItsFieldWhole) {
  TFormIRFormList layouts;
  LoadFormLayoutFile(layouts, SourcePath("data/irforms.frm"));
  const auto kinds = SourceKinds();
  for (const auto& form : layouts) {
    for (const auto& page : form->Pages) {
      const std::string where = form->FormCode + " page " + std::to_string(page->PageNumber);
      const auto found = kinds.find({form->FormCode, page->PageNumber});
      ASSERT_NE(found, kinds.end()) << where;
      ASSERT_EQ(int(found->second.size()), page->Records.Count()) << where;
      TBoxStyle style;
      for (int i = 0; i < page->Records.Count(); ++i) {
        TFormRecord box = page->Records[i];
        box.Text = LargestValue(found->second[std::size_t(i)], box);
        style.Apply(box.Style);
        const TFittedText fitted = FitBoxText(box, style);
        SCOPED_TRACE(where + " box " + std::to_string(i) + " " + box.BoxName);
        EXPECT_TRUE(fitted.Whole) << fitted.Font.pixelSize() << " px: " << fitted.Text.toStdString();
        // Nothing left out: the same characters, wrapped lines apart.
        EXPECT_EQ(QString(fitted.Text).remove('\n').remove(' ').toStdString(),
                  BoxText(box).remove('\n').remove(' ').toStdString());
        EXPECT_TRUE(Inside(FittedExtent(box, fitted).size(), BoxRect(box)));
      }
    }
  }
}

TEST_F(FormFit, ATextTooWideForItsBoxIsDrawnSmallerDownToTheLegibleSize) {
  TFormRecord amount = TestBox("S", QRect(0, 0, 130, 40), 16);
  amount.RightAlign = 1;
  amount.Text = "\xA3" "99,999,999.99";
  TFittedText fitted = FitBoxText(amount, {});
  EXPECT_TRUE(fitted.Whole);
  EXPECT_EQ(fitted.Text, QString::fromUtf8("£99,999,999.99"));
  EXPECT_LT(fitted.Font.pixelSize(), BoxFont(amount, {}).pixelSize());
  EXPECT_TRUE(Inside(FittedExtent(amount, fitted).size(), BoxRect(amount)));

  amount.Text = "\xA3" "1.00";  // what fits keeps the box's own size
  EXPECT_EQ(FitBoxText(amount, {}).Font.pixelSize(), BoxFont(amount, {}).pixelSize());

  amount.Text = std::string(200, '9');  // too long even at the smallest: cut, never past the box
  fitted = FitBoxText(amount, {});
  EXPECT_FALSE(fitted.Whole);
  EXPECT_EQ(fitted.Font.pixelSize(), MinimumTextPixels);
  EXPECT_TRUE(fitted.Text.endsWith(QChar(0x2026)));
  EXPECT_TRUE(Inside(FittedExtent(amount, fitted).size(), BoxRect(amount)));
}

TEST_F(FormFit, AMultiLineBoxShrinksForMoreLinesThenEndsContinued) {
  const TFormRecord designed = TestBox("m", QRect(0, 0, 600, 8 * 26 + 8), 14);  // eight lines
  auto withLines = [&](int count) {
    TFormRecord box = designed;
    for (int l = 1; l <= count; ++l) box.Text += "Line " + std::to_string(l) + " of the notes\r\n";
    return box;
  };
  const TFittedText eight = FitBoxText(withLines(8), {});
  EXPECT_TRUE(eight.Whole);
  EXPECT_EQ(eight.Font.pixelSize(), BoxFont(designed, {}).pixelSize());

  const TFittedText eleven = FitBoxText(withLines(11), {});
  EXPECT_TRUE(eleven.Whole);
  EXPECT_EQ(eleven.Text.split('\n').size(), 11);
  EXPECT_LT(eleven.Font.pixelSize(), eight.Font.pixelSize());
  EXPECT_GE(eleven.Font.pixelSize(), MinimumTextPixels);

  const TFormRecord many = withLines(60);
  const TFittedText cut = FitBoxText(many, {});
  EXPECT_FALSE(cut.Whole);
  EXPECT_EQ(cut.Font.pixelSize(), MinimumTextPixels);
  const QStringList shown = cut.Text.split('\n');
  EXPECT_EQ(shown.back(), ContinuedLine);
  EXPECT_EQ(shown.front(), "Line 1 of the notes");
  EXPECT_GT(shown.size(), 11);
  EXPECT_TRUE(Inside(FittedExtent(many, cut).size(), BoxRect(many)));

  // A line longer than the box wraps, at a blank where it has one.
  TFormRecord wide = TestBox("m", QRect(0, 0, 200, 200), 14);
  wide.Text = "Harrington Whitworth Holdings Wembley\r\n";
  const TFittedText wrapped = FitBoxText(wide, {});
  EXPECT_TRUE(wrapped.Whole);
  EXPECT_GT(wrapped.Text.count('\n'), 0);
  EXPECT_TRUE(Inside(FittedExtent(wide, wrapped).size(), BoxRect(wide)));
}

// The page images' texts as drawn: within the page's frame and clear of one
// another, so no heading runs off the page or over its neighbour.
TEST_F(FormFit, EveryTextOfThePageImagesLiesOnItsPageClearOfTheOthers) {
  static const QRegularExpression pageSize(R"re(<svg [^>]*width="(\d+)" height="(\d+)")re");
  const std::filesystem::path folder = SourcePath("data/" + std::string(FormImageFolder));
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    QByteArray svg = QByteArray::fromStdString(ReadFileBytes(entry.path().string()));
    const auto size = pageSize.match(QString::fromUtf8(svg));
    ASSERT_TRUE(size.hasMatch()) << name;
    const QRectF frame(40, 40, size.captured(1).toDouble() - 80, size.captured(2).toDouble() - 80);
    const std::vector<TPageText> texts = TakePageTexts(svg);
    EXPECT_FALSE(svg.contains("<text")) << name << ": a text left for the renderer";
    ++pages;
    std::vector<QRectF> bounds;
    for (const TPageText& text : texts) bounds.push_back(PageTextBounds(text));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_TRUE(frame.contains(bounds[i])) << name << ": " << texts[i].Text.toStdString();
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(bounds[i].intersects(bounds[j]))
            << name << ": \"" << texts[i].Text.toStdString() << "\" and \""
            << texts[j].Text.toStdString() << "\"";
    }
  }
  EXPECT_GE(pages, 80);
}

// The page image's texts come out of the SVG to be drawn as text.
TEST_F(FormFit, APageImagesTextsAreTakenOutToBeDrawnAsText) {
  QByteArray svg = "<svg x=\"0\" font-family=\"DejaVu Sans\">\n"
                   "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#ffffff\"/>\n"
                   "<text x=\"80\" y=\"102\" font-size=\"20\" fill=\"#1b2a3a\">Q &amp; A</text>\n"
                   "<text x=\"800\" y=\"60\" font-size=\"32\" fill=\"#000000\" "
                   "font-weight=\"bold\" text-anchor=\"middle\">Title</text>\n"
                   "</svg>\n";
  const std::vector<TPageText> texts = TakePageTexts(svg);
  EXPECT_EQ(svg, "<svg x=\"0\" font-family=\"DejaVu Sans\">\n"
                 "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#ffffff\"/>\n"
                 "</svg>\n");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "Q & A");
  EXPECT_EQ(texts[0].At, QPointF(80, 102));
  EXPECT_EQ(texts[0].Size, 20);
  EXPECT_FALSE(texts[0].Bold);
  EXPECT_EQ(texts[0].Fill, QColor("#1b2a3a"));
  EXPECT_EQ(texts[0].Family, "DejaVu Sans");
  EXPECT_TRUE(texts[1].Bold);
  EXPECT_EQ(texts[1].Anchor, Qt::AlignHCenter);
}
