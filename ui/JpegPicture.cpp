#include "ui/JpegPicture.h"

#include <QPainter>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <system_error>
// After <cstdio>: jpeglib.h uses FILE and size_t without declaring them.
#include <jerror.h>
#include <jpeglib.h>

#include "core/Error.h"
#include "ui/PictureBytes.h"

namespace valedix {
namespace {

std::atomic<int> totalDecodeCount{0};

// RGB in the bytes of Format_RGB32, each pixel a 32-bit 0xffRRGGBB in the machine's byte order.
// libjpeg-turbo writes them with the same colour conversion as for plain RGB.
#if !defined(JCS_ALPHA_EXTENSIONS)
#error "The pictures are decoded with libjpeg-turbo's colour spaces; this libjpeg has none."
#elif Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_ARGB;
#endif

// libjpeg reports a fatal error by calling error_exit, which must not return. C++ exceptions must
// not unwind through libjpeg's C frames, so error_exit jumps back to the setjmp in Decompress,
// which turns the message into an Error once libjpeg is out of the way.
struct TErrorManager {
  jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it points to the whole
  std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TErrorManager*>(info->err)->jump, 1);
}

// A warning (level -1) means damaged data that libjpeg would patch over and go on; it fails like
// an error. Trace messages (levels 0 and up) are of no use to anyone here and go nowhere.
void EmitMessage(j_common_ptr info, int level) {
  if (level < 0) JumpOut(info);
}

// One pass of libjpeg over the bytes: reads the header into width and height and, when bitmap is
// given, decodes the pixels into it. On failure returns false with libjpeg's message.
// No object with a destructor may be alive across a libjpeg call here: longjmp would skip it.
bool Decompress(const QByteArray& jpeg, int& width, int& height, QImage* bitmap,
                char (&message)[JMSG_LENGTH_MAX]) {
  jpeg_decompress_struct info;
  TErrorManager errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOut;
  errors.manager.emit_message = EmitMessage;
  if (setjmp(errors.jump) != 0) {
    (*errors.manager.format_message)(reinterpret_cast<j_common_ptr>(&info), message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  width = static_cast<int>(info.image_width);
  height = static_cast<int>(info.image_height);
  if (bitmap != nullptr) {
    // Every setting keeps libjpeg's default but the colour space, which asks for RGB (the default
    // for colour pictures, and any other kind comes out as RGB too, or fails), written straight
    // into the image's rows in its own format.
    info.out_color_space = kRgb32Space;
    jpeg_start_decompress(&info);
    *bitmap = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     QImage::Format_RGB32);
    if (bitmap->isNull()) ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = bitmap->scanLine(static_cast<int>(info.output_scanline));
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

// The pixels of the JPEG bytes, counted as one decode; throws Error with libjpeg's message.
QImage Decode(const QByteArray& jpeg) {
  QImage bitmap;
  int width = 0;
  int height = 0;
  char message[JMSG_LENGTH_MAX];
  if (!Decompress(jpeg, width, height, &bitmap, message)) throw Error(message);
  ++totalDecodeCount;
  return bitmap;
}

// The pictures DecodeAhead started, by resource path, until FromResource takes them. One left
// here at the end of the run is destroyed at exit, once its thread is done.
std::map<QString, TJpegPicture>& PicturesDecodedAhead() {
  static std::map<QString, TJpegPicture> pictures;
  return pictures;
}

}  // namespace

TJpegPicture::TJpegPicture(QByteArray jpeg) : m_jpeg(std::move(jpeg)) {
  char message[JMSG_LENGTH_MAX];
  if (!Decompress(m_jpeg, m_width, m_height, nullptr, message)) throw Error(message);
}

TJpegPicture TJpegPicture::FromResource(const QString& path) {
  if (auto ahead = PicturesDecodedAhead().find(path); ahead != PicturesDecodedAhead().end()) {
    TJpegPicture picture = std::move(ahead->second);
    PicturesDecodedAhead().erase(ahead);
    return picture;
  }
  return TJpegPicture(BuiltInPictureBytes(path));
}

void TJpegPicture::DecodeAhead(const QString& path) {
  if (PicturesDecodedAhead().contains(path)) return;
  try {
    TJpegPicture picture(BuiltInPictureBytes(path));
    picture.StartDecoding();
    PicturesDecodedAhead().emplace(path, std::move(picture));
  } catch (const Error&) {
    // FromResource meets the same fault and reports it where the picture is wanted.
  }
}

void TJpegPicture::StartDecoding() {
  if (!m_bitmap.isNull() || m_decoding.valid()) return;
  // The thread holds its own reference to the bytes, which stay put however the picture moves.
  try {
    m_decoding = std::async(std::launch::async, [jpeg = m_jpeg] { return Decode(jpeg); });
  } catch (const std::system_error&) {
    // No thread to be had: the first drawing decodes, as it would without this call.
  }
}

const QImage& TJpegPicture::Bitmap() const {
  if (m_bitmap.isNull()) {
    // A failed thread leaves m_decoding empty, so the call after it decodes here.
    m_bitmap = m_decoding.valid() ? m_decoding.get() : Decode(m_jpeg);
    ++m_decodeCount;
  }
  return m_bitmap;
}

void TJpegPicture::Draw(QPainter& painter, QPoint topLeft) const {
  const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1;
  if (scale == 1) {
    painter.drawImage(topLeft, Bitmap());
    return;
  }
  // On a scaled screen Qt would stretch the picture pixel by pixel as it draws it; it is drawn
  // from a copy resampled smoothly to the screen's pixels instead, made once for each scale.
  if (m_scaledFor != scale) {
    const QSize pixels = (QSizeF(Size()) * scale).toSize();
    m_scaled = Bitmap().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_scaled.setDevicePixelRatio(scale);
    m_scaledFor = scale;
  }
  painter.drawImage(QRectF(topLeft, QSizeF(Size())), m_scaled);
}

int TJpegPicture::TotalDecodeCount() { return totalDecodeCount; }

}  // namespace valedix
