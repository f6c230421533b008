/*
 * Estimates text widths from a small table of character classes, without a font at hand, and
 * breaks captions by them. FitCaption wraps anew at each smaller size, since both the widths and
 * the line breaks change with it.
 */
#include "CaptionWrap.h"

#include <cstring>

namespace {

// Advance widths in thousandths of the font size.
int CharWidth(unsigned char c) {
  struct TClass {
    const char* Chars;
    int Width;
  };
  // The first class that holds the character decides; characters in none get the default below.
  static const TClass classes[] = {
      {" .,:;'|!iIjl", 340},  {"ft()[]/-r\"", 450}, {"mwMW%@", 1000},
      {"ABCDEFGHJKLNOPQRSTUVXYZ&", 780}, {"0123456789#$*+<=>?^_~", 660},
  };
  // strchr also finds the terminating zero of the string, so a zero byte would match the first
  // class without this test.
  for (const TClass& cls : classes)
    if (c != 0 && std::strchr(cls.Chars, c)) return cls.Width;
  return c >= 0x80 ? 700 : 640;  // lower case letters and the rest
}

// Bold glyphs of the family are up to this much wider.
constexpr double BoldWidth = 1.15;

}  // namespace

// "Tax" at size 20 is (780 + 640 + 640) * 20 / 1000 = 41.2, or 47.38 in bold.
double CaptionWidth(const std::string& utf8, double fontSize, bool bold) {
  int total = 0;
  for (const unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) total += CharWidth(c);  // one per character, not per byte
  return total * fontSize / 1000.0 * (bold ? BoldWidth : 1.0);
}

std::vector<std::string> WrapCaption(const std::string& utf8, double fontSize, double width,
                                     bool bold) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t blank = utf8.find(' ', pos);
    const std::size_t end = blank == std::string::npos ? utf8.size() : blank;
    const std::string word = utf8.substr(pos, end - pos);
    pos = end + 1;
    // Repeated, leading and trailing blanks give empty words, so they vanish; a text of blanks
    // alone yields no lines.
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    // The first word of a line is taken whatever its width, or a word that is too long could never
    // be placed.
    if (line.empty() || CaptionWidth(longer, fontSize, bold) <= width) {
      line = longer;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Tries the starting size at least once, then goes down in steps of one. At minSize it returns the
// lines even if they do not fit, and the caller must look at Fits.
TFittedCaption FitCaption(const std::string& utf8, int size, int minSize, double width,
                          bool bold) {
  TFittedCaption fitted;
  for (fitted.Size = size;; --fitted.Size) {
    fitted.Lines = WrapCaption(utf8, fitted.Size, width, bold);
    fitted.Fits = true;
    for (const std::string& line : fitted.Lines)
      fitted.Fits = fitted.Fits && CaptionWidth(line, fitted.Size, bold) <= width;
    if (fitted.Fits || fitted.Size <= minSize) return fitted;
  }
}
