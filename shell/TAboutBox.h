// Help, About: the program's title and version.
#pragma once

#include "TKelDialog.h"

class TAboutBox : public TKelDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget* parent = nullptr);
};
