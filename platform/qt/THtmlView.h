// An HTML page shown from a file: the start page, help pages and, later,
// section pages and reports. Links are reported, not followed, unless the
// owner asks for the browser's own navigation.
#pragma once

#include <QTextBrowser>

class TPrintSession;

class THtmlView : public QTextBrowser {
  Q_OBJECT
public:
  explicit THtmlView(QWidget* parent = nullptr);

  // Images and relative links resolve beside the file. False, with the
  // view emptied, when the file does not exist.
  bool LoadFile(const QString& path);

  // Every page of the document as one print document.
  bool PrintTo(TPrintSession& session, const QString& title) const;

signals:
  void LinkClicked(const QString& target);
  // The file name of the image under the mouse, or "" when it leaves one.
  void ImageHovered(const QString& fileName);

protected:
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  QString HoveredImage;
};
