/*
 * Writes values into a page's boxes by index. The other writers turn their value into a string and
 * end in Text, which empties a blank date's picture before storing it. Constructing a filler
 * empties the page, so it must come before the first write.
 */
#include "PageFiller.h"

#include "model/PersonalDetails.h"
#include "platform/core/FixedText.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/TStringList.h"

#include <string_view>

namespace {

// A date left empty is stored as its picture, "  /  /    " (or with the
// two-digit year); a form shows it as an empty box.
bool IsBlankDate(std::string_view text) {
  if (text.size() != 8 && text.size() != 10) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool separator = i == 2 || i == 5;
    // Positions 2 and 5 must hold a slash or the configured separator and the others a blank, so a
    // single digit makes the text a real entry.
    if (separator ? c != '/' && c != FormatSettings().DateSeparator : c != ' ') return false;
  }
  return true;
}

}  // namespace

TPageFiller::TPageFiller(TFormPage& page) : Page(page) {
  // A page without records gives the range 0 to -1, for which Clear does nothing.
  Clear(0, Page.Records.Count() - 1);
}

void TPageFiller::Text(int box, const std::string& text) {
  SetRecordText(Page.Records, box, IsBlankDate(text) ? std::string() : text);
}

void TPageFiller::Money(int box, double pounds) {
  Text(box, FormatMoney(pounds));
}

void TPageFiller::MoneyOrZero(int box, double pounds) {
  Text(box, FormatMoney(pounds, true));
}

void TPageFiller::Tick(int box, bool ticked) {
  Text(box, ticked ? TickText : "");
}

void TPageFiller::NoYes(int k, int answer) {
  // An answer other than 1, an unset 0 included, ticks "No", so one box of the pair is ticked
  // after each call.
  Tick(k, answer != 1);
  Tick(k + 1, answer == 1);
}

void TPageFiller::Lines(int box, const TStringList& lines) {
  Text(box, lines.Text());
}

void TPageFiller::Clear(int first, int last) {
  for (int box = first; box <= last; ++box) Text(box, "");
}

std::string NameText(const TPersonalDetails& details) {
  return details.Title + " " + details.FirstNames + " " + details.Surname;
}

int PrintMeter(int done, int total) {
  // With nothing to count the run reads as complete, and the division by zero is avoided.
  if (total <= 0) return 100;
  return int(Round(double(done) / total * 100));
}
