/*
 * Builds the two navigator texts from the screen table and reads such files back. Writer and
 * parser share one convention, the level as a run of leading tabs, so text from ScreensDatText
 * parses back to the same levels and captions.
 */
#include "ScreenFiles.h"

#include "Screens.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/TLineWriter.h"

std::string ScreensDatText() {
  std::string text;
  TLineWriter out(text);
  for (const TScreen& screen : Screens())
    out.WriteLine(std::string(std::size_t(screen.Level), '\t') + screen.Caption);
  return text;
}

std::string ScreensIniText() {
  std::string text;
  TLineWriter out(text);
  out.WriteLine(std::string("[") + ScreensSection + "]");
  for (const TScreen& screen : Screens())
    out.WriteLine(std::string(screen.Caption) + "=" + std::to_string(screen.Id));
  return text;
}

std::vector<TNavigatorNode> ParseScreensDat(const std::string& bytes) {
  std::vector<TNavigatorNode> nodes;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    // After a last line without a line feed this passes the size, which ends the loop.
    pos = end + 1;
    // Lines are split at line feeds, so a CRLF file would otherwise leave a carriage return in
    // each caption.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t indent = line.find_first_not_of("\t ");
    if (indent == std::string::npos) continue;
    nodes.push_back({int(indent), line.substr(indent)});
  }
  return nodes;
}

std::vector<TNavigatorNode> ReadScreensDat(const std::string& path) {
  return ParseScreensDat(ReadFileBytes(path));
}

TNavigatorFiles ReadNavigatorFiles(const std::string& programFolder) {
  TNavigatorFiles files;
  files.Nodes = ReadScreensDat(programFolder + "screens.dat");
  files.ScreenMap = TIniFile(programFolder + "screens.ini").ReadSectionValues(ScreensSection);
  return files;
}
