// The column titles of an export table and the dashes under them.
#pragma once

#include "model/TReport.h"
#include "platform/core/Format.h"

#include <cstddef>
#include <string>
#include <string_view>

// The format over the titles, then over dashes as long as each title.
template <std::size_t N, class... Titles>
void ColumnTitles(TReport& out, const char (&format)[N], const Titles&... titles) {
  out.Line(Format(format, std::string_view(titles)...));
  out.Line(Format(format, std::string(std::string_view(titles).size(), '-')...));
}
