// Value helpers shared by every model class, the engine and the pages.
#pragma once

#include "platform/core/TLineReader.h"
#include "platform/core/TLineWriter.h"
#include "platform/core/TStringList.h"

#include <string>
#include <string_view>

// Dates of most records expand a two-digit year with pivot 1 (only "00" is
// 2000); job, share-scheme and tax-credit dates use pivot 20.
constexpr int Pivot1 = 1;
constexpr int Pivot20 = 20;

extern const char* const MaritalStatusNames[5];
// The name for a stored status, or "" for a value outside 0 to 4.
std::string MaritalStatusName(int status);

// The ten-character blank date with the separator in force: "  /  /    ".
std::string BlankDateText();

// Not empty, not a blank date, converts with the short date format and is not
// the zero date 30/12/1899.
bool IsValidDate(std::string_view text);

// Puts the date separator in force at the third and sixth characters and
// expands a two-digit year; a text shorter than six characters, and the blank
// picture, become the ten-character blank date. TConvertError when the year
// part is not a number.
std::string NormaliseDate(std::string_view text, int pivot);

// Blanks, with a separator or a blank as the third and sixth characters: the
// blank date of any layout, "  /  /    " or "  .  .  ", and the empty text.
bool IsBlankPicture(std::string_view text);

// What a date line of a file may hold: the blank picture, or a day there is
// written as the program writes dates now or wrote them in older layouts:
// day, separator, month, separator and a year of four digits or two (which
// the pivot expands), any character but a letter or digit as the separator.
// True with the line normalised (NormaliseDate) into date; false for any
// other line, date untouched.
bool ReadDateLine(std::string_view text, int pivot, std::string& date);

// A multi-line text: its lines, the last ending in the character 255 (a "?"
// before file version 4); an empty text is the marker alone, and reads back
// as no lines. TInOutError when the file ends before the marker.
void ReadStringList(TLineReader& in, TStringList& list, double version);
void WriteStringList(TLineWriter& out, const TStringList& list);

double MinDouble(double a, double b);
double MaxDouble(double a, double b);
std::string CopyText(const std::string& text);

// Replaces every occurrence of pattern (letters a to z compared without case)
// and searches again from the start, so "aa" -> "a" turns "aaaa" into "a".
// When the replacement itself holds the pattern, one pass left to right.
std::string ReplaceAllNoCase(std::string_view pattern, std::string_view text,
                             std::string_view replacement);

const char* BoolText(int value);  // "true" for 1 only
