#include "ui/SaveTextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "core/Error.h"
#include "ui/SaveFileBytes.h"

namespace valedix {
namespace {

QString Shown(const NativePath& path) {
#ifdef _WIN32
  return QString::fromStdWString(path);
#else
  return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

// The user's message for a failed save. The error box adds the full stop that ends it.
QString Message(const TSaveFailed& failed) {
  using TNotAFile = TSaveFailed::TNotAFile;
  const QString path = Shown(failed.path);
  const QString reason = QString::fromStdString(failed.reason);
  if (failed.step == TSaveFailed::TStep::Write) {
    if (!failed.keptIn.empty()) {
      //: %1 is the file's path, %2 the system's reason, in the user's language and without its
      //: full stop, and %3 the path of the hidden copy of the file's former contents. No full
      //: stop at the end: the error box adds it.
      return QCoreApplication::translate(
                 "SaveTextFile",
                 "Cannot write file \"%1\". %2. Its former contents are kept in \"%3\", "
                 "hidden")
          .arg(path, reason, Shown(failed.keptIn));
    }
    //: %1 is the file's path, %2 the system's reason, in the user's language and without its full
    //: stop. No full stop at the end: the error box adds it.
    return QCoreApplication::translate("SaveTextFile", "Cannot write file \"%1\". %2")
        .arg(path, reason);
  }
  switch (failed.notAFile) {
    case TNotAFile::None: break;
    case TNotAFile::Folder:
      //: %1 is the path of what the user chose to save to. No full stop at the end: the error box
      //: adds it.
      return QCoreApplication::translate(
                 "SaveTextFile", "Cannot create file \"%1\". It is a folder, not a regular file")
          .arg(path);
    case TNotAFile::NamedPipe:
      //: %1 is the path of what the user chose to save to. No full stop at the end: the error box
      //: adds it.
      return QCoreApplication::translate(
                 "SaveTextFile",
                 "Cannot create file \"%1\". It is a named pipe, not a regular file")
          .arg(path);
    case TNotAFile::Device:
      //: %1 is the path of what the user chose to save to. No full stop at the end: the error box
      //: adds it.
      return QCoreApplication::translate(
                 "SaveTextFile", "Cannot create file \"%1\". It is a device, not a regular file")
          .arg(path);
    case TNotAFile::Socket:
      //: %1 is the path of what the user chose to save to. No full stop at the end: the error box
      //: adds it.
      return QCoreApplication::translate(
                 "SaveTextFile", "Cannot create file \"%1\". It is a socket, not a regular file")
          .arg(path);
    case TNotAFile::Other:
      //: %1 is the path of what the user chose to save to. No full stop at the end: the error box
      //: adds it.
      return QCoreApplication::translate("SaveTextFile",
                                         "Cannot create file \"%1\". It is not a regular file")
          .arg(path);
  }
  //: %1 is the file's path, %2 the system's reason, in the user's language and without its full
  //: stop. No full stop at the end: the error box adds it.
  return QCoreApplication::translate("SaveTextFile", "Cannot create file \"%1\". %2")
      .arg(path, reason);
}

}  // namespace

void SaveTextFile(const QString& path, std::string_view bytes) {
  try {
#ifdef _WIN32
    SaveFileBytes(QDir::toNativeSeparators(path).toStdWString(), bytes);
#else
    SaveFileBytes(QFile::encodeName(path).toStdString(), bytes);
#endif
  } catch (const TSaveFailed& failed) {
    throw Error(Message(failed).toStdString());
  }
}

}  // namespace valedix
