// Reads a model class's lines: each class walks its Io(A&) with this archive
// to load and with TSaver to save, so the two cannot drift apart.
#pragma once

#include "model/TLayout.h"
#include "model/Utils.h"
#include "platform/core/TLineReader.h"

#include <string>
#include <vector>

class TLoader {
public:
  static constexpr bool IsLoading = true;

  TLoader(TLineReader& reader, TLayout layout) : R(reader), L(layout) {}

  double Version() const { return L.Version; }
  const TLayout& Layout() const { return L; }
  void SetPartnershipLayout(bool on) { L.PartnershipLayout = on; }

  // A tag line is stored as read and not compared with the expected tag, so
  // older files read as before; but it must have a tag's shape, "[" to "]",
  // or a deleted, doubled or broken line has shifted every line after it.
  // A tag keeps its first 255 characters.
  void Tag(std::string& s) { s = TagLine(TLineReader::ShortLineLength, false); }
  void LongTag(std::string& s) { s = TagLine(std::string::npos, false); }  // of any length
  // The personal details' tag, which may carry the partnership-layout "+".
  // Of any length: the "+" put in front of a tag of the most a tag may have
  // would make it too long for the next load.
  void MarkedTag(std::string& s) { s = TagLine(std::string::npos, true); }
  void Text(std::string& s) { s = R.ReadLine(); }
  void ShortText(std::string& s) { s = R.ReadShortLine(); }
  void Integer(int& n) { n = R.ReadInteger(); }
  void Money(double& v) { v = R.ReadReal(); }
  // The blank picture or a date in a form the program writes or wrote
  // (ReadDateLine); TInOutError for any other line.
  void Date(std::string& s, int pivot) { s = Normalised(R.ReadLine(), pivot); }
  void ShortDate(std::string& s, int pivot) { s = Normalised(R.ReadShortLine(), pivot); }
  void Lines(TStringList& list) { ReadStringList(R, list, L.Version); }
  void Blank() { R.ReadLine(); }

  // A list count: TInOutError for 0 or less, which the program never writes.
  void Count(int& n);
  // Before each list item: TInOutError when the file has ended.
  void BeginItem(int index, int count);

  // Amounts that share one line, written with the separator between them.
  template <class... D> void Amounts(const std::string& /*separator*/, D&... amounts) {
    const std::vector<double> values = R.ReadReals(int(sizeof...(amounts)));
    std::size_t i = 0;
    ((amounts = values[i++]), ...);
  }

private:
  std::string TagLine(std::size_t most, bool marked);
  std::string Normalised(const std::string& text, int pivot);

  TLineReader& R;
  TLayout L;
};
