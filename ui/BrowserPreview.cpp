/*
 * Puts a page's bytes into a file below the user's cache folder and has the desktop open it. The
 * order matters: the folder must exist before the file is written, and the file must be complete
 * before its address is handed over.
 */
#include "ui/BrowserPreview.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "core/Error.h"
#include "ui/SaveTextFile.h"

namespace valedix {
namespace {

std::string Quoted(const QString& path) {
  return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
}

}  // namespace

QString PreviewFilePath() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty()) throw Error("There is no cache folder to write the preview to");
  return QDir(cache).filePath("valedix/preview.htm");
}

void OpenPreview(std::string_view pageBytes) {
  const QString path = PreviewFilePath();
  const QString folder = QFileInfo(path).absolutePath();
  std::error_code error;
  // An existing folder is no error here, so later previews pass. The path goes over as UTF-16,
  // which keeps letters outside the code page on Windows.
  std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
  if (error) {
    throw Error("Cannot create folder " + Quoted(folder) + ". " + error.message());
  }
  // Written exactly as a save writes it, replacing the previous preview.
  SaveTextFile(path, pageBytes);
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
    throw Error("The desktop has no program to open " + Quoted(path) + " with");
  }
}

}  // namespace valedix
