#include "FormSource.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TextLines.h"

#include <string_view>

namespace {

constexpr std::string_view BoxTypes = "TM$NKD";

class TSourceParser {
public:
  TSourceParser(const std::string& bytes, const std::string& fileName)
      : Bytes(bytes), Name(fileName) {}

  TFormSource Parse() {
    TFormSource form;
    form.FileName = Name;
    int texts = 0;
    TSourceTable* table = nullptr;
    std::string line;
    while (Next(line)) {
      const auto [word, rest] = Split(line);
      if (table) {
        const bool bandEmpty =
            table->Columns.size() == (table->Breaks.empty() ? 0 : table->Breaks.back().first);
        if (word == "end") {
          if (table->Columns.empty()) Fail("a table needs at least one column");
          if (bandEmpty) Fail("a band of a table needs at least one column");
          table = nullptr;
        } else if (word == "/") {
          if (bandEmpty) Fail("a band of a table needs at least one column");
          table->Breaks.push_back({table->Columns.size(), rest});
        } else {
          table->Columns.push_back(Box(word, rest));
        }
      } else if (word == "form") {
        form.Code = rest;
      } else if (word == "text") {
        if (++texts > 2) Fail("a form has two text lines");
        (texts == 1 ? form.Text1 : form.Text2) = rest;
      } else if (word == "page") {
        form.Pages.push_back(Page(rest));
      } else if (form.Pages.empty()) {
        Fail("a box before the first page line");
      } else if (word == "table") {
        TSourceItem& item = form.Pages.back().Items.emplace_back();
        const auto [rows, heading] = Split(rest);
        item.Table.Rows = Number(rows, "a table's row count");
        if (item.Table.Rows < 1) Fail("a table needs at least one row");
        item.Table.Heading = heading;
        table = &item.Table;
      } else {
        form.Pages.back().Items.push_back({Box(word, rest), {}});
      }
    }
    if (table) Fail("the table is not closed with \"end\"");
    if (form.Code.empty()) Fail("no \"form\" line names the form");
    return form;
  }

private:
  // The next line that is not blank or a comment, trimmed.
  bool Next(std::string& line) {
    while (Pos < Bytes.size()) {
      ++LineNo;
      line = Trim(NextLine(Bytes, Pos));
      if (!line.empty() && line[0] != '#') return true;
    }
    return false;
  }

  static std::pair<std::string, std::string> Split(const std::string& line) {
    const std::size_t blank = line.find_first_of(" \t");
    if (blank == std::string::npos) return {line, ""};
    return {line.substr(0, blank), Trim(line.substr(blank))};
  }

  int Number(const std::string& text, const char* what) {
    int value = 0;
    if (!ParseInteger(text, value)) Fail(std::string(what) + " is not a number: " + Quoted(text));
    return value;
  }

  TSourcePage Page(const std::string& rest) {
    TSourcePage page;
    page.Line = LineNo;
    const auto [number, more] = Split(rest);
    const auto [orientation, title] = Split(more);
    page.Number = Number(number, "a page number");
    if (orientation != "portrait" && orientation != "landscape")
      Fail("a page is \"portrait\" or \"landscape\", not " + Quoted(orientation));
    page.Landscape = orientation == "landscape";
    page.Title = title;
    return page;
  }

  TSourceBox Box(const std::string& word, const std::string& rest) {
    if (word.size() != 1 || BoxTypes.find(word[0]) == std::string_view::npos)
      Fail("unknown box type " + Quoted(word) + "; the types are T, M, $, N, K and D");
    TSourceBox box;
    box.Type = word[0];
    box.Line = LineNo;
    box.Caption = rest;
    const std::size_t bar = rest.rfind('|');
    if (bar != std::string::npos) {
      box.Caption = Trim(rest.substr(0, bar));
      box.Hint = Number(Trim(rest.substr(bar + 1)), "a size hint");
      if (box.Hint < 1) Fail("a size hint is 1 or more");
    }
    return box;
  }

  [[noreturn]] void Fail(const std::string& what) const { throw TInOutError(Name, LineNo, what); }

  std::string_view Bytes;
  std::string Name;
  std::size_t Pos = 0;
  int LineNo = 0;
};

}  // namespace

TFormSource ParseFormSource(const std::string& bytes, const std::string& fileName) {
  return TSourceParser(bytes, fileName).Parse();
}
