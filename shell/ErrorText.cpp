#include "ErrorText.h"

#include "platform/core/TInOutError.h"
#include "platform/qt/QtText.h"

#include <QFileInfo>

#include <cerrno>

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

// What the system said, as the user would put it; empty when the error
// number says nothing the user can act on.
QString FolderProblem(const QString& folder, int systemError) {
  switch (systemError) {
  case ENOENT:
  case ENOTDIR:
    return "The folder " + folder + " does not exist.";
  case EACCES:
  case EPERM:
  case EROFS:
    return "You cannot write in the folder " + folder + ".";
  case ENOSPC:
  case EDQUOT:
    return "The disk that holds the folder " + folder + " is full.";
  default:
    return {};
  }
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

QString SaveFailure(const std::string& path, const std::exception& error, bool fileOnDisk) {
  const QFileInfo file(PathToQt(path));
  const auto* io = dynamic_cast<const TInOutError*>(&error);
  // The folder the write went to: a link is saved through to its target's.
  const QString folder = QFileInfo(PathToQt(io && !io->FileName.empty() ? io->FileName : path))
                             .absolutePath();
  QString words = FolderProblem(folder, io ? io->SystemError : 0);
  if (!words.isEmpty()) words += ' ';
  words += fileOnDisk ? "The document was not saved; " + file.fileName() + " on disk is as it was."
                      : QString("The document was not saved.");
  return words + '\n' + DescribeError(error);
}
