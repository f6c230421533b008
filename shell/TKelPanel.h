// A panel that tiles an image behind a shadowed, one-line caption: the title
// bars and button bars of dialogs and mini-calculators.
#pragma once

#include <QImage>
#include <QWidget>

class TKelPanel : public QWidget {
  Q_OBJECT
public:
  enum class TBevel { None, Raised, Lowered };

  explicit TKelPanel(QWidget* parent = nullptr);

  // Copies the image and repaints.
  void SetBitMap(const QImage& image);
  const QImage& BitMap() const { return Image; }
  void SetCaption(const QString& caption);
  const QString& Caption() const { return Text; }

  Qt::Alignment Alignment = Qt::AlignCenter;
  QColor DropColor = Qt::white;
  int DropX = 0;
  int DropY = 0;
  TBevel BevelOuter = TBevel::Raised;
  TBevel BevelInner = TBevel::None;
  int BevelWidth = 1;
  int BorderWidth = 0;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage Image;
  QString Text;
};
