/*
 * Lays out a page from its source, drawing the SVG and recording each box's rectangle as it goes.
 * Single boxes gather in Row until it is full or a table comes, and FlushRow then places them;
 * tables go through PlaceGrid. Top is the running height that each step moves down, so items must
 * be placed in source order. Records are collected in Placed and sorted by index at the end,
 * because fillers address a box by its position in the list.
 */
#include "FormPlan.h"

#include "CaptionWrap.h"
#include "Svg.h"

#include "platform/core/Cp1252.h"
#include "platform/core/TInOutError.h"

#include <algorithm>
#include <numeric>

namespace {

// Page furniture, in image units.
constexpr int Frame = 40;
constexpr int Margin = 80;
constexpr int BandHeight = 130;
// 40 + 130 + 30 = 200: content starts 30 below the title band.
constexpr int ContentTop = Frame + BandHeight + 30;
constexpr int Gap = 24;
constexpr int RowGap = 22;
constexpr int CaptionSize = 20;
constexpr int CaptionLine = 24;
constexpr int SmallestCaption = 14;  // a caption shrinks this far before it breaks a word
constexpr int BoxHeight = 48;
constexpr int TickSide = 40;
constexpr int TextLine = 26;        // a line of a multi-line box
constexpr int TableRow = 44;
constexpr int TableLine = 24;     // a line of a multi-line box in a table
constexpr int HeadingSize = 22;
constexpr int HeadingLine = 28;
constexpr int ColumnCaptionSize = 18;
constexpr int ColumnCaptionLine = 22;
constexpr int TitleSize = 32;
constexpr int SmallestTitle = 20;

constexpr char Ink[] = "#1b2a3a";
constexpr char Rule[] = "#50657a";
constexpr char Tint[] = "#f3f6f9";
constexpr char Band[] = "#dce6f0";
constexpr char Heading[] = "#e8eef4";
constexpr char White[] = "#ffffff";

struct TRect {
  int X = 0, Y = 0, W = 0, H = 0;
};

// What the window needs of a box: its kind, font and alignment.
TFormRecord RecordFor(const TSourceBox& box, int index, const std::string& name, TRect r,
                      bool inTable) {
  TFormRecord record;
  // Plan uses this number to put the record at its position in the page's list.
  record.BoxNumber = index;
  record.BoxName = Utf8ToCp1252(name);
  record.FontSize = inTable ? 14 : 16;
  // Kind "m" makes the box multi-line, in a smaller font; amounts and numbers are right-aligned;
  // ticks are characters of a symbol font, set larger. Other types keep the defaults of
  // TFormRecord.
  switch (box.Type) {
    case 'M': record.Kind = "m"; record.FontSize = inTable ? 12 : 14; break;
    case '$':
    case 'N': record.RightAlign = 1; break;
    case 'K': record.FontName = "Wingdings"; record.FontSize = 18; break;
    default: break;
  }
  // Text keeps clear of the outline drawn round it.
  const int inset = box.Type == 'K' ? 4 : 8;
  record.Left = r.X + inset;
  record.Right = r.X + r.W - inset;
  record.Top = r.Y + (box.Type == 'K' ? inset : 3);
  record.Bottom = r.Y + r.H - (box.Type == 'K' ? inset : 3);
  return record;
}

// The width of a box without its own hint: half the page for text and ticks, all of it for
// multi-line boxes, a quarter for the rest.
int DefaultWidth(char type) {  // in quarters of the page
  switch (type) {
    case 'T':
    case 'K': return 2;
    case 'M': return 4;
    default: return 1;
  }
}

// A share relative to the other columns, not a width: weights 3, 2 and 2 give the first column
// three sevenths of the table.
int ColumnWeight(const TSourceBox& column) {
  if (column.Hint > 0) return column.Hint;
  switch (column.Type) {
    case 'T':
    case 'M': return 3;
    case '$':
    case 'D': return 2;
    default: return 1;
  }
}

class TPagePlanner {
public:
  // Four quarters and the three gaps between them make up the content width. A landscape page just
  // swaps its sides.
  TPagePlanner(const TFormSource& form, const TSourcePage& source, TFormPage& page)
      : Form(form), Source(source), Page(page),
        Width(source.Landscape ? PageLongSide : PageShortSide),
        Height(source.Landscape ? PageShortSide : PageLongSide), Svg(Width, Height),
        Left(Margin), ContentWidth(Width - 2 * Margin), Foot(Height - Margin),
        Quarter((ContentWidth - 3 * Gap) / 4) {}

