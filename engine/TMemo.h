// One memoised figure: computed on the first read, kept until the memo is
// cleared. A calculator keeps its memos in one struct, so that its Reset
// clears them all in one statement:
//
//   struct TMemos { TMemo<double> Balance, TaxDue; } M;
//   void Reset() noexcept override { M = {}; }
#pragma once

template <class T> class TMemo {
public:
  // A compute that throws leaves the memo clear, so the next read tries again.
  template <class F> T Get(F&& compute) {
    if (Done) return Value;
    Value = compute();
    Done = true;
    return Value;
  }

private:
  bool Done = false;
  T Value{};
};
