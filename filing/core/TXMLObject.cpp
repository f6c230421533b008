/*
 * Builds, searches, writes and reads back the element tree. The add operations all end in
 * AddElement, whose private constructor sets the parent and splits the attribute text into
 * AttributeList. AsText and FindByName walk the tree with a stack of their own, so depth costs
 * heap and not call stack. Text goes out through ToMessageBytes and comes in through
 * FromMessageBytes and ParseXml.
 */
#include "TXMLObject.h"

#include "filing/core/MessageText.h"
#include "filing/core/TReplyBuffer.h"
#include "filing/core/XmlEscape.h"
#include "filing/core/XmlParse.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Strings.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TLineWriter.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view CommentStart = "!--";
constexpr std::string_view CDataStart = "![CDATA[";

// The attribute text in tokens: "=", a quoted string (quotes dropped) or a run
// up to a blank or "="; characters 0 to 32 stand between tokens.
class TAttributeTokens {
public:
  explicit TAttributeTokens(std::string_view text) : Text(text) {}

  // False at the end of the text.
  bool Next(std::string& token, bool& isEquals) {
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) <= ' ') ++Pos;
    if (Pos >= Text.size()) return false;
    const char c = Text[Pos];
    isEquals = c == '=';
    if (isEquals) {
      ++Pos;
      token = "=";
    } else if (c == '"' || c == '\'') {
      const std::size_t close = Text.find(c, Pos + 1);
      // A quote that is never closed takes the rest of the text as its token, and the next call
      // reports the end.
      const std::size_t end = close == std::string_view::npos ? Text.size() : close;
      token = Text.substr(Pos + 1, end - Pos - 1);
      Pos = close == std::string_view::npos ? end : end + 1;
    } else {
      const std::size_t end = std::min(Text.find_first_of(" =", Pos), Text.size());
      token = Text.substr(Pos, end - Pos);
      Pos = end;
    }
    return true;
  }

private:
  std::string_view Text;
  std::size_t Pos = 0;
};

// Deeper lines are indented no further, so the text stays linear in the
// tree's size however deep it nests; every message and reply the program
// knows lies well above it.
constexpr int MaxIndent = 16;

void AppendLine(std::string& out, int depth, std::string_view text) {
  out.append(std::size_t(std::min(depth, MaxIndent)), '\t');
  out += text;
  out += "\r\n";
}

// Verbatim is asked first and wins over Escape: text that is XML already would otherwise have its
// entities escaped a second time.
std::string ValueText(const TXMLObject& e) {
  if (e.Verbatim) return e.Value;
  if (e.Escape) return EscapeXmlText(e.Value);
  return EscapeXmlMarkup(e.Value);
}

// A parsed comment or CDATA section is written back as it was read: its start
// tag alone would open a comment that never ends.
std::string LeafLine(const TXMLObject& e) {
  const std::string_view name = e.Name;
  if (name.starts_with(CommentStart)) return "<!--" + e.Value + "-->";
  if (name.starts_with(CDataStart)) return "<![CDATA[" + e.Value + "]]>";
  // Reads the first character unchecked, so the name must not be empty; AsText skips nameless
  // leaves. Comments and CDATA also begin with "!" and must be caught above, or their text would
  // be lost here.
  if (name[0] == '?' || name[0] == '!') return e.OpenTag();
  return e.OpenTag() + ValueText(e) + e.CloseTag();
}

}  // namespace

TXMLObject::TXMLObject(std::string name, std::string attributes, std::string value)
    : TXMLObject(nullptr, std::move(name), std::move(attributes), std::move(value)) {}

TXMLObject::TXMLObject(TXMLObject* parent, std::string name, std::string attributes,
                       std::string value)
    : Name(std::move(name)), Parent(parent), Value(std::move(value)),
      Attributes(std::move(attributes)) {
  // Runs once per element: after a later assignment to Attributes, GetAttribute sees the old pairs
  // until ParseAttributes is called again, while OpenTag shows the new text at once.
  ParseAttributes();
}

TXMLObject& TXMLObject::AddElement(std::string name, std::string value, std::string attributes) {
  auto child = std::unique_ptr<TXMLObject>(
      new TXMLObject(this, std::move(name), std::move(attributes), std::move(value)));
  // Copied at the time of adding, so setting Escape on a parent afterwards leaves its present
  // children unchanged.
  child->Escape = Escape;
  return Children.Add(std::move(child));
}

TXMLObject& TXMLObject::AddValue(std::string name, std::string value) {
  return AddElement(std::move(name), std::move(value), {});
}

TXMLObject& TXMLObject::AddChild(std::string name) { return AddElement(std::move(name), {}, {}); }

const TXMLObject* TXMLObject::FindByName(std::string_view name) const {
  std::vector<const TXMLObject*> todo{this};
  while (!todo.empty()) {
    const TXMLObject* e = todo.back();
    todo.pop_back();
    if (SameText(e->Name, name)) return e;
    // Pushed last to first so that the first child is popped next: with children A and B, the
    // whole subtree of A is searched before B.
    for (int i = e->Children.Count() - 1; i >= 0; --i) todo.push_back(&e->Children[i]);
  }
  return nullptr;
}

