// What a PDF file the print session wrote holds, for tests to read back.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The orientation of each page of a PDF file, read from its media boxes.
inline QStringList MediaBoxes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLatin1(file.readAll());
  static const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  QStringList sizes;
  for (const auto& match : box.globalMatch(text))
    sizes << (match.captured(1).toDouble() > match.captured(2).toDouble() ? "landscape"
                                                                           : "portrait");
  return sizes;
}
