/*
 * Looks for a page in three steps: the maker registered for the id, then a caption page if the id
 * is in the screen table, then a bare entry form, so an unknown id still gets a page.
 */
#include "TPageFactory.h"

#include "Screens.h"

#include <QLabel>

namespace {

// Stands for a screen whose page is not built yet.
class TfCaptionPage : public TfEntryForm {
public:
  TfCaptionPage(const TScreen& screen, TTaxDocument& doc, TPageHost& host, QWidget* parent)
      : TfEntryForm(doc, host, parent) {
    auto* caption = new QLabel(screen.Caption, this);
    caption->setObjectName("lbCaption");
    QFont font = caption->font();
    font.setBold(true);
    font.setPointSize(12);
    caption->setFont(font);
    AddWide(caption);
  }
};

}  // namespace

std::unique_ptr<TfEntryForm> TPageFactory::Create(int screenId, TTaxDocument& doc, TPageHost& host,
                                                  QWidget* panel) const {
  const TScreen* screen = FindScreen(screenId);
  std::unique_ptr<TfEntryForm> page;
  if (const auto maker = Makers.find(screenId); maker != Makers.end())
    page = maker->second(doc, host, panel);
  // A maker that returns null ends up here too, as if none were registered.
  if (!page && screen) page = std::make_unique<TfCaptionPage>(*screen, doc, host, panel);
  if (!page) page = std::make_unique<TfEntryForm>(doc, host, panel);
  // A name the maker has given the page is kept.
  if (screen && page->objectName().isEmpty()) page->setObjectName(screen->PageClass);
  return page;
}
