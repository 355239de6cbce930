/*
 * Converts a Qt path to the system's native form and passes the bytes through to SaveFileBytes.
 */
#include "ui/SaveTextFile.h"

#include <QDir>
#include <QFile>

#include "ui/SaveFileBytes.h"

namespace valedix {

void SaveTextFile(const QString& path, std::string_view bytes) {
#ifdef _WIN32
  SaveFileBytes(QDir::toNativeSeparators(path).toStdWString(), bytes);
#else
  // Encoded as QFile itself would, so both reach the same file.
  SaveFileBytes(QFile::encodeName(path).toStdString(), bytes);
#endif
}

}  // namespace valedix
