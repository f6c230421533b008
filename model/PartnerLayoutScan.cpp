#include "PartnerLayoutScan.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace {

constexpr std::string_view StatementItemTag = "[StatementItem]";
constexpr int StatementItemLines = 11;

// Walks the lines of the bytes from a position; past the end, lines are empty.
class TLineCursor {
public:
  TLineCursor(std::string_view bytes, std::size_t pos) : Bytes(bytes), Pos(pos) {}
  std::string_view Next() {
    if (Pos >= Bytes.size()) return {};
    const std::size_t lf = Bytes.find('\n', Pos);
    const std::size_t end = lf == std::string_view::npos ? Bytes.size() : lf;
    std::string_view line = Bytes.substr(Pos, end - Pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Pos = end + 1;
    return line;
  }
  std::size_t Position() const { return Pos; }

private:
  std::string_view Bytes;
  std::size_t Pos;
};

bool StartsLine(std::string_view bytes, std::size_t at) { return at == 0 || bytes[at - 1] == '\n'; }

bool IsCount(std::string_view line) {
  int n = 0;
  return ParseInteger(Trim(line), n);
}

}  // namespace

bool ScanForOldPartnerLayout(std::string_view bytes) {
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = bytes.find(StatementItemTag, from);
    if (at == std::string_view::npos) return false;
    from = at + 1;
    if (!StartsLine(bytes, at)) continue;
    TLineCursor lines(bytes, at);
    if (lines.Next() != StatementItemTag) continue;
    for (;;) {
      for (int i = 0; i < StatementItemLines; ++i) lines.Next();
      const std::string_view next = lines.Next();
      if (next == StatementItemTag) continue;
      if (next == "[Partner]") return true;
      // The last partner's items are followed by the interest-paid-net list.
      if (IsCount(next) && TLineCursor(bytes, lines.Position()).Next() == "[Partnership Interest Paid Net]")
        return true;
      break;
    }
    from = lines.Position();
  }
}