  // Meant for one call per planner, as Top, Row and Placed carry over from step to step.
  std::string Plan() {
    Page.PageNumber = Source.Number;
    Page.Landscape = Source.Landscape ? 1 : 0;
    DrawFurniture();
    int index = 0;
    for (const TSourceItem& item : Source.Items) {
      if (item.IsTable()) {
        // Boxes still waiting must be placed first, or the table would be drawn where they belong.
        FlushRow();
        PlaceTable(item.Table, index);
      } else {
        // For a multi-line box the hint is its number of lines, so its width is always the
        // default. Other hints are held to 1 to 4 quarters, as a wider box could never fit a row.
        const int width = std::clamp(item.Box.Hint > 0 && item.Box.Type != 'M' ? item.Box.Hint
                                                                                : DefaultWidth(item.Box.Type),
                                     1, 4);
        // A row of widths 2 and 1 has one quarter left, so a box of width 2 starts the next row.
        if (RowUsed + width > 4) FlushRow();
        Row.push_back({&item.Box, index, width});
        RowUsed += width;
      }
      // Every box of the source takes an index, a table as many as BoxCount says, so the numbering
      // does not depend on how rows break.
      index += item.BoxCount();
    }
    FlushRow();
    Records.resize(std::size_t(index));
    // A table split into bands is placed band by band, which is not index order; this puts each
    // record back where the fillers expect it.
    for (TFormRecord& record : Placed) Records[std::size_t(record.BoxNumber)] = std::move(record);
    for (TFormRecord& record : Records) Page.Records.Append(std::make_unique<TFormRecord>(std::move(record)));
    if (Page.Records.Count() > 0) Page.Records.CurrentIndex = 0;
    // SVG paints in document order, so the frame is drawn last to lie over the fills.
    Svg.Rect(Frame, Frame, Width - 2 * Frame, Height - 2 * Frame, "none", Ink, 3);
    return Svg.Finish();
  }

private:
  struct TCell {
    const TSourceBox* Box;
    int Index;
    int Quarters;
  };

  void DrawFurniture() {
    Svg.Rect(0, 0, Width, Height, White, "", 0);
    Svg.Rect(Frame, Frame, Width - 2 * Frame, Height - 2 * Frame, Tint, "", 0);
    Svg.Rect(Frame, Frame, Width - 2 * Frame, BandHeight, Band, "", 0);
    Svg.Line(Frame, Frame + BandHeight, Width - Frame, Frame + BandHeight, Ink, 2);
    const std::string pageText = "Page " + std::to_string(Source.Number);
    Svg.Text(Left, Frame + 62, 44, true, Form.Code, Ink);
    Svg.Text(Left, Frame + 104, 20, false, Form.Text1, Ink);
    // The title stands centred between the form code and the page number.
    const double codeEnd = Left + CaptionWidth(Form.Code, 44, true) + Gap;
    const double pageStart = Width - Margin - CaptionWidth(pageText, 26, true) - Gap;
    // Centred text grows equally to both sides, so the narrower side sets the room. With the
    // middle at 500, the code ending at 250 and the page number starting at 850, it is 2 * 250 =
    // 500, not 600.
    const double room = 2 * std::min(Width / 2.0 - codeEnd, pageStart - Width / 2.0);
    int titleSize = TitleSize;
    while (titleSize > SmallestTitle && CaptionWidth(Source.Title, titleSize, true) > room)
      --titleSize;
    if (CaptionWidth(Source.Title, titleSize, true) > room)
      throw TInOutError(Form.FileName, Source.Line, "the page's title is too long for its band");
    Svg.Text(Width / 2, Frame + 62, titleSize, true, Source.Title, Ink, TSvg::TAnchor::Middle);
    Svg.Text(Width / 2, Frame + 104, 20, false, Form.Text2, Ink, TSvg::TAnchor::Middle);
    Svg.Text(Width - Margin, Frame + 62, 26, true, pageText, Ink, TSvg::TAnchor::End);
    Top = ContentTop;
  }

