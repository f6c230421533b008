// A form page's image: its size in image units and a way to draw it at 0,0
// in those units. The shipped images are SVG.
#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QPainter;

class TPageImage {
public:
  virtual ~TPageImage() = default;
  virtual QSize Size() const = 0;
  virtual void Draw(QPainter& painter) const = 0;
};

// Null when the file is missing or is no image Qt can draw.
std::unique_ptr<TPageImage> LoadSvgPageImage(const QString& path);

// The same, parsed once per run: the images of the pages shown last, as
// many as the shipped forms have, are kept, so showing a page again costs
// its drawing only. A missing file is looked for again next time.
std::shared_ptr<const TPageImage> SharedPageImage(const QString& path);
// How many are kept: more than the shipped forms have pages (80, some 7 MB
// parsed), so a run parses each page once however many forms it shows.
inline constexpr int KeptPageImages = 96;
