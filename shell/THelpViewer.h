// The help pages: HTML files in the folder "help" beside the program, one
// per help context. Context 1 is the tax guide; a screen's context is its
// screen id; a context without a page of its own shows the contents page.
// A link that names a screen ("IDD_...") goes to that screen of the active
// document window; any other link is followed in the viewer. Esc and Ctrl+W
// close the window.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class THtmlView;

constexpr int TaxGuideContext = 1;

QString HelpTopicName(int context);  // the page a context looks for
QString HelpFileFor(const QString& helpFolder, int context);
QString HelpContentsFile(const QString& helpFolder);

class THelpViewer : public QWidget {
public:
  explicit THelpViewer(QString helpFolder, QWidget* parent = nullptr);

  void ShowContents();
  void ShowContext(int context);
  QString ShownFile() const { return Shown; }

  // Given the link position of a screen link; unset, such a link does nothing.
  std::function<void(int position)> ScreenLink;

private:
  void ShowFile(const QString& path);
  void LinkClicked(const QString& target);

  QString Folder;
  QString Shown;
  THtmlView* View;
};