  // Works in two passes: the first fits all captions to learn the height of the band above the
  // boxes, the second draws. An empty row changes nothing, so callers need not check.
  void FlushRow() {
    if (Row.empty()) return;
    // Captions above their boxes share one band, so the boxes of a row line up.
    int band = 0;
    std::vector<TFittedCaption> captions;
    int x = Left;
    std::vector<int> xs, widths;
    for (const TCell& cell : Row) {
      // A wide box also covers the gaps it spans: two quarters measure 2 * Quarter + 24, so its
      // edge lines up with single boxes in other rows.
      const int w = cell.Quarters * Quarter + (cell.Quarters - 1) * Gap;
      xs.push_back(x);
      widths.push_back(w);
      x += w + Gap;
      const bool beside = cell.Box->Type == 'K';
      captions.push_back(Caption(cell.Box->Caption, CaptionSize, SmallestCaption,
                                 beside ? w - TickSide - 12 : w, false, cell.Box->Line));
      // A tick box has its caption beside it and adds nothing to the band. Two caption lines above
      // a box make it 2 * 24 + 8 = 56.
      if (!beside) band = std::max(band, int(captions.back().Lines.size()) * CaptionLine + 8);
    }
    int bottom = Top;
    for (std::size_t i = 0; i < Row.size(); ++i) {
      const TSourceBox& box = *Row[i].Box;
      const int boxTop = Top + band;
      const auto& lines = captions[i].Lines;
      const int size = captions[i].Size;
      if (box.Type == 'K') {
        // A tick box is 40 high against 48 for an ordinary box; the 4 centres it beside its
        // neighbours.
        const TRect r{xs[i], boxTop + 4, TickSide, TickSide};
        Svg.Rect(r.X, r.Y, r.W, r.H, White, Rule, 2);
        for (std::size_t l = 0; l < lines.size(); ++l)
          Svg.Text(r.X + TickSide + 12, r.Y + 20 + int(l) * CaptionLine, size, false, lines[l],
                   Ink);
        Placed.push_back(RecordFor(box, Row[i].Index, box.Caption, r, false));
        // Caption lines run downwards from the tick box and may end below it: three lines reach
        // r.Y + 80, the box only r.Y + 40.
        bottom = std::max({bottom, r.Y + r.H, r.Y + 8 + int(lines.size()) * CaptionLine});
        continue;
      }
      // Six lines unless the hint says otherwise: 6 * 26 + 14 = 170.
      const int height = box.Type == 'M' ? (box.Hint > 0 ? box.Hint : 6) * TextLine + 14 : BoxHeight;
      const TRect r{xs[i], boxTop, widths[i], height};
      // Lines are counted up from the box, so the last one stands 10 above it whatever their
      // number; of two, the first stands 34 above.
      for (std::size_t l = 0; l < lines.size(); ++l)
        Svg.Text(r.X, boxTop - 10 - int(lines.size() - 1 - l) * CaptionLine, size, false,
                 lines[l], Ink);
      Svg.Rect(r.X, r.Y, r.W, r.H, White, Rule, 2);
      Placed.push_back(RecordFor(box, Row[i].Index, box.Caption, r, false));
      bottom = std::max(bottom, r.Y + r.H);
    }
    CheckFits(bottom, Row.front().Box->Line);
    Top = bottom + RowGap;
    Row.clear();
    RowUsed = 0;
  }

