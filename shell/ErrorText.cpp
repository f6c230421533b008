#include "ErrorText.h"

#include "platform/core/TInOutError.h"
#include "platform/qt/QtText.h"

QString DescribeError(const TInOutError& error) {
  QString where = error.FileName.empty() ? QString("The file") : PathToQt(error.FileName);
  if (error.LineNo > 0) where += QString(", line %1").arg(error.LineNo);
  return where + ": " + ToQt(error.What);
}

QString DescribeError(const std::exception& error) {
  if (const auto* io = dynamic_cast<const TInOutError*>(&error)) return DescribeError(*io);
  return QString::fromLocal8Bit(error.what());
}
