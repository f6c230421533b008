// The shipped layout file and page images, made from the layout sources:
// every "<FormCode>.boxes" of a folder, in name order.
#pragma once

#include "FormLayouts.h"

#include <string>
#include <utility>
#include <vector>

inline constexpr char FormImageFolder[] = "IRFORMS";

struct TFormFiles {
  std::string LayoutText;  // "irforms.frm"
  std::vector<std::pair<std::string, std::string>> Images;  // file name, SVG
};

// TInOutError naming the source file and line of anything wrong in it.
TFormFiles MakeFormFiles(const std::string& sourceFolder);

// Writes "irforms.frm" and the images into the folder, and removes images of
// pages that are no longer there.
void WriteFormFiles(const TFormFiles& files, const std::string& dataFolder);
