// The two escapings of element values. Text is Windows-1252.
#pragma once

#include <string>
#include <string_view>

// The return's own escaping, which the tax authority's receiving end decodes:
// "&" and "'" become "&amp;" and "&apos;"; every other punctuation mark but
// "-" and ".", and every character from 161 to 255, becomes "xx" and its
// decimal code (";" -> "xx59", "\xA3" -> "xx163"). Letters, digits, blanks,
// control characters and 127 to 160 pass unchanged.
std::string EscapeXmlText(std::string_view text);
// What EscapeXmlText makes of one character.
std::string_view EscapeXmlChar(char c);

// The plain XML escaping of "&", "<" and ">" that every other value gets.
std::string EscapeXmlMarkup(std::string_view text);
