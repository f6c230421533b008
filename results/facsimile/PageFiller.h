// Writing a facsimile page's boxes by their index in the page's layout, in
// the words the fillers use: clear the page, a text, the two money formats,
// a tick, a No/Yes pair, lines, the taxpayer's name. No Qt: a filler is
// plain model and engine reading.
#pragma once

#include "results/layouts/FormLayouts.h"

#include <string>

class TPersonalDetails;
class TStringList;

// The tick mark of the layout's symbol font (Wingdings' 0xFC).
inline constexpr char TickText[] = "\xFC";

class TPageFiller {
public:
  // Clears every box first: whatever a filler leaves unwritten is empty.
  explicit TPageFiller(TFormPage& page);

  void Text(int box, const std::string& text);  // an empty date's picture is left out
  void Money(int box, double pounds);        // a single blank when zero
  void MoneyOrZero(int box, double pounds);  // "£0.00" when zero
  void Tick(int box, bool ticked);
  // Box k is "No", k + 1 "Yes": k + 1 is ticked when the answer is 1.
  void NoYes(int k, int answer);
  void Lines(int box, const TStringList& lines);  // each line followed by CR LF
  void Clear(int first, int last);                // boxes first to last, both in

private:
  TFormPage& Page;
};

// Title, first names and surname, a blank between each.
std::string NameText(const TPersonalDetails& details);

// The meter of a print run: done of total as a whole percentage, an exact
// half going to the even one.
int PrintMeter(int done, int total);
