/*
 * Gathers the parts of a reply up to a byte limit and turns the whole into an element tree, or
 * gives back no tree and a reason once the limit on size or depth is passed.
 */
#include "TReplyBuffer.h"

#include "filing/core/MessageText.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/XmlParse.h"
#include "platform/core/TStringList.h"

void TReplyBuffer::Append(std::string_view part) {
  if (TooLarge) return;
  // Body never grows past MaxReplyBytes, so this subtraction cannot wrap, whereas a sum of both
  // sizes might.
  if (part.size() > MaxReplyBytes - Body.size()) {
    TooLarge = true;
    Body.clear();  // never read: the memory goes back at once
    return;
  }
  Body += part;
}

std::string TReplyBuffer::Text() const {
  TStringList lines;
  lines.SetText(Body);
  return lines.Text();
}

std::unique_ptr<TXMLObject> TReplyBuffer::Parse(std::string rootName, std::string& refusal) const {
  if (TooLarge) {
    refusal = "The reply is refused: it is larger than " +
              std::to_string(MaxReplyBytes / (1024 * 1024)) + " MB";
    return nullptr;
  }
  auto root = std::make_unique<TXMLObject>(std::move(rootName));
  if (!ParseXml(*root, FromMessageBytes(Text()), MaxReplyDepth)) {
    refusal = "The reply is refused: its elements are nested more than " +
              std::to_string(MaxReplyDepth) + " levels deep";
    return nullptr;
  }
  refusal.clear();
  return root;
}
