/*
 * Loads form pages from SVG and keeps parsed ones in a list for the whole run. The constructor
 * takes the texts out of the markup before the renderer parses it, and Draw lays them over the
 * rendered shapes. Ownership is shared, so an image dropped from the list lives on while a window
 * still shows it.
 */
#include "TPageImage.h"

#include "PageImageText.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace {

class TSvgPageImage : public TPageImage {
public:
  explicit TSvgPageImage(const QString& path) {
    QFile file(path);
    // The renderer stays unloaded, so Valid is false and LoadSvgPageImage returns null.
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray svg = file.readAll();
    Texts = TakePageTexts(svg);
    Renderer.load(svg);
  }
  bool Valid() const { return Renderer.isValid() && !Renderer.viewBox().isEmpty(); }
  QSize Size() const override { return Renderer.viewBox().size(); }
  void Draw(QPainter& painter) const override {
    // QSvgRenderer's render is not const, hence the cast. The target has the view box's size, so
    // units map one to one.
    const_cast<QSvgRenderer&>(Renderer).render(&painter, QRectF(QPointF(0, 0), QSizeF(Size())));
    DrawPageTexts(painter, Texts);
  }

private:
  QSvgRenderer Renderer;
  std::vector<TPageText> Texts;
};

struct TKeptImage {
  QString Path;
  std::shared_ptr<const TPageImage> Image;
};

}  // namespace

std::unique_ptr<TPageImage> LoadSvgPageImage(const QString& path) {
  auto image = std::make_unique<TSvgPageImage>(path);
  if (!image->Valid()) return nullptr;
  return image;
}

std::shared_ptr<const TPageImage> SharedPageImage(const QString& path) {
  static std::vector<TKeptImage> kept;  // the most recently shown first
  const auto found = std::find_if(kept.begin(), kept.end(),
                                  [&](const TKeptImage& entry) { return entry.Path == path; });
  if (found != kept.end()) {
    // Brings the entry to the front and keeps the others in order: A B C with C found becomes C A
    // B.
    std::rotate(kept.begin(), found, found + 1);
    return kept.front().Image;
  }
  std::shared_ptr<const TPageImage> image = LoadSvgPageImage(path);
  if (!image) return nullptr;
  if (kept.size() == std::size_t(KeptPageImages)) kept.pop_back();  // the least recently shown
  kept.insert(kept.begin(), {path, image});
  return image;
}
