#include "DocumentContents.h"

#include "model/TLayout.h"
#include "model/TTaxDocument.h"

#include <cstring>

namespace {

// Walks the document's lines as a save does, but keeps each value's bytes as
// they are: no formatting, and no rounding that could hide a change. Texts
// and lists carry their length, so no two documents run together.
class TContentsWriter {
public:
  static constexpr bool IsLoading = false;

  explicit TContentsWriter(std::string& out) : Out(out) {}

  double Version() const { return NewestLayout.Version; }
  const TLayout& Layout() const { return NewestLayout; }

  void Tag(const std::string& s) { Text(s); }
  void LongTag(const std::string& s) { Text(s); }
  void MarkedTag(const std::string& s) { Text(s); }
  void Text(const std::string& s) {
    Raw(s.size());
    Out += s;
  }
  void ShortText(const std::string& s) { Text(s); }
  void Integer(int n) { Raw(n); }
  void Money(double v) { Raw(v); }
  void Date(const std::string& s, int /*pivot*/) { Text(s); }
  void ShortDate(const std::string& s, int /*pivot*/) { Text(s); }
  void Lines(const TStringList& list) {
    Raw(list.Count());
    for (const std::string& line : list) Text(line);
  }
  void Blank() {}
  void Count(int n) { Raw(n); }
  void BeginItem(int /*index*/, int /*count*/) {}
  template <class... D> void Amounts(const std::string& /*separator*/, D... amounts) {
    (Money(double(amounts)), ...);
  }

private:
  template <class T> void Raw(T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    Out.append(bytes, sizeof value);
  }

  std::string& Out;
};

}  // namespace

void WriteDocumentContents(TTaxDocument& doc, std::string& out) {
  TContentsWriter writer(out);
  doc.Io(writer);
}
