/*
 * Reads an icon from the outside in: directory, image entry, bitmap header, then pixels. Each
 * stage is checked for size and content before the next is read, and a mismatch gives a null
 * image, so the copying loop stays within the bytes.
 */
#include "ui/IconPicture.h"

#include <QtEndian>

namespace valedix {

QImage IconImage(QByteArrayView ico) {
  const auto* bytes = reinterpret_cast<const uchar*>(ico.data());
  const auto size = static_cast<quint64>(ico.size());
  constexpr quint64 kDirectory = 6, kEntry = 16, kHeader = 40;
  // The directory: reserved 0, type 1 (icon), one image; then that image's entry.
  if (size < kDirectory + kEntry || qFromLittleEndian<quint16>(bytes) != 0 ||
      qFromLittleEndian<quint16>(bytes + 2) != 1 || qFromLittleEndian<quint16>(bytes + 4) != 1) {
    return {};
  }
  const quint64 length = qFromLittleEndian<quint32>(bytes + 14);
  const quint64 offset = qFromLittleEndian<quint32>(bytes + 18);
  // The offset is compared first, so that size - offset cannot wrap below zero. With 100 bytes and
  // offset 90, a length of 40 fails, as only 10 remain.
  if (offset > size || length > size - offset || length < kHeader) return {};
  const uchar* header = bytes + offset;
  const qint32 width = qFromLittleEndian<qint32>(header + 4);
  const qint32 doubleHeight = qFromLittleEndian<qint32>(header + 8);  // the mask's rows too
  if (qFromLittleEndian<quint32>(header) != kHeader || width < 1 || width > 256 ||
      doubleHeight < 2 || doubleHeight > 512 || doubleHeight % 2 != 0 ||
      qFromLittleEndian<quint16>(header + 12) != 1 ||   // planes
      qFromLittleEndian<quint16>(header + 14) != 32 ||  // bits per pixel
      qFromLittleEndian<quint32>(header + 16) != 0) {   // BI_RGB: uncompressed
    return {};
  }
  const int height = doubleHeight / 2;
  const quint64 rowBytes = quint64(width) * 4;
  if (length - kHeader < rowBytes * height) return {};
  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  const uchar* pixels = header + kHeader;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The file's last row is the top one: with height 32, y = 0 reads row 31. Rows of four-byte
    // pixels need no padding.
    const uchar* bgra = pixels + (height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x, bgra += 4) row[x] = qRgba(bgra[2], bgra[1], bgra[0], bgra[3]);
  }
  return image;
}

}  // namespace valedix
