#include "TEndTags.h"

#include <algorithm>

namespace {

constexpr std::string_view NameEnds = "\t\n\r ><";

}  // namespace

// Each name runs to the next "<" at the latest, so the names never overlap
// and the text is read about twice.
TEndTags::TEndTags(std::string_view text) {
  for (std::size_t lt = text.find("</"); lt != None; lt = text.find("</", lt + 1)) {
    const std::size_t start = lt + 2;
    const std::size_t stop = text.find_first_of(NameEnds, start);
    if (stop == None || text[stop] == '<') continue;  // nothing that may follow a name
    ByName[text.substr(start, stop - start)].At.push_back(lt);
  }
}

bool TEndTags::Indexes(std::string_view name) { return name.find_first_of(NameEnds) == None; }

std::size_t TEndTags::Find(std::string_view name, std::size_t from, std::size_t end) {
  const auto found = ByName.find(name);
  if (found == ByName.end()) return None;
  TPlaces& places = found->second;
  if (places.Next > 0 && places.At[places.Next - 1] >= from)  // asked out of order
    places.Next = std::size_t(std::lower_bound(places.At.begin(), places.At.end(), from) -
                              places.At.begin());
  while (places.Next < places.At.size() && places.At[places.Next] < from) ++places.Next;
  if (places.Next == places.At.size()) return None;
  const std::size_t at = places.At[places.Next];
  return at + 2 + name.size() < end ? at : None;
}
