// Captions broken into lines that fit a width, for the page images. The
// widths are those of "DejaVu Sans", the family the images name, rounded up a
// little (bold a little more), so a caption never runs past its box.
#pragma once

#include <string>
#include <vector>

// The width of a UTF-8 text at a font size, in the same units.
double CaptionWidth(const std::string& utf8, double fontSize, bool bold = false);

// Breaks at blanks; a word too long for the width stands on a line of its own.
std::vector<std::string> WrapCaption(const std::string& utf8, double fontSize, double width,
                                     bool bold = false);

// A caption at the largest size from size down to minSize whose lines all
// fit the width; Fits is false when even minSize leaves a word too long.
struct TFittedCaption {
  int Size = 0;
  std::vector<std::string> Lines;
  bool Fits = true;
};
TFittedCaption FitCaption(const std::string& utf8, int size, int minSize, double width,
                          bool bold = false);
