/*
 * Finds a picture among the compiled-in Qt resources and returns its bytes, unpacking them into a
 * new array if they are stored compressed.
 */
#include "ui/PictureBytes.h"

#include <QResource>

#include "core/Error.h"

namespace valedix {

QByteArray BuiltInPictureBytes(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.data() == nullptr) {
    throw Error("The picture " + path.toStdString() + " is not built into the program");
  }
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    // The array only points at the resource's data, so it must not outlive it.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
  }
  return resource.uncompressedData();
}

}  // namespace valedix