  // A table's grid, or one grid per band when its rows are split into bands:
  // a row's boxes run on across its bands, B + rW + c with c counting every
  // column.
  void PlaceTable(const TSourceTable& table, int first) {
    std::size_t from = 0;
    std::string heading = table.Heading;
    // Each break gives the column where the next band starts and that band's heading. With six
    // columns and a break at 4, the grids hold columns 0 to 3 and 4 to 5. Without breaks only the
    // call after the loop draws.
    for (const auto& [start, next] : table.Breaks) {
      PlaceGrid(table, from, start, heading, first);
      from = start;
      heading = next;
    }
    PlaceGrid(table, from, table.Columns.size(), heading, first);
  }

  // Draws columns from up to, but not including, to. The range must hold at least one column, as
  // its first supplies the line for error messages.
  void PlaceGrid(const TSourceTable& table, std::size_t from, std::size_t to,
                 const std::string& title, int first) {
    const std::vector<TSourceBox> band(table.Columns.begin() + std::ptrdiff_t(from),
                                       table.Columns.begin() + std::ptrdiff_t(to));
    if (!title.empty()) {
      // Both sizes are equal, so a heading wraps but never shrinks.
      for (const std::string& line :
           Caption(title, HeadingSize, HeadingSize, ContentWidth, true, band.front().Line).Lines) {
        Svg.Text(Left, Top + HeadingSize, HeadingSize, true, line, Ink);
        Top += HeadingLine;
      }
      // Replaces the last line's step of 28 by 22 + 12 = 34, leaving 12 between its baseline and
      // the grid.
      Top += HeadingSize + 12 - HeadingLine;
    }
    const int columns = int(band.size());
    const int rowWidth = int(table.Columns.size());
    int weights = 0;
    for (const TSourceBox& column : band) weights += ColumnWeight(column);
    std::vector<int> xs, widths;
    int x = Left;
    for (int c = 0; c < columns; ++c) {
      // Integer division rounds down, so the last column takes what is left and the grid ends at
      // the margin. A width of 1000 with weights 3, 2 and 2 gives 428, 285 and 287.
      const int w = c == columns - 1
                        ? Left + ContentWidth - x
                        : ContentWidth * ColumnWeight(band[std::size_t(c)]) / weights;
      xs.push_back(x);
      widths.push_back(w);
      x += w;
    }
    // Column headings.
    std::vector<TFittedCaption> headings;
    std::size_t headingLines = 1;
    for (int c = 0; c < columns; ++c) {
      const TSourceBox& column = band[std::size_t(c)];
      // The 12 taken off is a padding of 6 on either side. Headings may shrink to 12, further than
      // other captions, as columns can be narrow.
      headings.push_back(Caption(column.Caption, ColumnCaptionSize, SmallestCaption - 2,
                                 widths[std::size_t(c)] - 12, true, column.Line));
      headingLines = std::max(headingLines, headings.back().Lines.size());
    }
    const int headHeight = int(headingLines) * ColumnCaptionLine + 12;
    // All rows share one height, that of the tallest column. A multi-line column of two lines
    // needs 2 * 24 + 12 = 60; one line would need 36, so 44 stands.
    int rowHeight = TableRow;
    for (const TSourceBox& column : band)
      if (column.Type == 'M')
        rowHeight = std::max(rowHeight, (column.Hint > 0 ? column.Hint : 2) * TableLine + 12);
    const int gridTop = Top;
    const int gridBottom = gridTop + headHeight + table.Rows * rowHeight;
    CheckFits(gridBottom, band.front().Line);

    // Fills come first, then the lines and the outline, since later SVG shapes cover earlier ones.
    Svg.Rect(Left, gridTop, ContentWidth, headHeight, Heading, "", 0);
    Svg.Rect(Left, gridTop + headHeight, ContentWidth, table.Rows * rowHeight, White, "", 0);
    for (int c = 0; c < columns; ++c) {
      const TFittedCaption& heading = headings[std::size_t(c)];
      for (std::size_t l = 0; l < heading.Lines.size(); ++l)
        Svg.Text(xs[std::size_t(c)] + 6, gridTop + 6 + int(l + 1) * ColumnCaptionLine - 5,
                 heading.Size, true, heading.Lines[l], Ink);
    }
    for (int r = 0; r <= table.Rows; ++r) {
      const int y = gridTop + headHeight + r * rowHeight;
      Svg.Line(Left, y, Left + ContentWidth, y, Rule, r == 0 ? 2 : 1);
    }
    for (int c = 1; c < columns; ++c)
      Svg.Line(xs[std::size_t(c)], gridTop, xs[std::size_t(c)], gridBottom, Rule, 1);
    Svg.Rect(Left, gridTop, ContentWidth, gridBottom - gridTop, "none", Rule, 2);

    for (int r = 0; r < table.Rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const TSourceBox& column = band[std::size_t(c)];
        const int y = gridTop + headHeight + r * rowHeight;
        TRect cell{xs[std::size_t(c)], y, widths[std::size_t(c)], rowHeight};
        // The tick box is a square of 36 centred in its cell, and the record takes this square so
        // that the tick falls inside it.
        if (column.Type == 'K') {
          cell = {cell.X + (cell.W - 36) / 2, y + (rowHeight - 36) / 2, 36, 36};
          Svg.Rect(cell.X, cell.Y, cell.W, cell.H, White, Rule, 2);
        }
        const std::string name = column.Caption + " (row " + std::to_string(r + 1) + ")";
        // Rows advance by the columns of the whole table, not of this band. With first 10, six
        // columns and a band from 4, its second column in the second row is 10 + 6 + 4 + 1 = 21.
        const int index = first + r * rowWidth + int(from) + c;
        Placed.push_back(RecordFor(column, index, name, cell, true));
      }
    }
    Top = gridBottom + RowGap + 8;
  }

