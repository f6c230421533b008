// A report shown as HTML pages filled from the templates "<prefix><n>.html"
// of the HTML folder: the tax summary and the tax-credit report. The viewer
// follows no link on its own, so a link to one of the report's pages serves
// that page, filled afresh, through the working file in the cache folder.
// "goback" returns to the page shown before; Page Up and Page Down, Ctrl+Home
// and Ctrl+End turn the pages; printing prints a range of pages, each page a
// print document of its own.
#pragma once

#include "results/review/TemplateFiller.h"
#include "shell/TfEntryForm.h"

#include <string>
#include <vector>

class TFiscora;
class THtmlView;

struct TReportFiles {
  const char* Prefix;      // "summ": the templates "summ1.html" and on
  const char* WorkingFile; // in the cache folder, rewritten for every page filled
  int NumPages;
};

class TfHtmlReport : public TfEntryForm {
  Q_OBJECT
public:
  TfHtmlReport(TTaxDocument& doc, TPageHost& host, QWidget* parent, const TReportFiles& files);

  // The report never changes the document.
  void LoadPage() override {}
  void SavePage() override {}
  // Through the print dialog, pages 1 to NumPages or the range chosen.
  void PrintPage() override;

  // Shows page n in the visible viewer.
  void ShowReportPage(int n);
  // The file to show for a requested name: the working file, filled, for one
  // of the report's pages ("./summ4.html" too); "" for any other name, or
  // when the page cannot be served (the failure is shown).
  std::string FrameViewer1FileRequest(const std::string& requested);

  THtmlView* FrameViewer1 = nullptr; // the page shown
  THtmlView* FrameViewer2 = nullptr; // hidden: the page being printed
  const int NumPages;
  int PageNum = 1; // of the page filled last
  std::string DateText;

protected:
  // The program's engine when it computes this document, else none: the
  // page then shows its template with the slots unfilled.
  TFiscora* Engine() const;
  // The slots of PageNum, from Engine().
  virtual TValueSlots FillValueSlots() = 0;
  // Placeholders of the report's own, tested before the common ones; asked
  // only when Engine() is there.
  virtual std::vector<TPlaceholder> ReportPlaceholders() { return {}; }
  // A link that names none of the report's pages; true when it acted.
  virtual bool FollowLink(const QString&) { return false; }

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::string ServePage(int n);
  int RequestedPage(const std::string& requested) const;
  void FrameViewer1HotSpotTargetClick(const QString& target);
  void Show(const std::string& file);
  bool GoBack();
  bool TurnPage(int key, bool control);
  bool ChoosePrintPages(int& from, int& to);

  const TReportFiles Files;
  int ShownPage = 0;
  std::vector<int> History; // pages shown, the current one last
};
