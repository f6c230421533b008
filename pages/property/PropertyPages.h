// The land and property pages (supplementary pages SA105).
#pragma once

#include "shell/TfEntryForm.h"

// Screen 6500: the background questions.
class TfPropertyBackgroundInfo : public TfEntryForm {
  Q_OBJECT
public:
  TfPropertyBackgroundInfo(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 6600: furnished holiday lettings.
class TfFurnishedHoliday : public TfEntryForm {
  Q_OBJECT
public:
  TfFurnishedHoliday(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 6700: other income from property.
class TfOtherProperty : public TfEntryForm {
  Q_OBJECT
public:
  TfOtherProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
