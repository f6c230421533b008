#include "TTextSearch.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>

namespace {

constexpr int NoStart = INT_MAX;
// Times the text's size: replies of a usual depth never need the index.
constexpr std::size_t ScansBeforeIndex = 32;

// Prefix doubling with counting sorts: O(n log n). Starts are ints, so the
// text must be shorter than INT_MAX.
std::vector<int> SuffixArray(std::string_view text) {
  const std::size_t n = text.size();
  std::vector<int> sa(n), order(n), rank(n), next(n);
  std::vector<std::size_t> count(std::max<std::size_t>(256, n) + 1);
  for (std::size_t i = 0; i < n; ++i) {
    rank[i] = static_cast<unsigned char>(text[i]);
    order[i] = int(i);
  }
  // Puts the starts of order, already sorted by what follows their first k
  // characters, into sa stably sorted by rank.
  const auto sortByRank = [&] {
    std::fill(count.begin(), count.end(), 0);
    for (const int r : rank) ++count[std::size_t(r)];
    for (std::size_t r = 1; r < count.size(); ++r) count[r] += count[r - 1];
    for (std::size_t j = n; j-- > 0;) {
      const int s = order[j];
      sa[--count[std::size_t(rank[std::size_t(s)])]] = s;
    }
  };
  sortByRank();
  for (std::size_t k = 1; k < n; k *= 2) {
    std::size_t p = 0;
    for (std::size_t s = n - k; s < n; ++s) order[p++] = int(s); // nothing k on: first
    for (const int s : sa)
      if (std::size_t(s) >= k) order[p++] = s - int(k);
    sortByRank();
    const auto second = [&](int s) {
      return std::size_t(s) + k < n ? rank[std::size_t(s) + k] : -1;
    };
    next[std::size_t(sa[0])] = 0;
    for (std::size_t j = 1; j < n; ++j) {
      const int a = sa[j - 1], b = sa[j];
      const bool same = rank[std::size_t(a)] == rank[std::size_t(b)] && second(a) == second(b);
      next[std::size_t(b)] = next[std::size_t(a)] + (same ? 0 : 1);
    }
    rank.swap(next);
    if (std::size_t(rank[std::size_t(sa[n - 1])]) == n - 1) break; // all told apart
  }
  return sa;
}

} // namespace

std::size_t TTextSearch::Scan(std::string_view pattern, std::size_t from, std::size_t end) {
  if (from >= end) return None;
  const std::size_t at = Text.substr(0, end).find(pattern, from);
  ScannedBytes += (at == None ? end : at) - from;
  return at;
}

std::size_t TTextSearch::Find(std::string_view pattern, std::size_t from, std::size_t end) {
  end = std::min(end, Text.size());
  if (from >= end) return None;
  if (!UseIndex() || pattern.empty()) return Scan(pattern, from, end);
  const std::size_t at = Indexed(pattern, from);
  return at != None && at + pattern.size() <= end ? at : None;
}

std::size_t TTextSearch::FindFollowed(std::string_view pattern, std::string_view followers,
                                      std::size_t from, std::size_t end) {
  end = std::min(end, Text.size());
  if (!UseIndex()) {
    for (std::size_t at = Scan(pattern, from, end); at != None; at = Scan(pattern, at + 1, end))
      if (at + pattern.size() < end && followers.find(Text[at + pattern.size()]) != None) return at;
    return None;
  }
  std::size_t first = None;
  std::string withFollower(pattern);
  withFollower += ' ';
  for (const char follower : followers) {
    withFollower.back() = follower;
    first = std::min(first, Find(withFollower, from, end));
  }
  return first;
}

bool TTextSearch::UseIndex() {
  if (Built) return true;
  if (Text.empty() || ScannedBytes <= ScansBeforeIndex * Text.size() ||
      Text.size() >= std::size_t(INT_MAX / 2))
    return false;
  Suffixes = SuffixArray(Text);
  const std::size_t n = Suffixes.size();
  Place.resize(n);
  for (std::size_t i = 0; i < n; ++i) Place[std::size_t(Suffixes[i])] = int(i);
  Earliest.assign(2 * n, NoStart);
  for (std::size_t i = 0; i < n; ++i) Earliest[n + i] = Suffixes[i];
  for (std::size_t i = n - 1; i > 0; --i)
    Earliest[i] = std::min(Earliest[2 * i], Earliest[2 * i + 1]);
  Built = true;
  return true;
}

// Takes the starts before `before` out of the tree, so the earliest start left
// in a range of suffixes is the first match at or after it.
void TTextSearch::Forget(std::size_t before) {
  const std::size_t n = Suffixes.size();
  for (; Forgotten < before && Forgotten < n; ++Forgotten) {
    std::size_t i = n + std::size_t(Place[Forgotten]);
    Earliest[i] = NoStart;
    for (i /= 2; i > 0; i /= 2) Earliest[i] = std::min(Earliest[2 * i], Earliest[2 * i + 1]);
  }
}

std::size_t TTextSearch::Indexed(std::string_view pattern, std::size_t from) {
  if (from < Forgotten) return Scan(pattern, from, Text.size()); // asked out of order
  Forget(from);
  const auto prefix = [&](int start) { return Text.substr(std::size_t(start), pattern.size()); };
  const auto first =
      std::lower_bound(Suffixes.begin(), Suffixes.end(), pattern,
                       [&](int start, std::string_view p) { return prefix(start) < p; });
  const auto last =
      std::upper_bound(first, Suffixes.end(), pattern,
                       [&](std::string_view p, int start) { return p < prefix(start); });
  // The minimum over [first, last) of the tree's leaves.
  const std::size_t n = Suffixes.size();
  int earliest = NoStart;
  for (std::size_t lo = n + std::size_t(first - Suffixes.begin()),
                   hi = n + std::size_t(last - Suffixes.begin());
       lo < hi; lo /= 2, hi /= 2) {
    if (lo & 1) earliest = std::min(earliest, Earliest[lo++]);
    if (hi & 1) earliest = std::min(earliest, Earliest[--hi]);
  }
  return earliest == NoStart ? None : std::size_t(earliest);
}
