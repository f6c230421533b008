/*
 * Searches the raw bytes for runs of statement items and judges the layout by what follows each
 * run. A run that ends in neither of the two old ways decides nothing, and the search goes on
 * after it.
 */
#include "PartnerLayoutScan.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TextLines.h"

namespace {

constexpr std::string_view StatementItemTag = "[StatementItem]";
// The trade index and ten figures that TStatementItem::Io stores from version 6; the two must
// change together.
constexpr int StatementItemLines = 11;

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
    std::size_t pos = at;
    // The whole line must be the tag, so a longer line that merely begins with it is passed over.
    if (NextLine(bytes, pos) != StatementItemTag) continue;
    for (;;) {
      for (int i = 0; i < StatementItemLines; ++i) NextLine(bytes, pos);
      const std::string_view next = NextLine(bytes, pos);
      // This tag line is already consumed, so the loop goes straight on to that item's eleven
      // lines.
      if (next == StatementItemTag) continue;
      if (next == "[Partner]") return true;
      // The last partner's items are followed by the interest-paid-net list.
      std::size_t following = pos;
      if (IsCount(next) && NextLine(bytes, following) == "[Partnership Interest Paid Net]")
        return true;
      break;
    }
    // Resumes after the lines already read, so the items of one run are not examined again.
    from = pos;
  }
}
