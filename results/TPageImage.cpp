#include "TPageImage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

class TSvgPageImage : public TPageImage {
public:
  explicit TSvgPageImage(const QString& path) : Renderer(path) {}
  bool Valid() const { return Renderer.isValid() && !Renderer.viewBox().isEmpty(); }
  QSize Size() const override { return Renderer.viewBox().size(); }
  void Draw(QPainter& painter) const override {
    const_cast<QSvgRenderer&>(Renderer).render(&painter, QRectF(QPointF(0, 0), QSizeF(Size())));
  }

private:
  QSvgRenderer Renderer;
};

}  // namespace

std::unique_ptr<TPageImage> LoadSvgPageImage(const QString& path) {
  auto image = std::make_unique<TSvgPageImage>(path);
  if (!image->Valid()) return nullptr;
  return image;
}
