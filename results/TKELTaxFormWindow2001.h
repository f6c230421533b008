// The form window: one page of an official form, its image with the box
// texts over it, at a zoom, in a scrolling area on a grey ground. It prints
// the same drawing, scaled to the paper.
#pragma once

#include "TKelDisplayArea2001.h"

#include <QScrollArea>

class TPrintSession;

class TKELTaxFormWindow2001 : public QScrollArea {
  Q_OBJECT
public:
  explicit TKELTaxFormWindow2001(QWidget* parent = nullptr);

  void LoadPageImage(const std::string& path);
  void SetZoom(double zoom);
  void SetBoxes(const TFormRecordList& records);
  void SetLandscape(bool landscape);
  // One print document of one page, titled as given; nothing without an
  // image, or when the device cannot start.
  void PrintFormPage(TPrintSession& session, const QString& title);

  TKelDisplayArea2001& Area() { return *DisplayArea; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  TKelDisplayArea2001* DisplayArea;
};

// The zoom that fits a page image on paper: the smaller of the two ratios,
// so the page fills the width and never loses its foot.
double PrintZoom(const QSizeF& printable, const QSize& image);
