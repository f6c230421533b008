/*
 * Holds an element's children by owning pointers and takes whole subtrees apart from a work list
 * instead of the call stack.
 */
#include "TXMLObjectList.h"

#include "TXMLObject.h"

TXMLObjectList::~TXMLObjectList() { Clear(); }

// A negative index turns into a huge size_t, so at throws std::out_of_range for it as well.
TXMLObject& TXMLObjectList::operator[](int i) const { return *Items.at(std::size_t(i)); }

TXMLObject& TXMLObjectList::Add(std::unique_ptr<TXMLObject> element) {
  Items.push_back(std::move(element));
  return *Items.back();
}

void TXMLObjectList::Clear() {
  std::vector<std::unique_ptr<TXMLObject>> doomed = std::move(Items);
  Items.clear();
  while (!doomed.empty()) {
    std::unique_ptr<TXMLObject> last = std::move(doomed.back());
    doomed.pop_back();
    // Its children wait in the queue, so destroying it recurses no further.
    for (auto& child : last->Children.Items) doomed.push_back(std::move(child));
    last->Children.Items.clear();
  }
}
