// Windows-1252 <-> UTF-8. Documents and settings files hold Windows-1252
// bytes, one byte a character; the Qt side speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view bytes);

// Characters the code page lacks, and malformed UTF-8, become "?".
std::string Utf8ToCp1252(std::string_view utf8);
