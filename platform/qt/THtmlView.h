// An HTML page shown from a file: the start page, help pages and, later,
// section pages and reports. Links are reported, not followed, unless the
// owner asks for the browser's own navigation.
#pragma once

#include <QMarginsF>
#include <QTextBrowser>

#include <functional>

class TPrintSession;

// What a print puts around the text: margins in millimetres, and whatever
// the owner draws on every page (headers, footers), in device pixels over
// the whole printable area; pages count from 1.
struct TPrintFrame {
  QMarginsF Margins;
  std::function<void(QPainter& painter, const QRectF& area, int page)> DrawPage;
  // Told the number of pages once they are laid out, before the first prints.
  std::function<void(int pages)> PagesLaidOut;
  // Asked after each page but the last: true ends the print there, its
  // document aborted.
  std::function<bool()> Stop;
};

class THtmlView : public QTextBrowser {
  Q_OBJECT
public:
  explicit THtmlView(QWidget* parent = nullptr);

  // Images and relative links resolve beside the file. False, with the
  // view emptied, when the file does not exist. The file shown already is
  // read again.
  bool LoadFile(const QString& path);

  // Every page of the document as one print document.
  bool PrintTo(TPrintSession& session, const QString& title, const TPrintFrame& frame = {}) const;

signals:
  void LinkClicked(const QString& target);
  // The file name of the image under the mouse, or "" when it leaves one.
  void ImageHovered(const QString& fileName);

protected:
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  QString HoveredImage;
};
