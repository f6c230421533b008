// Writes "irforms.frm" and the page images in "IRFORMS" from the layout
// sources in data/forms:
//   make_form_files data
// The shipped files are made this way and checked in; a test compares them.
#include "FormFiles.h"

#include <exception>
#include <iostream>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_form_files <data folder>\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  try {
    WriteFormFiles(MakeFormFiles(folder + "forms"), folder);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
