#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <future>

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

  // Starts decoding the built-in picture under a resource path on a thread of its own, so that it
  // is ready by the time it is first drawn; the next FromResource for that path takes the
  // picture over, with the decoding under way or done. For the pictures the main window shows
  // at once: started before the application is built, the decoding runs beside it. A path that
  // names no picture, or one whose header is damaged, is left for FromResource to report.
  // Called on the window's thread, as FromResource is.
  static void DecodeAhead(const QString& path);

  // Starts decoding the pixels now, on a thread of its own, for the first drawing to take over.
  // The first drawing then waits for the thread if it is not done, and throws its Error if it
  // failed. Nothing if the picture is decoded already or being decoded.
  void StartDecoding();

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
  // drawing it is a plain copy. The first call decodes (or takes over what StartDecoding decoded),
  // and throws Error on damaged data; a call after a failure tries again.
  const QImage& Bitmap() const;
  // Draws the picture at its natural size, with its top-left corner at topLeft: one to one at
  // 100%, and on a scaled screen from one copy resampled smoothly to its pixels, made at the first
  // drawing at that scale and kept.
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
  mutable std::future<QImage> m_decoding;  // valid from StartDecoding to the first drawing
  mutable int m_decodeCount = 0;
  mutable QImage m_scaled;  // the copy for the last scale other than 100% drawn at
  mutable qreal m_scaledFor = 0;
};

}  // namespace valedix
