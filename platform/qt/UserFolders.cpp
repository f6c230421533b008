#include "UserFolders.h"

#include "platform/qt/QtText.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString ProgramSubfolder = "fiscora2001";

std::string Folder(QStandardPaths::StandardLocation location, bool own) {
  QString folder = QStandardPaths::writableLocation(location);
  if (own) folder += "/" + ProgramSubfolder;
  QDir().mkpath(folder);
  return PathFromQt(folder) + "/";
}

}  // namespace

std::string UserConfigFolder() {
  return Folder(QStandardPaths::GenericConfigLocation, true);
}

std::string UserCacheFolder() {
  return Folder(QStandardPaths::GenericCacheLocation, true);
}

// Qt makes this folder when missing and keeps it readable by the user alone.
std::string UserRuntimeFolder() {
  return Folder(QStandardPaths::RuntimeLocation, false);
}
