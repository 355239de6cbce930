#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace valedix {

// One of the program's JPEG pictures, decoded by libjpeg itself rather than by Qt's image plugins,
// so that it goes through libjpeg's default decompression (RGB out, accurate integer inverse DCT,
// full size), and only once. The size comes from the header, read on construction; the pixels are
// decoded on the first drawing and kept for every later one.
//
// Whatever libjpeg rejects becomes a valedix::Error carrying libjpeg's own message. That includes
// the damage libjpeg would otherwise patch over with a warning, such as a truncated file, whose
// missing part it would fill with grey: the picture shown is the picture we shipped, or none.
class TJpegPicture {
 public:
  // Reads the header of the JPEG bytes; throws Error if libjpeg cannot.
  explicit TJpegPicture(QByteArray jpeg);
  // The picture built into the program under a resource path, such as ":/pictures/Banner.jpg".
  // Throws Error if there is none, or if its header cannot be read.
  static TJpegPicture FromResource(const QString& path);

  // A copy would decode a second time; move a picture instead.
  TJpegPicture(const TJpegPicture&) = delete;
  TJpegPicture& operator=(const TJpegPicture&) = delete;
  TJpegPicture(TJpegPicture&&) = default;
  TJpegPicture& operator=(TJpegPicture&&) = default;

  // From the header: never zero, and known without decoding.
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  QSize Size() const { return {m_width, m_height}; }

  // The decoded picture, in QImage::Format_RGB32, the format of the window's own surface, so that
  // drawing it is a plain copy. The first call decodes, and throws Error on damaged data; a call
  // after a failure tries again.
  const QImage& Bitmap() const;
  // Copies the picture one to one at its natural size, with its top-left corner at topLeft.
  void Draw(QPainter& painter, QPoint topLeft) const;

  // How often this picture has been decoded in full: 1 once it has been drawn, whatever the number
  // of drawings after that.
  int DecodeCount() const { return m_decodeCount; }
  // The same count over every picture of the process.
  static int TotalDecodeCount();

 private:
  QByteArray m_jpeg;
  int m_width = 0;
  int m_height = 0;
  mutable QImage m_bitmap;
  mutable int m_decodeCount = 0;
};

}  // namespace valedix
