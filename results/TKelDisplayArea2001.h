// The painted page inside the form window: the page image with the box texts
// over it, at a zoom. The same drawing serves the screen and the printer.
#pragma once

#include "TPageImage.h"
#include "results/layouts/FormLayouts.h"

#include <QWidget>

#include <memory>
#include <vector>

class TKelDisplayArea2001 : public QWidget {
  Q_OBJECT
public:
  explicit TKelDisplayArea2001(QWidget* parent);
  ~TKelDisplayArea2001() override;

  // A missing or unreadable image stands in as a white page with the box
  // outlines, so the texts still show.
  void LoadPageImage(const std::string& path);
  void SetZoom(double zoom);
  // The area keeps its own copy: later changes to the layout do not reach it.
  void SetBoxes(const TFormRecordList& records);
  void SetLandscape(bool landscape);

  // The page in image units, mapped onto the painter at the zoom.
  void DrawFormPage(QPainter& painter);

  bool HasImage() const { return Image != nullptr || ImageMissing; }
  QSize ImageSize() const;
  const std::string& ImagePath() const { return Path; }
  const std::vector<TFormRecord>& Boxes() const { return Records; }

  double Zoom = 1.0;  // device pixels per image unit
  bool Landscape = false;
  bool Sizing = false;
  bool Printing = false;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawOutlines(QPainter& painter) const;

  std::shared_ptr<const TPageImage> Image;
  bool ImageMissing = false;
  std::string Path;
  std::vector<TFormRecord> Records;
};
