// The built-in picture files are what the program promises: the right JPEG kind, size, sampling
// and scans, and an icon with transparency in both of its forms.
#include <QImage>
#include <QList>
#include <QTest>
#include <QtEndian>

#include "tests/ui/pictures/TestPictures.h"

using valedix::test::BuiltInPicture;
using valedix::test::CommittedPicture;
using valedix::test::ReadAll;

namespace {

struct TSegment {
  quint8 marker;
  QByteArray body;  // after the length field
};

// The marker segments of a JPEG file in order, from the one after SOI to EOI, skipping the
// entropy-coded data after each SOS. Empty unless the bytes are exactly one well-formed stream.
QList<TSegment> Segments(const QByteArray& jpeg) {
  const auto byte = [&](qsizetype at) { return static_cast<quint8>(jpeg[at]); };
  if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return {};
  QList<TSegment> segments;
  qsizetype at = 2;
  while (at + 1 < jpeg.size()) {
    if (byte(at) != 0xFF) return {};
    const quint8 marker = byte(at + 1);
    if (marker == 0xD9) {
      segments.append(TSegment{marker, {}});
      return at + 2 == jpeg.size() ? segments : QList<TSegment>();
    }
    if (at + 3 >= jpeg.size()) return {};
    const qsizetype length = byte(at + 2) << 8 | byte(at + 3);
    if (length < 2 || at + 2 + length > jpeg.size()) return {};
    segments.append(TSegment{marker, jpeg.mid(at + 4, length - 2)});
    at += 2 + length;
    if (marker == 0xDA) {
      // In entropy-coded data a 0xFF is followed by a stuffed 0x00 or a restart marker.
      while (at + 1 < jpeg.size() &&
             !(byte(at) == 0xFF && byte(at + 1) != 0x00 && (byte(at + 1) & 0xF8) != 0xD0)) {
        ++at;
      }
    }
  }
  return {};
}

bool IsStartOfFrame(quint8 marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

class PictureFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void builtInResourcesAreThereFromTheStart() {
    // Runs first, before anything else of the program: the resource of a static library must
    // have registered itself.
    for (const char* name : {"BGImage.jpg", "Banner.jpg", "ProgramIcon.jpg", "MAINICON.png"}) {
      QVERIFY2(QFile::exists(BuiltInPicture(name)), name);
    }
  }

  void jpegIsAsShipped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frameMarker");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("scans");
    QTest::newRow("BGImage") << "BGImage.jpg" << 0xC0 << 500 << 500 << 1;
    QTest::newRow("Banner") << "Banner.jpg" << 0xC2 << 539 << 40 << 14;
    QTest::newRow("ProgramIcon") << "ProgramIcon.jpg" << 0xC0 << 80 << 80 << 1;
  }
  void jpegIsAsShipped() {
    QFETCH(QString, name);
    QFETCH(int, frameMarker);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, scans);
    const QByteArray jpeg = ReadAll(BuiltInPicture(name));
    QVERIFY(!jpeg.isEmpty());
    QVERIFY2(jpeg == ReadAll(CommittedPicture(name)), "built in is not the committed file");

    const QList<TSegment> segments = Segments(jpeg);
    QVERIFY2(!segments.isEmpty(), "not a well-formed JPEG stream");
    QCOMPARE(segments.front().marker, 0xE0);
    QVERIFY(segments.front().body.startsWith(QByteArray("JFIF\0", 5)));
    QCOMPARE(segments.back().marker, 0xD9);

    QList<TSegment> frames;
    int scanCount = 0;
    for (const TSegment& segment : segments) {
      if (IsStartOfFrame(segment.marker)) frames.append(segment);
      if (segment.marker == 0xDA) ++scanCount;
    }
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].marker, frameMarker);
    QCOMPARE(scanCount, scans);

    // Precision, height, width, component count, then id, sampling and table of each component.
    const QByteArray& frame = frames[0].body;
    QCOMPARE(frame.size(), 6 + 3 * 3);
    const auto* bytes = reinterpret_cast<const uchar*>(frame.constData());
    QCOMPARE(bytes[0], 8);
    QCOMPARE(qFromBigEndian<quint16>(bytes + 1), height);
    QCOMPARE(qFromBigEndian<quint16>(bytes + 3), width);
    QCOMPARE(bytes[5], 3);
    for (int component = 0; component < 3; ++component) {
      // JFIF's Y, Cb and Cr, each at full resolution: 1 x 1.
      QCOMPARE(bytes[6 + 3 * component], component + 1);
      QCOMPARE(bytes[7 + 3 * component], 0x11);
    }
  }

  void mainIconIsTheSignOnTransparency() {
    // PNG support is part of Qt itself; only the JPEG pictures go through our own decoder.
    const QImage icon(BuiltInPicture("MAINICON.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
      QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    }
    const QRgb face = icon.pixel(8, 26);
    QCOMPARE(qAlpha(face), 255);
    QVERIFY2(qRed(face) > 200 && qGreen(face) > 140 && qBlue(face) < 90, "face is not yellow");
    for (const QPoint mark : {QPoint(16, 16), QPoint(16, 24)}) {
      const QRgb pixel = icon.pixel(mark);
      QCOMPARE(qAlpha(pixel), 255);
      QVERIFY2(qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40, "mark is not black");
    }
  }

  void windowsIconHoldsTheSameImage() {
    const QByteArray ico = ReadAll(CommittedPicture("MAINICON.ico"));
    const QImage png = QImage(CommittedPicture("MAINICON.png"));
    QVERIFY(ico.size() >= 6 + 16 + 40 + 32 * 32 * 4);
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    // Icon directory: reserved, type 1 (icon), one image.
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 0), 0);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), 1);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 4), 1);
    // Its entry: 32 x 32 at 32 bits per pixel.
    QCOMPARE(bytes[6], 32);
    QCOMPARE(bytes[7], 32);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 12), 32);
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 18);
    QVERIFY(offset + 40 + 32 * 32 * 4 <= quint32(ico.size()));
    // The image: a bitmap header (height counts the mask too), then BGRA rows from the bottom up.
    const uchar* header = bytes + offset;
    QCOMPARE(qFromLittleEndian<quint32>(header + 0), 40);
    QCOMPARE(qFromLittleEndian<qint32>(header + 4), 32);
    QCOMPARE(qFromLittleEndian<qint32>(header + 8), 64);
    QCOMPARE(qFromLittleEndian<quint16>(header + 14), 32);
    QCOMPARE(qFromLittleEndian<quint32>(header + 16), 0);  // uncompressed
    const uchar* pixels = header + 40;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const uchar* bgra = pixels + (31 - y) * 32 * 4 + x * 4;
        const QRgb expected = png.pixel(x, y);
        QCOMPARE(bgra[3], qAlpha(expected));
        if (qAlpha(expected) == 0) continue;
        QCOMPARE(qRgb(bgra[2], bgra[1], bgra[0]), expected | 0xFF000000u);
      }
    }
  }
};

QTEST_MAIN(PictureFilesTest)
#include "PictureFilesTest.moc"
