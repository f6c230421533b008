// A text that does not convert to the number or date asked for.
#pragma once

#include <stdexcept>
#include <string>

class TConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
