#include "MiniCalcReport.h"

#include "platform/core/DateTime.h"
#include "platform/core/FixedText.h"
#include "platform/core/Strings.h"

#include <cstring>
#include <optional>

namespace {

const char* const TextCell = "<TD><FONT FACE=\"Verdana\" SIZE=1>";
const char* const AmountCell = "<TD ALIGN=RIGHT><FONT FACE=\"Verdana\" SIZE=1>";
const char* const CellEnd = "</FONT></TD>";

// The text a cell shows in the report; none for the kinds a report leaves out.
std::optional<std::string> CellText(const TGridRows& rows, int row, int column) {
  switch (rows.Column(column).Kind) {
  case TCellKind::Text:
    return rows.Text(row, column);
  case TCellKind::Date:
    // A blank date reads as day 0, as the original's date cells did.
    return rows.Text(row, column).empty() ? DateToStr(ZeroDate) : rows.Text(row, column);
  case TCellKind::Money:
    return FormatMoney(rows.Number(row, column));
  default:
    return std::nullopt;
  }
}

}  // namespace

void AddReportHead(TStringList& lines, const std::string& title) {
  for (const char* line : {"<HTML>", "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">",
                           "<FONT FACE=\"Verdana\" SIZE=5><B>", "<CENTER>"})
    lines.Add(line);
  lines.Add(title);
  for (const char* line : {"</CENTER>", "</B></FONT>", "<P>"}) lines.Add(line);
}

void AddReportTable(TStringList& lines, const TGridRows& rows, int keyColumn) {
  lines.Add("<CENTER>");
  lines.Add("<TABLE BORDER=1>");
  lines.Add("<TR>");
  for (int c = 0; c < rows.ColumnCount(); ++c)
    lines.Add(std::string("<TH BGCOLOR=\"#F0F0F0\"><FONT FACE=\"Verdana\" SIZE=2><B>") +
              rows.Column(c).Heading + "</B></FONT></TH>");
  lines.Add("</TR>");
  for (int r = 0; r < rows.RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < rows.ColumnCount(); ++c) {
      const std::optional<std::string> text = CellText(rows, r, c);
      if (!text) continue;
      if (c == keyColumn && text->empty()) break;
      if (rows.Column(c).Kind == TCellKind::Money)
        cells.push_back(AmountCell + *text + CellEnd);
      else
        cells.push_back(TextCell + EscapeMarkup(*text) + CellEnd);
    }
    if (cells.empty()) continue;
    lines.Add("<TR>");
    for (std::string& cell : cells) lines.Add(std::move(cell));
    lines.Add("</TR>");
  }
  lines.Add("</TABLE>");
  lines.Add("</CENTER>");
}

void AddReportTail(TStringList& lines) {
  for (const char* line : {"</P>", "</BODY>", "</HTML>"}) lines.Add(line);
}

namespace {

// The longest name that follows the "#" at pos, in any case.
const TReportPlaceholder* PlaceholderAt(std::string_view line, std::size_t pos,
                                        std::span<const TReportPlaceholder> values) {
  const TReportPlaceholder* found = nullptr;
  std::size_t longest = 0;
  for (const TReportPlaceholder& value : values) {
    const std::string_view name = value.Name;
    if (name.size() > longest && SameText(line.substr(pos + 1, name.size()), name)) {
      found = &value;
      longest = name.size();
    }
  }
  return found;
}

}  // namespace

void FillPlaceholders(TStringList& lines, std::span<const TReportPlaceholder> values) {
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines[i];
    std::string filled;
    std::size_t pos = 0;
    for (std::size_t hash = line.find('#'); hash != std::string_view::npos;
         hash = line.find('#', pos)) {
      filled.append(line.substr(pos, hash - pos));
      if (const TReportPlaceholder* value = PlaceholderAt(line, hash, values)) {
        filled += EscapeMarkup(value->Value);
        pos = hash + 1 + std::strlen(value->Name);
      } else {
        filled += '#';
        pos = hash + 1;
      }
    }
    filled.append(line.substr(pos));
    lines[i] = std::move(filled);
  }
}
