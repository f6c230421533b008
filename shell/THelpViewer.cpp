#include "THelpViewer.h"

#include "SectionLinks.h"
#include "platform/qt/THtmlView.h"

#include <QFileInfo>
#include <QShortcut>
#include <QVBoxLayout>

QString HelpContentsFile(const QString& helpFolder) {
  return helpFolder + "contents.html";
}

QString HelpTopicName(int context) {
  return context == TaxGuideContext ? QString("taxguide.html") : QString::number(context) + ".html";
}

QString HelpFileFor(const QString& helpFolder, int context) {
  const QString path = helpFolder + HelpTopicName(context);
  return QFileInfo(path).isFile() ? path : HelpContentsFile(helpFolder);
}

THelpViewer::THelpViewer(QString helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), Folder(std::move(helpFolder)), View(new THtmlView(this)) {
  setObjectName("HelpViewer");
  setWindowTitle("Fiscora 2001 Help");
  connect(View, &THtmlView::LinkClicked, this, &THelpViewer::LinkClicked);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(View);
  resize(720, 600);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

void THelpViewer::ShowContents() {
  ShowFile(HelpContentsFile(Folder));
}

void THelpViewer::ShowContext(int context) {
  ShowFile(HelpFileFor(Folder, context));
}

void THelpViewer::ShowFile(const QString& path) {
  Shown = path;
  View->LoadFile(path);
  show();
  raise();
  activateWindow();
}

void THelpViewer::LinkClicked(const QString& target) {
  if (const int position = LinkPosition(target.toStdString()); position >= 0) {
    if (ScreenLink) ScreenLink(position);
    return;
  }
  const QUrl url = View->source().resolved(QUrl(target));
  View->setSource(url);
  if (url.isLocalFile()) Shown = url.toLocalFile();
}
