// The lines of the ASCII export, with the shapes every section block shares.
#pragma once

#include "platform/core/TLineWriter.h"
#include "platform/core/TStringList.h"

#include <string>
#include <string_view>

class TReport {
public:
  explicit TReport(TLineWriter& writer) : W(writer) {}

  void Line(std::string_view text = "") { W.WriteLine(text); }
  // The heading, then a line of as many underline characters.
  void Heading(std::string_view title, char underline);
  // The label followed by an amount as the document file writes it.
  void Money(std::string_view label, double value);
  // Nothing for an empty text; otherwise its first line after the label and
  // every further line after indent blanks.
  void Block(std::string_view label, const TStringList& lines, int indent);
  // The text when the answer is 1.
  void Flag(int answer, std::string_view text);
  // "Additional information", its rule and the lines, only when there are any.
  void AdditionalInformation(const TStringList& lines);

private:
  TLineWriter& W;
};
