// Captions broken into lines that fit a width, for the page images. The
// widths are those of "DejaVu Sans", the family the images name, rounded up a
// little, so a caption never runs past its box.
#pragma once

#include <string>
#include <vector>

// The width of a UTF-8 text at a font size, in the same units.
double CaptionWidth(const std::string& utf8, double fontSize);

// Breaks at blanks; a word too long for the width stands on a line of its own.
std::vector<std::string> WrapCaption(const std::string& utf8, double fontSize, double width);
