/*
 * Parses a message with libxml2 and flattens its elements into a list in document order, each with
 * its depth counted from 0 at the root, or reports why the parse failed.
 */
#include "LibXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

bool HasElementChildren(xmlNode* node) {
  for (xmlNode* child = node->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return true;
  return false;
}

void Walk(xmlNode* node, int depth, std::vector<TLibXmlElement>& out) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    TLibXmlElement e;
    e.Depth = depth;
    e.Name = reinterpret_cast<const char*>(node->name);
    // Text is taken only from elements without child elements; on a parent, xmlNodeGetContent
    // would join the text of all its descendants.
    if (!HasElementChildren(node)) {
      xmlChar* content = xmlNodeGetContent(node);
      e.Text = content ? reinterpret_cast<const char*>(content) : "";
      xmlFree(content);
    }
    // Added before the recursion, so a parent precedes its children in the list.
    out.push_back(e);
    Walk(node->children, depth + 1, out);
  }
}

}  // namespace

bool ReadWithLibXml(const std::string& bytes, std::vector<TLibXmlElement>& elements,
                    std::string& error) {
  elements.clear();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  xmlDocPtr doc =
      xmlCtxtReadMemory(context, bytes.data(), int(bytes.size()), "message.xml", nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = doc && context->wellFormed;
  if (!ok) {
    const xmlError* last = xmlCtxtGetLastError(context);
    // Copied before the context, which owns the message, is freed.
    error = last && last->message ? last->message : "not well-formed";
  } else {
    Walk(xmlDocGetRootElement(doc), 0, elements);
  }
  xmlFreeDoc(doc);
  xmlFreeParserCtxt(context);
  return ok;
}
