// The built-in picture files are what the program promises: the right JPEG kind, size, sampling
// and scans, and an icon with transparency in both of its forms.
#include <QImage>
#include <QList>
#include <QTest>
#include <QtEndian>

#include "tests/ui/pictures/TestPictures.h"
#include "ui/IconPicture.h"

using valedix::test::BuiltInPicture;
using valedix::test::CommittedBanners;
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
    const QStringList banners = CommittedBanners();
    QVERIFY(!banners.isEmpty());
    for (const QString& name :
         QStringList{"BGImage.jpg", "Banner.jpg", "ProgramIcon.jpg", "MAINICON.ico"} + banners) {
      QVERIFY2(QFile::exists(BuiltInPicture(name)), qPrintable(name));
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
    for (const QString& banner : CommittedBanners()) {
      QTest::newRow(qPrintable(banner.chopped(4))) << banner << 0xC2 << 539 << 40 << 14;
    }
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
    // The desktop's icon theme gets the PNG; the window takes the same picture from the ICO.
    const QImage icon(CommittedPicture("MAINICON.png"));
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
    const QByteArray ico = ReadAll(BuiltInPicture("MAINICON.ico"));
    QVERIFY2(ico == ReadAll(CommittedPicture("MAINICON.ico")),
             "built in is not the committed file");
    const QImage read = valedix::IconImage(ico);
    QCOMPARE(read.format(), QImage::Format_ARGB32);
    // Where a pixel is transparent its colour is of no account: compared premultiplied.
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(CommittedPicture("MAINICON.png"))
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void damagedIconReadsAsNothing_data() {
    QTest::addColumn<QByteArray>("ico");
    const QByteArray good = ReadAll(CommittedPicture("MAINICON.ico"));
    const auto changed = [&good](qsizetype at, QByteArray bytes) {
      return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    const QByteArray le32 = [] {
      QByteArray v(4, '\0');
      qToLittleEndian<quint32>(1u << 20, v.data());
      return v;
    }();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in the directory") << good.left(10);
    QTest::newRow("cut in the pixels") << good.left(good.size() - 200);
    QTest::newRow("a cursor, not an icon") << changed(2, QByteArray("\x02\x00", 2));
    QTest::newRow("two images") << changed(4, QByteArray("\x02\x00", 2));
    QTest::newRow("image past the end") << changed(18, le32);
    QTest::newRow("24 bits per pixel") << changed(22 + 14, QByteArray("\x18\x00", 2));
    QTest::newRow("compressed") << changed(22 + 16, QByteArray("\x03\x00\x00\x00", 4));
    QTest::newRow("PNG inside") << changed(22, QByteArray("\x89PNG"));
  }
  void damagedIconReadsAsNothing() {
    QFETCH(QByteArray, ico);
    QVERIFY(valedix::IconImage(ico).isNull());
  }
};

QTEST_MAIN(PictureFilesTest)
#include "PictureFilesTest.moc"
