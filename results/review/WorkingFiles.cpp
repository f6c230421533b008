/*
 * Names a page file after its document, reads templates into Windows-1252 and writes filled pages
 * as UTF-8 into a given folder.
 */
#include "WorkingFiles.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TInOutError.h"

#include <filesystem>
#include <system_error>

std::string ReviewFileName(std::string_view caption) {
  std::string_view name = caption;
  // The folders go first, so a "." in a folder's name cannot cut the result short.
  if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  return std::string(name.substr(0, name.find('.'))) + "_val.html";
}

std::string ReadTemplate(const std::string& path) {
  return Utf8ToCp1252(ReadFileBytes(path));
}

std::string WriteWorkingFile(const std::string& folder, const std::string& name,
                             std::string_view html) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) throw TInOutError(folder, 0, "the folder cannot be made: " + failed.message());
  // The folder must end with "/", since the name is joined on as it stands.
  const std::string path = folder + name;
  WriteFileAtomically(path, Cp1252ToUtf8(html));
  return path;
}
