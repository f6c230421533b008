#include "TPageImage.h"

#include "PageImageText.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

class TSvgPageImage : public TPageImage {
public:
  explicit TSvgPageImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray svg = file.readAll();
    Texts = TakePageTexts(svg);
    Renderer.load(svg);
  }
  bool Valid() const { return Renderer.isValid() && !Renderer.viewBox().isEmpty(); }
  QSize Size() const override { return Renderer.viewBox().size(); }
  void Draw(QPainter& painter) const override {
    const_cast<QSvgRenderer&>(Renderer).render(&painter, QRectF(QPointF(0, 0), QSizeF(Size())));
    DrawPageTexts(painter, Texts);
  }

private:
  QSvgRenderer Renderer;
  std::vector<TPageText> Texts;
};

}  // namespace

std::unique_ptr<TPageImage> LoadSvgPageImage(const QString& path) {
  auto image = std::make_unique<TSvgPageImage>(path);
  if (!image->Valid()) return nullptr;
  return image;
}
