// A label with a drop shadow: the text is drawn once moved by (DropX, DropY)
// in DropColor, then in place in the font colour. With AutoSize on, it takes
// the size of its text plus the shadow's offset; a right-aligned label keeps
// its right edge.
#pragma once

#include <QWidget>

class TKelLabel : public QWidget {
  Q_OBJECT
public:
  explicit TKelLabel(const QString& text = {}, QWidget* parent = nullptr);

  void SetText(const QString& text);
  const QString& Text() const { return Caption; }
  void SetDrop(const QColor& colour, int x, int y);
  void SetAlignment(Qt::Alignment alignment);
  void SetWordWrap(bool wrap);
  void SetAutoSize(bool on);

  QColor DropColor = Qt::white;
  int DropX = 0;
  int DropY = 0;
  bool Transparent = false;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  int TextFlags() const;
  void AdjustSize();

  QString Caption;
  Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
  bool WordWrap = false;
  bool AutoSize = true;
};
