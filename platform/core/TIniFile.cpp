/*
 * Keeps the file's bytes as they are, with an index of line offsets over them, and answers each
 * query by scanning that index for the section's header and then its key lines. Lines holds
 * positions in Bytes, so Index must run after any change to Bytes and before the next lookup.
 * Reads build on one another: ReadSectionLines gives the raw pairs, ReadSectionValues drops
 * repeats, and the single-key readers search that result. WriteSection splices new lines into the
 * old bytes, saves them and indexes again.
 */
#include "TIniFile.h"

#include "AtomicFile.h"
#include "Numbers.h"
#include "Strings.h"
#include "TextLines.h"

#include <unordered_set>

namespace {

bool IsHeader(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == '['; }

// Text after "]" is ignored, and without a "]" the rest of the line is the name: "[ Main ] x" and
// "[Main" both give "Main". The caller must have checked IsHeader, since the first character is
// skipped unseen.
std::string HeaderName(std::string_view trimmed) {
  const auto close = trimmed.find(']');
  return Trim(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

bool IsComment(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == ';'; }

// A line break inside a key or value would start a line of its own.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

// Splits at the first "=", so "a=b=c" gives key "a" and value "b=c". A line without "=" or with a
// blank key is no pair.
bool SplitKeyValue(std::string_view line, std::string& key, std::string& value) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return !key.empty();
}

}  // namespace

TIniFile::TIniFile(std::string path) : Path(std::move(path)) {
  if (PathExists(Path)) Bytes = ReadFileBytes(Path);
  Index();
}

TIniFile TIniFile::FromText(std::string text, std::string path) {
  TIniFile ini;
  ini.Path = std::move(path);
  ini.Bytes = std::move(text);
  ini.Index();
  return ini;
}

void TIniFile::Index() {
  Lines.clear();
  for (std::size_t pos = 0; pos < Bytes.size();) {
    const std::size_t begin = pos;
    const std::string_view line = NextLine(Bytes, pos);
    // End leaves out the line end and Next lies past it, so WriteSection can cut between lines
    // without losing or doubling a line break.
    Lines.push_back({begin, begin + line.size(), pos});
  }
}

std::string_view TIniFile::LineText(std::size_t i) const {
  return std::string_view(Bytes).substr(Lines[i].Begin, Lines[i].End - Lines[i].Begin);
}

bool TIniFile::IsHeaderOf(std::size_t line, std::string_view section) const {
  const std::string trimmed = Trim(LineText(line));
  return IsHeader(trimmed) && SameText(HeaderName(trimmed), section);
}

// The body runs to the next header of whatever name, or to the end of the file. Only the first
// matching header is used, so a later section of the same name is not merged in.
bool TIniFile::FindSection(std::string_view section, TSectionSpan& span) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (!IsHeaderOf(i, section)) continue;
    std::size_t end = i + 1;
    while (end < Lines.size() && !IsHeader(Trim(LineText(end)))) ++end;
    span = {i, end};
    return true;
  }
  return false;
}

bool TIniFile::SectionExists(std::string_view section) const {
  TSectionSpan span{};
  return FindSection(section, span);
}

int TIniFile::SectionCount(std::string_view section) const {
  int count = 0;
  for (std::size_t i = 0; i < Lines.size(); ++i) count += IsHeaderOf(i, section);
  return count;
}

TIniFile::TKeyValues TIniFile::ReadSectionLines(std::string_view section) const {
  TKeyValues values;
  TSectionSpan span{};
  if (!FindSection(section, span)) return values;
  for (std::size_t i = span.HeaderLine + 1; i < span.BodyEnd; ++i) {
    const std::string_view line = LineText(i);
    std::string key, value;
    // The comment test is needed because ";a=1" would otherwise split into a key named ";a".
    if (IsComment(Trim(line)) || !SplitKeyValue(line, key, value)) continue;
    values.emplace_back(std::move(key), std::move(value));
  }
  return values;
}

TIniFile::TKeyValues TIniFile::ReadSectionValues(std::string_view section) const {
  TKeyValues values;
  std::unordered_set<std::string> seen;  // upper-cased: the first of equal keys wins
  for (auto& kv : ReadSectionLines(section))
    if (seen.insert(UpperCase(kv.first)).second) values.push_back(std::move(kv));
  return values;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  for (const auto& kv : ReadSectionValues(section))
    if (SameText(kv.first, key)) return true;
  return false;
}

// Each call scans the section afresh; to read many keys, one ReadSectionValues call does less
// work.
std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  for (const auto& kv : ReadSectionValues(section))
    if (SameText(kv.first, key)) return kv.second;
  return std::string(fallback);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  // The whole value must convert: "12 px" gives the fallback, not 12.
  return StrToIntDef(ReadString(section, key, ""), fallback);
}

// The first line break decides the style for all lines written, so a file using LF keeps LF; a
// text without a break gets CR LF.
std::string TIniFile::LineEnd() const {
  const auto lf = Bytes.find('\n');
  if (lf == std::string::npos) return "\r\n";
  return lf > 0 && Bytes[lf - 1] == '\r' ? "\r\n" : "\n";
}

// The header line stays as spelled, and the lines under it, comments included, give way to the new
// pairs. With "[A]", "x=1", a blank line and "[B]", BodyEnd is 3 and keepFrom steps back to 2, so
// only "x=1" is replaced.
void TIniFile::WriteSection(std::string_view section, const TKeyValues& values) {
  const std::string eol = LineEnd();
  std::string body;
  for (const auto& [key, value] : values) body += OneLine(key) + "=" + OneLine(value) + eol;

  std::string text;
  TSectionSpan span{};
  if (FindSection(section, span)) {
    // Blank lines that end the section keep separating it from the next one.
    std::size_t keepFrom = span.BodyEnd;
    while (keepFrom > span.HeaderLine + 1 && Trim(LineText(keepFrom - 1)).empty()) --keepFrom;
    const std::size_t bodyBegin = Lines[span.HeaderLine].Next;
    const std::size_t bodyEnd = keepFrom < Lines.size() ? Lines[keepFrom].Begin : Bytes.size();
    text = Bytes.substr(0, bodyBegin);
    // The header is the file's last line and has no line end; without this the first key would be
    // joined to it.
    if (bodyBegin == Bytes.size() && !Bytes.empty() && Bytes.back() != '\n') text += eol;
    text += body + Bytes.substr(bodyEnd);
  } else {
    text = Bytes;
    if (!text.empty() && text.back() != '\n') text += eol;
    text += "[" + std::string(section) + "]" + eol + body;
  }
  // Saved before memory changes: if the write throws, Bytes and Lines still describe the old text.
  WriteFileAtomically(Path, text);
  Bytes = std::move(text);
  Index();
}
