// The children an element owns, in document order.
#pragma once

#include <memory>
#include <vector>

class TXMLObject;

class TXMLObjectList {
public:
  TXMLObjectList() = default;
  ~TXMLObjectList();
  TXMLObjectList(const TXMLObjectList&) = delete;
  TXMLObjectList& operator=(const TXMLObjectList&) = delete;

  int Count() const { return int(Items.size()); }
  bool Empty() const { return Items.empty(); }
  TXMLObject& operator[](int i) const;
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  // Frees every element with its subtree, the last first. It loops instead of
  // recursing, so a tree parsed from a deeply nested file cannot exhaust the stack.
  void Clear();

private:
  friend class TXMLObject;  // only the add operations append, so Parent stays right
  TXMLObject& Add(std::unique_ptr<TXMLObject> element);

  std::vector<std::unique_ptr<TXMLObject>> Items;
};