  // A caption that fits its width, smaller when a word is too long at its
  // own size; TInOutError naming the line when even the smallest size will not do.
  TFittedCaption Caption(const std::string& text, int size, int minSize, double width, bool bold,
                         int line) const {
    TFittedCaption fitted = FitCaption(text, size, minSize, width, bold);
    if (!fitted.Fits)
      throw TInOutError(Form.FileName, line, "the caption \"" + text + "\" is too wide for its box");
    return fitted;
  }

  // A bottom edge exactly on the foot still fits. Nothing moves on to another page: a full page is
  // an error in the source.
  void CheckFits(int bottom, int line) const {
    if (bottom <= Foot) return;
    throw TInOutError(Form.FileName, line,
                      "page " + std::to_string(Source.Number) +
                          " is full: the boxes from this line on reach " + std::to_string(bottom) +
                          ", below the page's foot at " + std::to_string(Foot));
  }

  const TFormSource& Form;
  const TSourcePage& Source;
  TFormPage& Page;
  // Members are initialised in the order declared here: Width and Height must precede Svg, and
  // ContentWidth must precede Quarter, which are made from them.
  const int Width, Height;
  TSvg Svg;
  const int Left, ContentWidth, Foot, Quarter;
  int Top = 0;
  std::vector<TCell> Row;
  int RowUsed = 0;
  std::vector<TFormRecord> Placed;
  std::vector<TFormRecord> Records;
};

}  // namespace

// Makes a fresh planner for each page, so no position or waiting row carries over. It fills the
// page's number, orientation and boxes and returns the SVG; the image's name is left to the
// caller.
std::string PlanPage(const TFormSource& form, const TSourcePage& source, TFormPage& page) {
  return TPagePlanner(form, source, page).Plan();
}
