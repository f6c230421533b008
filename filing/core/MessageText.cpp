/*
 * Converts message text between the tree's Windows-1252 and UTF-8, testing the byte structure of
 * incoming text to decide whether to decode it or keep it as it is.
 */
#include "MessageText.h"

#include "platform/core/Cp1252.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Gives -1 for a byte that cannot start a character: a continuation byte, C0, C1 or anything above
// F4.
int ContinuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const int extra = ContinuationBytes(static_cast<unsigned char>(s[i++]));
    // i is already past the lead byte, so this keeps the loop below from reading beyond the end of
    // a cut-off character.
    if (extra < 0 || s.size() - i < std::size_t(extra)) return false;
    for (int k = 0; k < extra; ++k, ++i)
      if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

std::string ToMessageBytes(std::string_view treeText) { return Cp1252ToUtf8(treeText); }

std::string FromMessageBytes(std::string_view bytes) {
  // The mark goes first, so it is dropped even when the rest turns out not to be UTF-8.
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  if (!IsUtf8(bytes)) return std::string(bytes);
  return Utf8ToCp1252(bytes);
}
