// Every caption on every page the program registers shows whole: as many
// lines as its text needs at the width it is given, and no word cut off.
#include "EnginePageTest.h"
#include "app/PageMakers.h"
#include "shell/Screens.h"
#include "shell/TPageFactory.h"

#include <QLabel>
#include <QScrollArea>

namespace {

class Captions : public EnginePageTest {};

// How a label shown falls short of its text; "" when it shows it whole.
std::string Shortfall(const QLabel& label) {
  const bool wrapped = label.wordWrap();
  const int width = wrapped ? label.minimumSizeHint().width() : label.sizeHint().width();
  const int height = wrapped ? label.heightForWidth(label.width()) : label.sizeHint().height();
  std::string shortfall;
  if (label.width() < width)
    shortfall += "width " + std::to_string(label.width()) + " of " + std::to_string(width) + " ";
  if (label.height() < height)
    shortfall += "height " + std::to_string(label.height()) + " of " + std::to_string(height);
  return shortfall;
}

}  // namespace

TEST_F(Captions, EveryCaptionShownOnEveryPageGetsTheRoomItsTextNeeds) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  for (const TScreen& screen : Screens()) {
    if (!factory.HasMaker(screen.Id)) continue;
    // As the document window shows a page: in a scroll area that lends it
    // its width and lets it be as tall as it needs.
    QScrollArea panel;
    panel.setWidgetResizable(true);
    panel.resize(620, 520);
    panel.setWidget(factory.Create(screen.Id, Doc, Host, nullptr).release());
    panel.show();
    for (const QLabel* label : panel.widget()->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      EXPECT_EQ(Shortfall(*label), "") << screen.PageClass << " " << label->objectName().toStdString()
                                       << " \"" << label->text().toStdString() << "\"";
    }
  }
}
