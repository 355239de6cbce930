/*
 * Remembers the last used folder in a per-user INI file. Each call opens the settings anew, and
 * destroying that temporary object writes out a changed value.
 */
#include "ui/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace valedix {
namespace {

const QString kLastUsedFolder = QStringLiteral("Folders/LastUsed");

QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Valedix"),
                   QStringLiteral("Valedix"));
}

}  // namespace

QString SettingsFolder() { return QFileInfo(Settings().fileName()).absolutePath(); }

QString LastUsedFolder() {
  const QString last = Settings().value(kLastUsedFolder).toString();
  // A folder that has gone is passed over but stays stored, so it counts again once it is back.
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void SetLastUsedFolder(const QString& folder) {
  // Stored absolute because a later run may start in another working directory.
  Settings().setValue(kLastUsedFolder, QDir(folder).absolutePath());
}

}  // namespace valedix
