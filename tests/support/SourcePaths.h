#pragma once

#include <string>

// A path inside the source tree, for tests and benchmarks that read the shipped
// data or the fixtures. The tree's location is compiled into this one file only,
// so a fresh clone elsewhere still finds every other object in the compiler cache.
std::string SourcePath(const std::string& relative);
