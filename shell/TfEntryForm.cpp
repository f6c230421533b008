#include "TfEntryForm.h"

#include "model/Globals.h"

#include <QPalette>

TfEntryForm::TfEntryForm(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : QWidget(parent), Doc(doc), Host(host) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor::fromRgb(PageColour));
  colours.setColor(QPalette::WindowText, QColor::fromRgb(LabelColour));
  setPalette(colours);
  setAutoFillBackground(true);
  setFont(QFont(QString::fromStdString(DefaultFontName), 9));
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { Host.PopupControlsMenu(mapToGlobal(pos)); });
}
