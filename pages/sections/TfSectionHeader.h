// The introduction that opens each section of the navigator: an HTML page
// from the program's HTML folder, whose screen links select their screens
// and whose other links are followed inside the page. The capital gains
// header also holds a tick box that edits the document.
#pragma once

#include "shell/TfEntryForm.h"

#include <QImage>

#include <string>

class TPageFactory;
class THtmlView;

class TfSectionHeader : public TfEntryForm {
  Q_OBJECT
public:
  TfSectionHeader(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  // HtmlFolder + link name + ".html"; the viewer shows its own blank page
  // when the file is missing.
  void LoadSectionHtml(const std::string& linkName);
  void LoadPage() override;
  // Through a print set-up the user can cancel, one print job.
  void PrintPage() override;

  THtmlView& Viewer() { return *FrameViewer1; }

private:
  void FrameViewer1HotSpotTargetClick(const QString& target);
  // The capital gains header's only-or-main-home box.
  void ShowMainHomeBox();
  void ToggleMainHome();
  bool ChoosePrintSetup();

  THtmlView* FrameViewer1 = nullptr;
  int PagesPrinted = 0;
  int PageCount = 0;
};

// The image the only-or-main-home link shows, ticked or not.
QImage TickBoxImage(bool ticked);
// The link target, and the image name, of that box.
inline constexpr const char* MainHomeEvent = "DisposedOfOnlyOrMainHome";

// A header for every section row of the screen table.
void RegisterSectionHeaders(TPageFactory& factory);
