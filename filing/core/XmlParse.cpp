// The subset of XML that the gateway's replies and the program's own files
// use, read leniently:
// - text between tags is dropped; a stretch without any tag is the value,
//   untrimmed;
// - an element ends at the first end tag of its name (followed by TAB, LF, CR,
//   a blank or ">"), so a nested element of the same name ends its parent;
//   without one it runs to the next start of its name, or is empty with the
//   value " ";
// - an empty-element tag and a processing instruction are children with the
//   value " "; the outermost declaration renames the element parsed into;
// - comments and CDATA sections are children holding their text;
// - nothing is decoded: "&amp;" stays as it stands.
// Every search stops at the end of the range being parsed, and the work runs
// from a stack rather than by recursion, so no input can read outside the text
// or exhaust the stack. The searches for a name's end or next start read
// ahead through everything the element holds: an index of the end tags
// answers the first at once, and a TTextSearch the rest, so the time grows
// with the text and not with its depth.
#include "XmlParse.h"

#include "filing/core/TEndTags.h"
#include "filing/core/TTextSearch.h"
#include "filing/core/TXMLObject.h"

#include <string>
#include <vector>

namespace {

constexpr auto None = std::string_view::npos;
constexpr std::string_view CommentStart = "!--";
constexpr std::string_view CommentEnd = "--";
constexpr std::string_view CDataStart = "![CDATA[";
constexpr std::string_view CDataEnd = "]]";

constexpr std::string_view EndTagNameEnds = "\t\n\r >";

class TXmlParse {
public:
  TXmlParse(std::string_view text, int maxDepth)
      : Text(text), MaxDepth(maxDepth), EndTags(text), Names(text) {}

  bool Into(TXMLObject& element) {
    Begin(element, 0, Text.size(), 0);
    while (!Ranges.empty() && !TooDeep) Step();
    return !TooDeep;
  }

private:
  // A stretch of the text still to be parsed into Element.
  struct TRange {
    TXMLObject* Element;
    std::size_t Pos;
    std::size_t End;
    int Depth;  // of Element below the element parsed into
  };

  // Where what lies wholly inside [from, end), or None.
  std::size_t Find(std::string_view what, std::size_t from, std::size_t end) const {
    if (from >= end) return None;
    return Text.substr(0, end).find(what, from);
  }

  std::size_t Behind(char c, std::size_t from, std::size_t end) const {
    const std::size_t at = Find(std::string_view(&c, 1), from, end);
    return at == None ? end : at + 1;
  }

  void Begin(TXMLObject& element, std::size_t from, std::size_t end, int depth) {
    const std::size_t lt = Find("<", from, end);
    if (lt != None) {
      Ranges.push_back({&element, lt, end, depth});
      return;
    }
    element.Value = Text.substr(from, end - from);
    element.Verbatim = true;
  }

  // The first end tag of name that TAB, LF, CR, a blank or ">" follows.
  std::size_t FindEndTag(std::string_view name, std::size_t from, std::size_t end) {
    if (TEndTags::Indexes(name)) return EndTags.Find(name, from, end);
    return Names.FindFollowed("</" + std::string(name), EndTagNameEnds, from, end);
  }

  std::size_t FindStartTag(std::string_view name, std::size_t from, std::size_t end) {
    return Names.Find("<" + std::string(name), from, end);
  }

  // The next "<" from pos; an end tag there is stepped over.
  std::size_t NextTag(std::size_t pos, std::size_t end) const {
    std::size_t lt = Find("<", pos, end);
    if (lt != None && lt + 1 < end && Text[lt + 1] == '/') lt = Find("<", lt + 1, end);
    return lt == None ? end : lt;
  }

  // Null once a child would lie deeper than the limit: the parse ends there.
  TXMLObject* AddParsed(const TRange& range, std::string_view name, std::string_view attributes,
                        std::string_view value) {
    if (MaxDepth != NoDepthLimit && range.Depth >= MaxDepth) {
      TooDeep = true;
      return nullptr;
    }
    TXMLObject& child =
        range.Element->AddElement(std::string(name), std::string(value), std::string(attributes));
    child.Verbatim = true;
    return &child;
  }

  static std::string_view NameOf(std::string_view tag) { return tag.substr(0, tag.find(' ')); }

  static std::string_view AttributesOf(std::string_view tag) {
    const std::size_t blank = tag.find(' ');
    return blank == None ? std::string_view() : tag.substr(blank + 1);
  }

  // A comment or CDATA section whose text starts at textStart; returns the
  // position behind it. One left open takes the rest of the range.
  std::size_t AddSection(const TRange& range, std::string_view tag, std::size_t textStart,
                         std::string_view closer) {
    const std::size_t end = range.End;
    const std::size_t close = Find(closer, textStart, end);
    const std::size_t textEnd = close == None ? end : close;
    AddParsed(range, NameOf(tag), {}, Text.substr(textStart, textEnd - textStart));
    return close == None ? end : Behind('>', close + closer.size(), end);
  }

  void Step() {
    TRange& range = Ranges.back();
    const std::size_t lt = Find("<", range.Pos, range.End);
    const std::size_t gt = lt == None ? None : Find(">", lt + 1, range.End);
    if (gt == None) {  // no more tags, or a "<" never closed: the rest is ignored
      Ranges.pop_back();
      return;
    }
    TXMLObject& element = *range.Element;
    std::string_view tag = Text.substr(lt + 1, gt - lt - 1);
    std::size_t pos = gt + 1;

    if (tag.starts_with('?') || tag.ends_with('/')) {
      if (tag.ends_with('/')) tag.remove_suffix(1);
      if (tag.starts_with('?') && range.Depth == 0) {
        element.Name = NameOf(tag);
        element.Attributes = AttributesOf(tag);
        element.ParseAttributes();
      } else {
        AddParsed(range, NameOf(tag), AttributesOf(tag), " ");
      }
    } else if (tag.starts_with(CommentStart)) {
      pos = AddSection(range, tag, lt + 1 + CommentStart.size(), CommentEnd);
    } else if (tag.starts_with(CDataStart)) {
      pos = AddSection(range, tag, lt + 1 + CDataStart.size(), CDataEnd);
    } else {
      const std::string_view name = NameOf(tag);
      std::size_t close = FindEndTag(name, pos, range.End);
      if (close == None) close = FindStartTag(name, pos, range.End);
      if (close == None) {
        AddParsed(range, name, AttributesOf(tag), " ");
      } else {
        TXMLObject* child = AddParsed(range, name, AttributesOf(tag), {});
        if (!child) return;
        const std::size_t contentStart = pos;
        const int depth = range.Depth + 1;
        range.Pos = NextTag(Behind('>', close, range.End), range.End);
        // The parent's place is kept first: Begin may grow the stack under it.
        if (close > contentStart) Begin(*child, contentStart, close, depth);
        return;
      }
    }
    range.Pos = NextTag(pos, range.End);
  }

  std::string_view Text;
  const int MaxDepth;
  bool TooDeep = false;
  TEndTags EndTags;
  TTextSearch Names;
  std::vector<TRange> Ranges;
};

}  // namespace

bool ParseXml(TXMLObject& into, std::string_view text, int maxDepth) {
  return TXmlParse(text, maxDepth).Into(into);
}