TXMLObject* TXMLObject::FindByName(std::string_view name) {
  return const_cast<TXMLObject*>(std::as_const(*this).FindByName(name));
}

int TXMLObject::Depth() const {
  int depth = 0;
  for (const TXMLObject* e = Parent; e; e = e->Parent) ++depth;
  return depth;
}

std::string TXMLObject::GetAttribute(std::string_view name) const {
  for (const auto& entry : AttributeList) {
    // Split at the first "=", so a value may hold more of them: the entry Type=a=b gives "a=b". Of
    // two attributes with one name the earlier wins.
    const std::size_t eq = entry.find('=');
    if (SameText(std::string_view(entry).substr(0, eq), name)) return entry.substr(eq + 1);
  }
  return "";
}

// Expects name, "=" and value in turn. For version="1.0"? the tokens are version, =, 1.0 and ?;
// the first three are kept as version=1.0, and the lone ? is dropped at the end with result 0. A
// quoted "=" counts as a value, since isEquals is set for a bare one alone.
int TXMLObject::ParseAttributes() {
  AttributeList.Clear();
  enum class TExpect { Name, Equals, Value } expect = TExpect::Name;
  TAttributeTokens tokens(Attributes);
  std::string token, name;
  bool isEquals = false;
  while (tokens.Next(token, isEquals)) {
    switch (expect) {
    case TExpect::Name:
      if (isEquals) return 1;
      name = token;
      expect = TExpect::Equals;
      break;
    case TExpect::Equals:
      if (!isEquals) return 2;
      expect = TExpect::Value;
      break;
    case TExpect::Value:
      if (isEquals) return 1;
      AttributeList.Add(name + "=" + token);
      expect = TExpect::Name;
      break;
    }
  }
  return 0;
}

std::string TXMLObject::OpenTag() const {
  if (Attributes.empty()) return "<" + Name + ">";
  return "<" + Name + " " + Attributes + ">";
}

std::string TXMLObject::CloseTag() const { return "</" + Name + ">"; }

std::string TXMLObject::AsText() const {
  struct TStep {
    const TXMLObject* Element;
    int Depth;
    int NextChild;
  };
  std::string out;
  std::vector<TStep> steps{{this, Depth(), 0}};
  while (!steps.empty()) {
    TStep& step = steps.back();
    const TXMLObject& e = *step.Element;
    if (!e.HasChildren()) {
      if (!e.Name.empty()) AppendLine(out, step.Depth, LeafLine(e));
      steps.pop_back();
      continue;
    }
    if (step.NextChild == 0) AppendLine(out, step.Depth, e.OpenTag());
    if (step.NextChild < e.Children.Count()) {
      // NextChild moves on before the push, because push_back may move the steps and leave the
      // reference step dangling.
      const TStep child{&e.Children[step.NextChild++], step.Depth + 1, 0};
      steps.push_back(child);
      continue;
    }
    if (e.Parent) AppendLine(out, step.Depth, e.CloseTag());
    steps.pop_back();
  }
  return ToMessageBytes(out);
}

void TXMLObject::WriteTo(std::ostream& out) const { WriteBytes(out, AsText(), ""); }

void TXMLObject::SaveToFile(const std::string& path, TFileAccess access) const {
  WriteFileAtomically(path, AsText(), access);
}

// A file chosen to be read is held to a reply's depth: it may come from anywhere.
void TXMLObject::LoadFromFile(const std::string& path) {
  if (ParseXml(*this, FromMessageBytes(ReadFileBytes(path)), MaxReplyDepth)) return;
  // Drops the children present before the load too, so no partly read tree is left to be taken for
  // the file.
  ClearChildren();
  throw TInOutError(path, 0,
                    "its elements are nested more than " + std::to_string(MaxReplyDepth) +
                        " levels deep, so it was not read");
}

void TXMLObject::LoadFromString(std::string_view text) { ParseXml(*this, FromMessageBytes(text)); }

// The pointers stay owned by the tree and are good only until their elements are freed. The search
// starts at within itself, which may thus be the list.
std::vector<const TXMLObject*> FindRecords(const TXMLObject& within, std::string_view list,
                                           std::string_view record) {
  std::vector<const TXMLObject*> out;
  const TXMLObject* parent = within.FindByName(list);
  if (!parent) return out;
  for (const auto& child : parent->Children)
    if (SameText(child->Name, record)) out.push_back(child.get());
  return out;
}

// The closing question mark travels in the attribute text, so OpenTag, which adds just the angle
// brackets and a blank, yields a complete declaration.
std::unique_ptr<TXMLObject> NewMessageRoot() {
  return std::make_unique<TXMLObject>("?xml", "version=\"1.0\"?");
}
