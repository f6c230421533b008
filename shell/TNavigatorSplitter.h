// The document window's divider between the navigator and the page. Its bar
// is painted by the bar itself, so nothing of it reaches the dialogs a page
// opens (a style sheet would reach every splitter under the window, theirs
// too); and the navigator never takes more than a third of the width, so a
// narrow window, tiled say, still leaves the page most of it.
#pragma once

#include <QColor>
#include <QSplitter>

class TNavigatorSplitter : public QSplitter {
  Q_OBJECT
public:
  explicit TNavigatorSplitter(QWidget* parent = nullptr);

  static constexpr int BarWidth = 5;
  static QColor BarColour();

  // The width wanted for the navigator, 0 to close it; it is shown narrower
  // while a third of the width is less, and comes back when there is room.
  // A drag of the bar sets it too.
  void SetNavigatorWidth(int width);

protected:
  QSplitterHandle* createHandle() override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void Apply();
  int Wanted = 0;
};
