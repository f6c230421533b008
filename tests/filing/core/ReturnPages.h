// Reading pages of a built return back in the tests.
#pragma once

#include "LibXml.h"
#include "filing/core/TXMLObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first element so named below root; the test fails when there is none.
inline const TXMLObject* PageOf(const TXMLObject& root, const char* name) {
  const TXMLObject* page = root.FindByName(name);
  EXPECT_NE(page, nullptr) << name;
  return page;
}

// The element's message text as libxml2 reads it; the test fails when it is
// not well-formed.
inline std::vector<TLibXmlElement> ReadBack(const TXMLObject& element) {
  std::vector<TLibXmlElement> elements;
  std::string error;
  EXPECT_TRUE(ReadWithLibXml(element.AsText(), elements, error)) << error;
  return elements;
}

// The values of the children of the element so named below root.
inline std::vector<std::string> ChildValues(const TXMLObject& root, const char* name) {
  std::vector<std::string> values;
  const TXMLObject* e = root.FindByName(name);
  for (int i = 0; e && i < e->Children.Count(); ++i) values.push_back(e->Children[i].Value);
  return values;
}

// Every child of root so named, in order: the pages written once per item.
inline std::vector<const TXMLObject*> PagesNamed(const TXMLObject& root, const char* name) {
  std::vector<const TXMLObject*> pages;
  for (int i = 0; i < root.Children.Count(); ++i)
    if (root.Children[i].Name == name) pages.push_back(&root.Children[i]);
  return pages;
}
