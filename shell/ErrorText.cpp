#include "ErrorText.h"

#include "platform/core/TInOutError.h"
#include "platform/qt/QtText.h"

#include <QFileInfo>

namespace {

// The reader's words as a sentence of their own.
QString Sentence(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString CouldNotOpen(const std::string& path, const QString& where, const QString& detail) {
  const QString name = QFileInfo(PathToQt(path)).fileName();
  return "The file " + name + " could not be opened" + where + ".\n" + Sentence(detail);
}

}  // namespace

QString DescribeError(const TInOutError& error) {
  QString where = error.FileName.empty() ? QString("The file") : PathToQt(error.FileName);
  if (error.LineNo > 0) where += QString(", line %1").arg(error.LineNo);
  return where + ": " + ToQt(error.What);
}

QString DescribeError(const std::exception& error) {
  if (const auto* io = dynamic_cast<const TInOutError*>(&error)) return DescribeError(*io);
  return QString::fromLocal8Bit(error.what());
}

QString OpenFailure(const std::string& path, const std::exception& error) {
  const auto* io = dynamic_cast<const TInOutError*>(&error);
  if (!io) return CouldNotOpen(path, "", QString::fromLocal8Bit(error.what()));
  const QString where =
      io->LineNo > 0 ? QString(": it ends early or is damaged at line %1").arg(io->LineNo) : "";
  return CouldNotOpen(path, where, ToQt(io->What));
}

QString OpenRefusal(const std::string& path, const std::string& refusal) {
  return CouldNotOpen(path, "", ToQt(refusal));
}
