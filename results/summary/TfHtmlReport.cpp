#include "TfHtmlReport.h"

#include "engine/TFiscora.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/core/DateTime.h"
#include "platform/core/Strings.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/PrintTarget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"
#include "results/review/WorkingFiles.h"
#include "shell/ErrorText.h"
#include "shell/Style.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr double PrintMarginMm = 25; // 1.0 on every side, as the mini-calculator reports
constexpr std::size_t HistoryLength = 50;

void Style(THtmlView& viewer) {
  viewer.setFrameShape(QFrame::NoFrame);
  viewer.document()->setDefaultFont(ProgramFont(10));
  QPalette colours = viewer.palette();
  colours.setColor(QPalette::Base, Colour(PageColour));
  colours.setColor(QPalette::Text, Colour(LabelColour));
  viewer.setPalette(colours);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

TfHtmlReport::TfHtmlReport(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                           const TReportFiles& files)
    : TfEntryForm(doc, host, parent), FrameViewer1(new THtmlView(this)),
      FrameViewer2(new THtmlView(this)), NumPages(files.NumPages), DateText(DateToStr(TodayDate())),
      Files(files) {
  FrameViewer1->setObjectName("FrameViewer1");
  FrameViewer2->setObjectName("FrameViewer2");
  Style(*FrameViewer1);
  Style(*FrameViewer2);
  FrameViewer2->hide();
  auto& column = static_cast<QBoxLayout&>(*layout());
  column.setContentsMargins(0, 0, 0, 0);
  AddWide(FrameViewer1);
  column.setStretchFactor(FrameViewer1, 1);
  FrameViewer1->installEventFilter(this);
  connect(FrameViewer1, &THtmlView::LinkClicked, this,
          &TfHtmlReport::FrameViewer1HotSpotTargetClick);
  // Every figure from the entries as they are now.
  if (TFiscora* engine = Engine()) engine->Refresh();
}

TFiscora* TfHtmlReport::Engine() const {
  return CalcEngine && CalcEngine->Document() == &Doc ? CalcEngine.get() : nullptr;
}

void TfHtmlReport::ShowReportPage(int n) {
  const std::string file = ServePage(n);
  if (file.empty()) return;
  Show(file);
  ShownPage = n;
  if (History.empty() || History.back() != n) History.push_back(n);
  if (History.size() > HistoryLength) History.erase(History.begin());
  FrameViewer1->setFocus();
}

void TfHtmlReport::Show(const std::string& file) {
  FrameViewer1->LoadFile(PathToQt(file));
  FrameViewer1->setSearchPaths({PathToQt(Host.CacheFolder()), PathToQt(HtmlFolder)});
}

std::string TfHtmlReport::FrameViewer1FileRequest(const std::string& requested) {
  const int page = RequestedPage(requested);
  return page > 0 ? ServePage(page) : std::string();
}

// "<prefix><digits>.html", in any folder, "./" and all.
int TfHtmlReport::RequestedPage(const std::string& requested) const {
  std::string_view name = requested;
  if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  const std::string_view prefix = Files.Prefix;
  const std::string_view suffix = ".html";
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix))
    return 0;
  const std::string_view digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (!AllDigits(digits) || digits.size() > 4) return 0;
  return std::stoi(std::string(digits));
}

std::string TfHtmlReport::ServePage(int n) {
  PageNum = n;
  const bool computed = Engine() != nullptr;
  const TValueSlots values = computed ? FillValueSlots() : UnfilledValueSlots();
  std::vector<TPlaceholder> named = computed ? ReportPlaceholders() : std::vector<TPlaceholder>{};
  const TPersonalDetails& person = Doc.PersonalDetails;
  named.push_back({"xvName", EscapeMarkup(person.Title + " " + person.FullName)});
  named.push_back({"xvDate", DateText});
  named.push_back({"xvPageNum", std::to_string(PageNum)});
  named.push_back({"xvNumPages", std::to_string(NumPages)});
  const std::string source = HtmlFolder + Files.Prefix + std::to_string(n) + ".html";
  try {
    return WriteWorkingFile(Host.CacheFolder(), Files.WorkingFile,
                            FillTemplate(ReadTemplate(source), named, values));
  } catch (const TInOutError& error) {
    Prompts().Failure(this, DescribeError(error));
    return {};
  }
}

void TfHtmlReport::FrameViewer1HotSpotTargetClick(const QString& target) {
  if (target == "goback" && GoBack()) return;
  if (const int page = RequestedPage(PathFromQt(target)); page > 0) {
    ShowReportPage(page);
    return;
  }
  if (FollowLink(target)) return;
  // Any other page of the HTML folder shows as it stands.
  const QString file = PathToQt(HtmlFolder) + target;
  if (QFileInfo(file).isFile()) FrameViewer1->LoadFile(file);
}

bool TfHtmlReport::GoBack() {
  if (History.size() < 2) return false;
  History.pop_back();
  const int previous = History.back();
  History.pop_back();
  ShowReportPage(previous);
  return true;
}

bool TfHtmlReport::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FrameViewer1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (TurnPage(key->key(), key->modifiers().testFlag(Qt::ControlModifier))) return true;
  }
  return TfEntryForm::eventFilter(watched, event);
}

// True when the key is one of the four, whether or not the page changed.
bool TfHtmlReport::TurnPage(int key, bool control) {
  int page = ShownPage;
  if (key == Qt::Key_PageUp && !control)
    page = std::max(1, ShownPage - 1);
  else if (key == Qt::Key_PageDown && !control)
    page = std::min(NumPages, ShownPage + 1);
  else if (key == Qt::Key_Home && control)
    page = 1;
  else if (key == Qt::Key_End && control)
    page = NumPages;
  else
    return false;
  if (page != ShownPage) ShowReportPage(page);
  FrameViewer1->setFocus();
  return true;
}

bool TfHtmlReport::ChoosePrintPages(int& from, int& to) {
  from = 1;
  to = NumPages;
  TPrintSession& session = Host.PrintSession();
  if (!session.Recording() && !TPrintSession::PrinterAvailable())
    return ChoosePrintTarget(Prompts(), this, session, QString(), objectName() + ".pdf");
  return ChoosePrintRange(Prompts(), this, session, NumPages, true, from, to);
}

// The visible viewer keeps showing what it showed.
void TfHtmlReport::PrintPage() {
  DateText = DateToStr(TodayDate());
  int from = 1;
  int to = NumPages;
  if (!ChoosePrintPages(from, to)) return;
  TPrintSession& session = Host.PrintSession();
  TPrintFrame frame;
  frame.Margins = {PrintMarginMm, PrintMarginMm, PrintMarginMm, PrintMarginMm};
  bool printed = true;
  for (int page = from; page <= to && printed; ++page) {
    const std::string file = ServePage(page);
    if (file.empty()) break;
    FrameViewer2->LoadFile(PathToQt(file));
    FrameViewer2->setSearchPaths({PathToQt(Host.CacheFolder()), PathToQt(HtmlFolder)});
    printed = FrameViewer2->PrintTo(session, FrameViewer2->documentTitle(), frame);
  }
  session.EndRun();
  if (!printed) Prompts().Notice(this, "The page could not be printed.");
}
