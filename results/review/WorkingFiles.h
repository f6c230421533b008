// The filled pages the viewers show are written to the user's cache folder:
// the program's own folder is only read, and a document's folder is the
// user's to keep tidy. Templates and filled pages are UTF-8 on disk and
// Windows-1252 in between, as the document's texts are.
#pragma once

#include <string>
#include <string_view>

// The document's file name up to the first "." of the name itself, then
// "_val.html": "/home/u/A.old.tax" gives "A_val.html", a window never saved
// its caption followed by "_val.html".
std::string ReviewFileName(std::string_view caption);

// TInOutError naming the file when it cannot be read.
std::string ReadTemplate(const std::string& path);

// Writes the page into the folder, made when missing, and returns its path.
// TInOutError when it cannot be written; an old copy then stays whole.
std::string WriteWorkingFile(const std::string& folder, const std::string& name,
                             std::string_view html);
