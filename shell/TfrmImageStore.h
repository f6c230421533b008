// The program's pictures: button faces, title bars, the background tile and
// the navigation arrows, drawn in code when first asked for. Button strips
// hold their three glyph states side by side: normal, pressed, disabled.
#pragma once

#include <QImage>

class TfrmImageStore {
public:
  // Needs the application object: the faces are drawn with its fonts.
  static const TfrmImageStore& Instance();

  QImage imgOKButton;      // 237 x 26
  QImage imgAddButton;     // 237 x 29, add buttons of list pages (tag 1)
  QImage imgCancelButton;  // 237 x 27
  QImage imgDeleteButton;  // 237 x 30, delete buttons of list pages (tag 2)
  QImage imgMCPrintButton;  // 237 x 27
  QImage imgAddInfo;       // 567 x 29, additional-information buttons (tag 3)
  QImage imgAltMCCalc;     // 99 x 34, buttons that open mini-calculators
  QImage imgMiniCalcTitle;  // 522 x 33, title and button bars
  QImage imgCoinTile;      // 105 x 105, background of pages
  QImage imgNavNext;       // 60 x 19
  QImage imgNavPrev;       // 60 x 19

private:
  TfrmImageStore();
};
