// The review messages as an HTML page, for the personal return (screen 9000)
// and the partnership return (14900): a section header showing
// IDD_REVIEW_MESSAGES.html filled with the lines the document window has
// just collected. The pages never read or change the document's entries.
#pragma once

#include "pages/sections/TfSectionHeader.h"
#include "platform/core/TStringList.h"

#include <string>

class TfReviewMessagesPage : public TfSectionHeader {
  Q_OBJECT
public:
  // The name is the document's text, the messages the review's HTML lines.
  TfReviewMessagesPage(TTaxDocument& doc, TPageHost& host, QWidget* parent, const std::string& name,
                       const TStringList& messages);
  void LoadPage() override {}
  void SavePage() override {}
  // The filled page, in the cache folder; empty when it could not be written.
  const std::string& OutputFile() const { return OutputPath; }

private:
  std::string OutputPath;
};

// Without a list given, each shows the list of the document window that
// holds it (none in a window that is no document window).
class TfTaxReviewSection : public TfReviewMessagesPage {
  Q_OBJECT
public:
  TfTaxReviewSection(TTaxDocument& doc, TPageHost& host, QWidget* parent);
  TfTaxReviewSection(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                     const TStringList& messages);
};

class TfPRMessages : public TfReviewMessagesPage {
  Q_OBJECT
public:
  TfPRMessages(TTaxDocument& doc, TPageHost& host, QWidget* parent);
  TfPRMessages(TTaxDocument& doc, TPageHost& host, QWidget* parent, const TStringList& messages);
};
