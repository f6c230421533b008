/*
 * Reads and writes the layout file through one shared walk, the Io templates of the list and item
 * classes. TLayoutLoader and TLayoutSaver offer the same calls, so the order of fields is set once
 * for both directions. The rest finds forms and pages and puts text into boxes.
 */
#include "FormLayouts.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Strings.h"
#include "platform/core/TLineReader.h"
#include "platform/core/TLineWriter.h"

#include <iostream>

namespace {

constexpr int MultiLineLines = 6;
constexpr char CrLf[] = "\r\n";

class TLayoutLoader {
public:
  // Read at compile time by the lists' Io to choose between building items and walking those
  // present.
  static constexpr bool IsLoading = true;
  explicit TLayoutLoader(TLineReader& reader) : R(reader) {}

  void Integer(int& n) { n = R.ReadInteger(); }
  void Count(int& n) { n = R.ReadInteger(); }  // 0 or less: no items
  void Text(std::string& s) { s = R.ReadLine(); }
  void SixLines(std::string& s) {
    s.clear();
    // Each of the six lines gets its CR LF, even an empty one, so a loaded text always has six
    // line ends.
    for (int i = 0; i < MultiLineLines; ++i) s += R.ReadLine() + CrLf;
  }

private:
  TLineReader& R;
};

class TLayoutSaver {
public:
  static constexpr bool IsLoading = false;
  explicit TLayoutSaver(TLineWriter& writer) : W(writer) {}

  void Integer(int n) { W.WriteLine(std::to_string(n)); }
  void Count(int n) { Integer(n); }
  void Text(const std::string& s) { W.WriteLine(s); }
  // The text's lines, cut or padded to six.
  void SixLines(const std::string& s) {
    std::size_t pos = 0;
    for (int i = 0; i < MultiLineLines; ++i) {
      // For "a", CR LF, "b" the lines written are "a", "b" and four empty ones. Once the text is
      // used up, pos lies past its end, and the min calls keep substr within range.
      const std::size_t end = std::min(s.find(CrLf, pos), s.size());
      W.WriteLine(s.substr(std::min(pos, s.size()), end - std::min(pos, s.size())));
      pos = end + 2;
    }
  }

private:
  TLineWriter& W;
};

}  // namespace

void TFormIRFormList::Load(TLineReader& reader) {
  TLayoutLoader loader(reader);
  // Io reads the count before it clears the list, so without this a bad count would leave the old
  // forms in place.
  Clear();
  Io(loader);
}

std::string TFormIRFormList::Text() {
  std::string bytes;
  TLineWriter writer(bytes);
  TLayoutSaver saver(writer);
  Io(saver);
  return bytes;
}

TFormIRForm* FindForm(TFormIRFormList& forms, const std::string& code) {
  const std::string wanted = UpperCase(code);
  for (auto& form : forms)
    if (UpperCase(form->FormCode) == wanted) return form.get();
  return nullptr;
}

// Goes by the page's own number, not by its position in the list.
TFormPage* FindPage(TFormPageList& pages, int number) {
  for (auto& page : pages)
    if (page->PageNumber == number) return page.get();
  return nullptr;
}

namespace {
// Counts for the whole run of the program, across all forms; nothing sets it back to zero.
int Missed = 0;
}

int BoxesMissed() {
  return Missed;
}

void SetRecordText(TFormRecordList& records, int index, const std::string& text) {
  if (index < 0 || index >= records.Count()) {
    ++Missed;
#ifndef NDEBUG
    std::cerr << "SetRecordText: box " << index << " of a page of " << records.Count()
              << " boxes\n";
#endif
    return;
  }
  records[index].Text = text;
}

void LoadFormLayoutFile(TFormIRFormList& forms, const std::string& path) {
  // Cleared before the file is read, so an unreadable file leaves an empty list and not the former
  // forms.
  forms.Clear();
  const std::string bytes = ReadFileBytes(path);
  TLineReader reader(bytes, path);
  forms.Load(reader);
}
