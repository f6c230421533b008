// A part of a window made when it is first used rather than with the window:
// the first window of the program comes up without waiting for it. A test
// may put in a part of its own before the first use.
#pragma once

#include <functional>
#include <memory>

template <class T> class TOnFirstUse {
public:
  explicit TOnFirstUse(std::function<std::unique_ptr<T>()> make) : Make(std::move(make)) {}

  TOnFirstUse& operator=(std::unique_ptr<T> made) {
    Made = std::move(made);
    return *this;
  }
  T& operator*() {
    if (!Made) Made = Make();
    return *Made;
  }
  T* operator->() { return &**this; }
  bool Used() const { return Made != nullptr; }

private:
  std::function<std::unique_ptr<T>()> Make;
  std::unique_ptr<T> Made;
};
