// Writes "screens.dat" and "screens.ini" from the screen table into a folder:
//   make_screen_files data
// The shipped files are made this way and checked in; a test compares them.
#include "ScreenFiles.h"
#include "platform/core/AtomicFile.h"

#include <exception>
#include <iostream>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_screen_files <folder>\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  try {
    WriteFileAtomically(folder + "screens.dat", ScreensDatText());
    WriteFileAtomically(folder + "screens.ini", ScreensIniText());
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
