// A page image written as SVG Tiny 1.2, which Qt draws: rectangles, lines and
// text in the page's own units. The same calls give the same bytes.
#pragma once

#include <string>

class TSvg {
public:
  TSvg(int width, int height);

  void Rect(int x, int y, int w, int h, const char* fill, const char* stroke, int strokeWidth);
  void Line(int x1, int y1, int x2, int y2, const char* stroke, int strokeWidth);
  enum class TAnchor { Start, Middle, End };
  // y is the baseline; the text is UTF-8.
  void Text(int x, int y, int size, bool bold, const std::string& text, const char* fill,
            TAnchor anchor = TAnchor::Start);

  std::string Finish() const { return Out + "</svg>\n"; }

private:
  std::string Out;
};
