// The one list of the model: it owns its items in order and keeps a current
// item for the pages. A new list holds one blank item; the model never leaves
// a list empty after creating or loading it.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

template <class T> class TOwningList {
public:
  TOwningList() { Add(); }

  int Count() const { return int(Items.size()); }
  T& operator[](int i) { return *Items.at(std::size_t(i)); }
  const T& operator[](int i) const { return *Items.at(std::size_t(i)); }

  // -1 when the list is empty; callers that empty a list set it again.
  int CurrentIndex = 0;
  T& Current() { return (*this)[CurrentIndex]; }
  const T& Current() const { return (*this)[CurrentIndex]; }

  // Appends a new blank item and makes it current.
  T& Add() {
    Items.push_back(std::make_unique<T>());
    CurrentIndex = Count() - 1;
    return *Items.back();
  }
  // Appends an item made elsewhere; the current item stays.
  T& Append(std::unique_ptr<T> item) {
    Items.push_back(std::move(item));
    return *Items.back();
  }
  // Puts an item made elsewhere before item i (at the end when i is Count());
  // the current item stays the same item.
  T& Insert(int i, std::unique_ptr<T> item) {
    if (i < 0 || i > Count()) throw std::out_of_range("TOwningList::Insert");
    Items.insert(Items.begin() + i, std::move(item));
    if (CurrentIndex >= i) ++CurrentIndex;
    return *Items.at(std::size_t(i));
  }
  // Takes the item out; the caller owns it.
  std::unique_ptr<T> Extract(int i) {
    auto item = std::move(Items.at(std::size_t(i)));
    Items.erase(Items.begin() + i);
    if (CurrentIndex >= Count()) CurrentIndex = Count() - 1;
    return item;
  }
  // Deletes the current item; a list left empty gets a new blank item, and
  // the first item becomes current.
  void DeleteCurrent() {
    // Freed only once the blank one is made: an item known by its address
    // elsewhere (the item a typed entry belongs to) is never the new one.
    const std::unique_ptr<T> gone = Extract(CurrentIndex);
    if (Items.empty()) Add();
    CurrentIndex = 0;
  }
  void Clear() {
    Items.clear();
    CurrentIndex = -1;
  }

  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.cbegin(); }
  auto end() const { return Items.cend(); }

  // A count line, then each item's lines. A load that fails part-way keeps
  // what it read, and never leaves the list empty.
  template <class A> void Io(A& ar) {
    int n = Count();
    ar.Count(n);
    if constexpr (A::IsLoading) {
      Items.clear();
      Items.reserve(std::size_t(n));  // the count is checked against the lines left
      CurrentIndex = 0;
      try {
        for (int i = 0; i < n; ++i) {
          ar.BeginItem(i, n);
          Items.push_back(std::make_unique<T>());
          Items.back()->Io(ar);
        }
      } catch (...) {
        if (Items.empty()) Add();
        CurrentIndex = 0;
        throw;
      }
    } else {
      for (auto& item : Items) item->Io(ar);
    }
  }

private:
  std::vector<std::unique_ptr<T>> Items;
};
