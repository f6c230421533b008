// The help pages: HTML files in the folder "help" beside the program, one
// per help context. Context 1 is the tax guide; a screen's context is its
// screen id; a context without a page of its own shows the contents page.
// Esc and Ctrl+W close the window.
#pragma once

#include <QString>
#include <QWidget>

class THtmlView;

constexpr int TaxGuideContext = 1;

QString HelpFileFor(const QString& helpFolder, int context);
QString HelpContentsFile(const QString& helpFolder);

class THelpViewer : public QWidget {
public:
  explicit THelpViewer(QString helpFolder, QWidget* parent = nullptr);

  void ShowContents();
  void ShowContext(int context);
  QString ShownFile() const { return Shown; }

private:
  void ShowFile(const QString& path);

  QString Folder;
  QString Shown;
  THtmlView* View;
};
