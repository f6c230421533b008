/*
 * Shapes headings, amounts, table rows and text blocks as strings and passes each through Line,
 * the one way to the writer.
 */
#include "TReport.h"

#include "platform/core/FixedText.h"
#include "platform/core/Format.h"

void TReport::Heading(std::string_view title, char underline) {
  Line(title);
  Line(std::string(title.size(), underline));
}

void TReport::Money(std::string_view label, double value) {
  Line(std::string(label) + MoneyToStr(value));
}

void TReport::TableRow(std::string_view label, double amount) {
  // The widths are minimums: a longer label is not cut but pushes the amounts to the right.
  Line(Format("%-50s %-12.2f", label, amount));
}

void TReport::TableRow(std::string_view label, double amount, double second) {
  Line(Format("%-50s %-12.2f %12.2f", label, amount, second));
}

void TReport::Block(std::string_view label, const TStringList& lines, int indent) {
  if (lines.Empty()) return;
  Line(std::string(label) + lines[0]);
  for (int i = 1; i < lines.Count(); ++i) Line(std::string(std::size_t(indent), ' ') + lines[i]);
}

void TReport::Flag(int answer, std::string_view text) {
  // Any other value, not only 0, prints nothing.
  if (answer == 1) Line(text);
}

void TReport::AdditionalInformation(const TStringList& lines) {
  if (lines.Empty()) return;
  Heading("Additional information", '-');
  for (const auto& line : lines) Line(line);
}
