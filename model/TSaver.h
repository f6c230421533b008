// Writes a model class's lines in the newest layout; see TLoader.
#pragma once

#include "model/TLayout.h"
#include "model/Utils.h"
#include "platform/core/FixedText.h"
#include "platform/core/TLineWriter.h"

#include <string>

class TSaver {
public:
  static constexpr bool IsLoading = false;

  explicit TSaver(TLineWriter& writer) : W(writer) {}

  double Version() const { return NewestLayout.Version; }
  const TLayout& Layout() const { return NewestLayout; }

  void Tag(const std::string& s) { W.WriteLine(s); }
  void LongTag(const std::string& s) { W.WriteLine(s); }
  void MarkedTag(const std::string& s) { W.WriteLine(s); }
  void Text(const std::string& s) { W.WriteLine(s); }
  void ShortText(const std::string& s) { W.WriteLine(s); }
  void Integer(int n) { W.WriteLine(std::to_string(n)); }
  void Money(double v) { W.WriteLine(MoneyToStr(v)); }
  // A date too short to be one is written as the blank date, which is what
  // reading it back would make of it.
  void Date(const std::string& s, int /*pivot*/) { W.WriteLine(s.size() < 6 ? BlankDateText() : s); }
  void ShortDate(const std::string& s, int pivot) { Date(s, pivot); }
  void Lines(const TStringList& list) { WriteStringList(W, list); }
  void Blank() { W.WriteLine(""); }
  void Count(int n) { W.WriteLine(std::to_string(n)); }
  void BeginItem(int /*index*/, int /*count*/) {}

  // Amounts that share one line, the separator between them.
  template <class... D> void Amounts(const std::string& separator, D... amounts) {
    std::string line;
    for (const double v : {double(amounts)...}) {
      if (!line.empty()) line += separator;
      line += MoneyToStr(v);
    }
    W.WriteLine(line);
  }

private:
  TLineWriter& W;
};
