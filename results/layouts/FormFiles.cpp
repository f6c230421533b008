/*
 * Turns layout sources into the layout text and SVG images in memory, then writes them out.
 * MakeFormFiles parses each source, lets PlanPage fill the page's boxes and draw its image, and
 * gathers the forms in one list for the layout text. WriteFormFiles touches the disk only with
 * that finished result, so an error in a source leaves the data folder alone.
 */
#include "FormFiles.h"

#include "FormPlan.h"
#include "FormSource.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TInOutError.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr char SourceExtension[] = ".boxes";
constexpr char ImageExtension[] = ".svg";

std::vector<fs::path> SourceFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // If the folder cannot be opened, the iterator is at its end and the loop is skipped; the test
  // below then reports the error.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == SourceExtension)
      files.push_back(entry.path());
  if (error) throw TInOutError(folder, 0, "the folder cannot be read: " + error.message());
  // The order of a directory listing is unspecified; sorting makes the same sources give the same
  // layout file.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

TFormFiles MakeFormFiles(const std::string& sourceFolder) {
  TFormFiles files;
  TFormIRFormList forms;
  for (const fs::path& path : SourceFiles(sourceFolder)) {
    const TFormSource source = ParseFormSource(ReadFileBytes(path.string()), path.string());
    auto form = std::make_unique<TFormIRForm>();
    // Sources are UTF-8, while the layout's texts are held in Windows-1252.
    form->FormCode = Utf8ToCp1252(source.Code);
    form->Text1 = Utf8ToCp1252(source.Text1);
    form->Text2 = Utf8ToCp1252(source.Text2);
    for (std::size_t i = 0; i < source.Pages.size(); ++i) {
      auto page = std::make_unique<TFormPage>();
      // Numbered by position in the source: the third page of code SA802 gets "SA802-3.svg". The
      // layout entry and the written image share this one name.
      page->ImageFile = source.Code + "-" + std::to_string(i + 1) + ImageExtension;
      files.Images.emplace_back(page->ImageFile, PlanPage(source, source.Pages[i], *page));
      form->Pages.Append(std::move(page));
    }
    // Leaves the list as a load would, with its first item current.
    if (form->Pages.Count() > 0) form->Pages.CurrentIndex = 0;
    forms.Append(std::move(form));
  }
  if (forms.Count() > 0) forms.CurrentIndex = 0;
  files.LayoutText = forms.Text();
  return files;
}

void WriteFormFiles(const TFormFiles& files, const std::string& dataFolder) {
  const fs::path images = fs::path(dataFolder) / FormImageFolder;
  std::error_code error;
  fs::create_directories(images, error);
  if (error) throw TInOutError(images.string(), 0, "the folder cannot be made: " + error.message());
  std::set<std::string> names;
  for (const auto& [name, svg] : files.Images) {
    WriteFileAtomically((images / name).string(), svg);
    names.insert(name);
  }
  // Removes only SVG files that are not in the new set; files with other extensions stay.
  for (const auto& entry : fs::directory_iterator(images))
    if (entry.path().extension() == ImageExtension && !names.count(entry.path().filename().string()))
      fs::remove(entry.path());
  // Written last, so an exception while the images are written or removed leaves the former layout
  // file in place.
  WriteFileAtomically((fs::path(dataFolder) / FormLayoutsFileName).string(), files.LayoutText);
}
