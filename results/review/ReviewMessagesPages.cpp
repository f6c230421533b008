#include "ReviewMessagesPages.h"

#include "TemplateFiller.h"
#include "WorkingFiles.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/core/DateTime.h"
#include "platform/core/Strings.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrompts.h"
#include "shell/ErrorText.h"
#include "shell/TMDIChild.h"

namespace {

constexpr const char* TemplateName = "IDD_REVIEW_MESSAGES.html";

// Without its folder's final "/": templates write "xvImagePath/name.png".
std::string ImagePath() {
  std::string folder = HtmlFolder;
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

const TStringList& ListOf(TPageHost& host, TStringList TMDIChild::*list) {
  static const TStringList none;
  auto* window = dynamic_cast<TMDIChild*>(&host);
  return window ? window->*list : none;
}

} // namespace

TfReviewMessagesPage::TfReviewMessagesPage(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                                           const std::string& name, const TStringList& messages)
    : TfSectionHeader(doc, host, parent) {
  const TPlaceholder placeholders[] = {
      {"xvImagePath", EscapeMarkup(ImagePath())},
      {"xvName", EscapeMarkup(name)},
      {"xvDate", DateToStr(TodayDate())},
      {"xvMessages", JoinLines(messages)}, // the message files are HTML
  };
  try {
    const std::string html =
        FillTemplate(ReadTemplate(HtmlFolder + TemplateName), placeholders, {});
    OutputPath = WriteWorkingFile(Host.CacheFolder(), ReviewFileName(Host.Caption()), html);
  } catch (const TInOutError& error) {
    Prompts().Failure(this, DescribeError(error));
    return;
  }
  Viewer().LoadFile(PathToQt(OutputPath));
  Viewer().setSearchPaths({PathToQt(Host.CacheFolder()), PathToQt(HtmlFolder)});
}

TfTaxReviewSection::TfTaxReviewSection(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReviewSection(doc, host, parent, ListOf(host, &TMDIChild::ReviewMessages)) {}

TfTaxReviewSection::TfTaxReviewSection(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                                       const TStringList& messages)
    : TfReviewMessagesPage(doc, host, parent, doc.PersonalDetails.FullName, messages) {}

TfPRMessages::TfPRMessages(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfPRMessages(doc, host, parent, ListOf(host, &TMDIChild::PartnershipReviewMessages)) {}

TfPRMessages::TfPRMessages(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                           const TStringList& messages)
    : TfReviewMessagesPage(doc, host, parent, doc.Partnership.PartnershipName, messages) {}
