// The element tree of the filing program: every message it sends is built as
// one and written out as indented text; every reply and file it reads back is
// parsed into one and searched by element name. It knows no namespaces, decodes
// no entities and validates nothing.
//
// Text in the tree is Windows-1252, as the model holds it; the message text
// written and read is UTF-8 (MessageText.h).
#pragma once

#include "filing/core/TXMLObjectList.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/TStringList.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TXMLObject {
public:
  // A root. Elements below it come from the add operations, which set Parent.
  explicit TXMLObject(std::string name, std::string attributes = {}, std::string value = {});
  virtual ~TXMLObject() = default;
  TXMLObject(const TXMLObject&) = delete;
  TXMLObject& operator=(const TXMLObject&) = delete;

  std::string Name;          // case preserved; may begin with "?" or "!"
  TXMLObject* const Parent;  // the element whose Children own this one; none for a root
  std::string Value;         // text of a leaf; never written for an element with children
  std::string Attributes;    // as written inside the start tag: Type="UTR", version="1.0"?
  TXMLObjectList Children;
  // The value is written through EscapeXmlText, the return's own escaping;
  // elements added below inherit it.
  bool Escape = false;
  // The value is XML text already (parsed from a reply, or escaped free text)
  // and is written as it stands. Any other value is written with its markup
  // characters escaped, so no typed text can change the shape of a message.
  bool Verbatim = false;
  TStringList AttributeList;  // "name=value" entries parsed from Attributes

  TXMLObject& AddElement(std::string name, std::string value, std::string attributes);
  TXMLObject& AddValue(std::string name, std::string value);
  TXMLObject& AddChild(std::string name);

  // The first element of the subtree in document order, this one included,
  // whose name matches ignoring the case of a to z; none when there is none.
  TXMLObject* FindByName(std::string_view name);
  const TXMLObject* FindByName(std::string_view name) const;

  int Depth() const;  // the number of ancestors
  bool HasChildren() const { return !Children.Empty(); }
  void ClearChildren() { Children.Clear(); }

  // The value of the attribute so named (case of a to z ignored); "" when absent.
  std::string GetAttribute(std::string_view name) const;
  // Rebuilds AttributeList from Attributes. 0 when the text was read to its
  // end; 1 when an "=" stood where a name or a value belonged; 2 when a second
  // word stood where "=" belonged. Pairs read before a stop are kept.
  int ParseAttributes();

  // Reads the whole file and parses it into this element; TInOutError when it
  // cannot be read, is larger than LargestFileRead, or is nested deeper than
  // a reply may be (then without children).
  virtual void LoadFromFile(const std::string& path);
  // Writes AsText; TInOutError when the stream fails.
  virtual void WriteTo(std::ostream& out) const;
  virtual std::string OpenTag() const;
  virtual std::string CloseTag() const;

  // The subtree as message text: one element a line, a TAB per level of depth
  // up to sixteen, CR LF line ends; a root writes no end tag, so the "?xml" root of a message
  // gives the declaration line with its children one TAB in.
  std::string AsText() const;
  // Replaces the file as a whole, so it is never left half-written;
  // TInOutError when that fails.
  void SaveToFile(const std::string& path, TFileAccess access = TFileAccess::AsBefore) const;
  // Parses message text into this element: children are added, and the
  // declaration of the text renames this element to "?xml".
  void LoadFromString(std::string_view text);

private:
  TXMLObject(TXMLObject* parent, std::string name, std::string attributes, std::string value);
};

// The children named record (case of a to z ignored) of the first element
// named list in the subtree, in order; none when there is no such element.
std::vector<const TXMLObject*> FindRecords(const TXMLObject& within, std::string_view list,
                                           std::string_view record);

// The root every outgoing message is built on: the XML declaration.
std::unique_ptr<TXMLObject> NewMessageRoot();
