// The share-scheme events gathered into one list of work events, as the
// share-schemes facsimile and the filed return both walk them.
#pragma once

#include "model/ShareSchemes.h"
#include "platform/core/TStringList.h"

#include <functional>
#include <initializer_list>
#include <string>

// Empties list, then adds one work event per event that names a company: the
// six lists in kind order (1 savings-related to 6 all-employee), each in list
// order; the first becomes current. Stage (SubKind) comes from the taxed
// amounts: a cancellation wins over an exercise, an exercise over a grant.
void BuildShareWorkList(const TShareSchemes& schemes, TTmpTaxableEventList& list);

// The summary of the share-scheme pages walks each kind's events against
// the tests of its boxes: the first event for which a test holds names that
// box, and every other event with a reference goes to the notes.
struct TShareBoxFind {
  bool Found = false;
  std::string Company;
  int Unlisted = 0;
};

template <class TEvent> struct TShareBoxTest {
  TShareBoxFind& Box;
  std::function<bool(const TEvent&)> Holds;
};

template <class TEvent, class TList>
void ScanShareEvents(const TList& events, std::initializer_list<TShareBoxTest<TEvent>> tests,
                     const std::function<void(const TEvent&)>& unused) {
  for (const auto& e : events) {
    bool used = false;
    for (const TShareBoxTest<TEvent>& t : tests) {
      if (t.Box.Found || !t.Holds(*e)) continue;
      t.Box = {true, e->Company, e->Unlisted};
      used = true;
    }
    if (!used && !e->Event.empty()) unused(*e);
  }
}

// The additional information of the summary: the user's lines, then " - ",
// to which the events that name no box are appended.
class TShareNotes {
public:
  explicit TShareNotes(const TStringList& lines) : Lines(lines) { Lines.Add(" - "); }
  void AppendCompany(const std::string& company) { Lines[Lines.Count() - 1] += ", " + company; }
  void AddLine(const std::string& line) { Lines.Add(line); }
  const TStringList& Text() const { return Lines; }

private:
  TStringList Lines;
};
