// TJpegPicture: the size from the header alone, one decode however often a picture is drawn,
// here or ahead on a thread, exactly libjpeg's own pixels, and damaged data turned into an Error
// with libjpeg's message.
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <cstdio>

#include "core/Error.h"
#include "tests/ui/pictures/TestPictures.h"
#include "ui/JpegPicture.h"

using valedix::TJpegPicture;
using valedix::test::BuiltInPicture;
using valedix::test::CommittedBanners;
using valedix::test::CommittedPicture;
using valedix::test::ReadAll;

namespace {

// Collects what is written to the process's standard error while it lives.
class TStderrCapture {
 public:
  // From here until Finish, file descriptor 2 is the write end of a pipe, so text written below Qt
  // and C++ streams, such as a C library's fprintf to stderr, is caught too.
  TStderrCapture() {
    // Text still buffered from before the capture must go to the real standard error, not into the
    // pipe.
    std::fflush(stderr);
    // The real descriptor has to be duplicated before dup2 replaces it, since Finish can restore
    // it only from that copy.
    if (pipe(m_pipe) != 0 || (m_saved = dup(STDERR_FILENO)) < 0 ||
        dup2(m_pipe[1], STDERR_FILENO) < 0) {
      qFatal("cannot capture standard error");
    }
  }
  // A failed QCOMPARE returns from the test function at once; the destructor then still puts
  // standard error back.
  ~TStderrCapture() { Finish(); }
  // Ends the capture and returns its text. m_saved becomes -1 the first time, so a later call, the
  // destructor's included, touches no descriptor and returns the kept text.
  QByteArray Finish() {
    if (m_saved < 0) return m_text;
    // Flushed while descriptor 2 is still the pipe, so that buffered text counts as captured.
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    // Both write ends must be gone before the reading: dup2 has just replaced the one at
    // descriptor 2, and this is the other. With one left open, read would wait for more instead of
    // reporting the end.
    close(m_pipe[1]);
    m_saved = -1;
    char buffer[4096];
    for (ssize_t got; (got = read(m_pipe[0], buffer, sizeof buffer)) > 0;)
      m_text.append(buffer, got);
    close(m_pipe[0]);
    return m_text;
  }

 private:
  int m_pipe[2] = {-1, -1};
  int m_saved = -1;
  QByteArray m_text;
};

// Shared by the tests that run over each picture; the sizes are those the header and the decoded
// bitmap must show.
void AddPictureRows() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::newRow("BGImage") << "BGImage.jpg" << QSize(500, 500);
  QTest::newRow("Banner") << "Banner.jpg" << QSize(539, 40);
  for (const QString& banner : CommittedBanners()) {
    // The row is named without the extension: "Banner_de.jpg" gives "Banner_de".
    QTest::newRow(qPrintable(banner.chopped(4))) << banner << QSize(539, 40);
  }
  QTest::newRow("ProgramIcon") << "ProgramIcon.jpg" << QSize(80, 80);
}

// The message of the Error that attempt throws.
template <typename TAttempt>
QString Failure(const TAttempt& attempt) {
  try {
    attempt();
  } catch (const valedix::Error& error) {
    return QString::fromStdString(error.what());
  }
  // Returned as ordinary text, so that a missing exception shows up in the comparison as a wrong
  // message. Exceptions of other types are not caught here.
  return "no error";
}

// The array is taken by value: writing to it detaches the copy, and the caller's bytes stay as
// they were.
QByteArray WithByte(QByteArray bytes, qsizetype at, char value) {
  bytes[at] = value;
  return bytes;
}

}  // namespace

class JpegPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeComesFromTheHeaderWithoutDecoding_data() { AddPictureRows(); }
  void sizeComesFromTheHeaderWithoutDecoding() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The total runs on through the whole process, across rows and tests, so only its change from
    // here can be checked.
    const int decodedBefore = TJpegPicture::TotalDecodeCount();
    const TJpegPicture picture = TJpegPicture::FromResource(BuiltInPicture(name));
    QCOMPARE(picture.Width(), size.width());
    QCOMPARE(picture.Height(), size.height());
    QCOMPARE(picture.Size(), size);
    QCOMPARE(picture.DecodeCount(), 0);
    QCOMPARE(TJpegPicture::TotalDecodeCount(), decodedBefore);
  }

  void decodesOnceHoweverOftenDrawn_data() { AddPictureRows(); }
  void decodesOnceHoweverOftenDrawn() {
    QFETCH(QString, name);
    const int decodedBefore = TJpegPicture::TotalDecodeCount();
    const TJpegPicture picture = TJpegPicture::FromResource(BuiltInPicture(name));
    QImage surface(729, 503, QImage::Format_RGB32);
    // Three paints of a window tiled with the picture, as the background is.
    for (int paint = 0; paint < 3; ++paint) {
      QPainter painter(&surface);
      // The loops run one tile past the edges. An 80 x 80 picture is drawn at 11 columns and 8
      // rows, 88 times a paint and 264 times in all, for a single decode.
      for (int x = 0; x < surface.width() + picture.Width(); x += picture.Width()) {
        for (int y = 0; y < surface.height() + picture.Height(); y += picture.Height()) {
          picture.Draw(painter, QPoint(x, y));
        }
      }
    }
    // Addresses are compared, not pixels: both calls must hand out the same image object.
    const QImage* first = &picture.Bitmap();
    QCOMPARE(&picture.Bitmap(), first);
    QCOMPARE(picture.DecodeCount(), 1);
    QCOMPARE(TJpegPicture::TotalDecodeCount(), decodedBefore + 1);
  }

  // Decoded ahead on a thread, a picture is the same and counts once: at the decoding, and for
  // the picture that FromResource hands over. Only the first FromResource takes it over.
  void decodedAheadIsTakenOverOnce_data() { AddPictureRows(); }
  void decodedAheadIsTakenOverOnce() {
    QFETCH(QString, name);
    const int decodedBefore = TJpegPicture::TotalDecodeCount();
    TJpegPicture::DecodeAhead(BuiltInPicture(name));
    // A second request for the same picture must not start a second decode; the total below grows
    // by one only.
    TJpegPicture::DecodeAhead(BuiltInPicture(name));
    const TJpegPicture ahead = TJpegPicture::FromResource(BuiltInPicture(name));
    const QImage& bitmap = ahead.Bitmap();
    QCOMPARE(ahead.DecodeCount(), 1);
    QCOMPARE(TJpegPicture::TotalDecodeCount(), decodedBefore + 1);
    // Built from the bytes rather than the resource path, this picture decodes for itself when
    // Bitmap is called, which is the second decode in the total below.
    const TJpegPicture here(ReadAll(BuiltInPicture(name)));
    QVERIFY(bitmap == here.Bitmap());
    const TJpegPicture later = TJpegPicture::FromResource(BuiltInPicture(name));
    QCOMPARE(later.DecodeCount(), 0);
    QCOMPARE(TJpegPicture::TotalDecodeCount(), decodedBefore + 2);
    // The reference taken earlier must still be the picture's image after others were made from
    // the same resource.
    QCOMPARE(&ahead.Bitmap(), &bitmap);
  }

  void pixelsAreLibjpegsOwn_data() { AddPictureRows(); }
  void pixelsAreLibjpegsOwn() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // djpeg, libjpeg's own command line decoder, supplies the reference pixels. It is a separate
    // process and cannot open a Qt resource path, so it gets the committed file.
    QProcess djpeg;
    djpeg.start(DJPEG_EXECUTABLE, {"-ppm", CommittedPicture(name)});
    QVERIFY(djpeg.waitForFinished());
    QCOMPARE(djpeg.exitStatus(), QProcess::NormalExit);
    QCOMPARE(djpeg.exitCode(), 0);
    const QByteArray ppm = djpeg.readAllStandardOutput();
    const QByteArray header =
        QStringLiteral("P6\n%1 %2\n255\n").arg(size.width()).arg(size.height()).toLatin1();
    QVERIFY(ppm.startsWith(header));
    const qsizetype rowBytes = size.width() * 3;
    // For a 539 x 40 banner: a header of 14 bytes and 40 rows of 1617 bytes, 64694 in all.
    QCOMPARE(ppm.size(), header.size() + rowBytes * size.height());

    const TJpegPicture picture = TJpegPicture::FromResource(BuiltInPicture(name));
    const QImage& bitmap = picture.Bitmap();
    QCOMPARE(bitmap.format(), QImage::Format_RGB32);
    QCOMPARE(bitmap.size(), size);
    // RGB32 takes four bytes a pixel; RGB888 has the three bytes in the order red, green, blue, as
    // PPM does.
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
    // Compared row by row because QImage pads its scan lines to four bytes: a 539 pixel row has
    // 1617 bytes but takes 1620, while PPM rows follow each other directly.
    for (int y = 0; y < size.height(); ++y) {
      const QByteArray expected = ppm.mid(header.size() + y * rowBytes, rowBytes);
      const QByteArray actual(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
      QVERIFY2(actual == expected, qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }
  }

  void drawingCopiesOneToOne_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("Banner at its place") << "Banner.jpg" << QPoint(16, 456);
    QTest::newRow("ProgramIcon at its place") << "ProgramIcon.jpg" << QPoint(12, 16);
    QTest::newRow("BGImage at the origin") << "BGImage.jpg" << QPoint(0, 0);
    QTest::newRow("BGImage clipped at the right and bottom") << "BGImage.jpg" << QPoint(500, 500);
    // Only the last 270 columns and 3 rows of the 500 x 500 picture fall on the surface.
    QTest::newRow("BGImage clipped at the left and top") << "BGImage.jpg" << QPoint(-230, -497);
  }
  void drawingCopiesOneToOne() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    const TJpegPicture picture = TJpegPicture::FromResource(BuiltInPicture(name));
    // The ground stays in the expected image wherever the picture does not reach, so painting
    // outside its rectangle is noticed as well.
    const QRgb ground = qRgb(255, 0, 255);
    QImage surface(729, 503, QImage::Format_RGB32);
    surface.fill(ground);
    QImage expected = surface;
    {
      // The painter's scope ends before the surface is compared, so the painting is finished by
      // then.
      QPainter painter(&surface);
      picture.Draw(painter, topLeft);
    }
    const QImage& bitmap = picture.Bitmap();
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        const QPoint at = topLeft + QPoint(x, y);
        if (expected.rect().contains(at)) expected.setPixel(at, bitmap.pixel(x, y));
      }
    }
    QVERIFY(surface == expected);
  }

  // At 125 to 200% the picture is resampled smoothly, not stretched pixel by pixel: nearest
  // neighbour repeats source columns, so that at 150% one device column in three equals the one
  // before it, on top of the columns that repeat in the picture itself (its flat parts). Every
  // scale draws from the one decode.
  void scaledDrawingIsSmoothFromOneDecode_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Banner") << "Banner.jpg";
    QTest::newRow("ProgramIcon") << "ProgramIcon.jpg";
    QTest::newRow("BGImage") << "BGImage.jpg";
  }
  void scaledDrawingIsSmoothFromOneDecode() {
    QFETCH(QString, name);
    const TJpegPicture picture = TJpegPicture::FromResource(BuiltInPicture(name));
    // Counts the columns equal to their left neighbour in every row; a column is given up at its
    // first differing pixel.
    const auto repeatedColumns = [](const QImage& image) {
      int repeated = 0;
      for (int x = 1; x < image.width(); ++x) {
        bool same = true;
        for (int y = 0; y < image.height() && same; ++y) {
          same = image.pixel(x, y) == image.pixel(x - 1, y);
        }
        repeated += same;
      }
      return repeated;
    };
    const int ownRepeats = repeatedColumns(picture.Bitmap());
    // 1.5 comes again at the end, so that going back to an earlier scale is covered by the one
    // decode too.
    for (const qreal scale : {1.25, 1.5, 1.75, 2.0, 1.5}) {
      const QSize pixels = (QSizeF(picture.Size()) * scale).toSize();
      QImage surface(pixels, QImage::Format_RGB32);
      // With the ratio set, the painter works in logical units: the picture drawn at its own size
      // fills the enlarged surface.
      surface.setDevicePixelRatio(scale);
      surface.fill(Qt::magenta);
      {
        QPainter painter(&surface);
        picture.Draw(painter, QPoint(0, 0));
      }
      const int repeats = repeatedColumns(surface);
      // The picture's own repeats grow with the scale, and a twentieth of the width is allowed on
      // top. For the 80 pixel icon at 1.5 that is 6 of 120 columns, where nearest neighbour would
      // add about 40.
      QVERIFY2(repeats <= ownRepeats * scale + surface.width() / 20,
               qPrintable(QString("%1 of %2 columns repeat the one before at %3 (%4 at 100%)")
                              .arg(repeats)
                              .arg(surface.width())
                              .arg(scale)
                              .arg(ownRepeats)));
      // The far corner must have been painted, even where the scaled size was rounded: 539 x 1.25
      // is 673.75, which gives 674 columns.
      QVERIFY(surface.pixel(surface.width() - 1, surface.height() - 1) !=
              QColor(Qt::magenta).rgb());
    }
    QCOMPARE(picture.DecodeCount(), 1);
  }

  void damagedPictureFailsWithLibjpegsMessage_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("headerFails");
    const QByteArray tile = ReadAll(BuiltInPicture("BGImage.jpg"));
    const QByteArray banner = ReadAll(BuiltInPicture("Banner.jpg"));
    // The sample precision follows the two marker bytes of the baseline frame header and its two
    // length bytes, hence 4.
    const qsizetype precision = tile.indexOf("\xFF\xC0") + 4;
    QTest::newRow("empty") << QByteArray() << "Empty input file" << true;
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\x01\x00\x01\x00", 10)
                                << "Not a JPEG file: starts with 0x47 0x49" << true;
    QTest::newRow("cut in the header") << tile.left(120) << "Premature end of JPEG file" << true;
    QTest::newRow("12-bit samples")
        << WithByte(tile, precision, 12) << "Unsupported JPEG data precision 12" << true;
    QTest::newRow("baseline cut in its scan")
        << tile.left(tile.size() / 2) << "Premature end of JPEG file" << false;
    QTest::newRow("progressive cut between its scans")
        << banner.left(banner.size() / 2) << "Premature end of JPEG file" << false;
    // An end-of-image marker is put after half of the data. libjpeg only warns of this and goes
    // on; the picture must report it as an Error all the same.
    QTest::newRow("marker in the middle of the scan")
        << tile.left(tile.size() / 2) + "\xFF\xD9"
        << "Corrupt JPEG data: premature end of data segment" << false;
  }
  void damagedPictureFailsWithLibjpegsMessage() {
    QFETCH(QByteArray, jpeg);
    QFETCH(QString, message);
    QFETCH(bool, headerFails);
    TStderrCapture stderrCapture;
    if (headerFails) {
      // The constructor reads the header, so it throws before anything is drawn.
      QCOMPARE(Failure([&] { TJpegPicture picture(jpeg); }), message);
    } else {
      // Decoded at the first drawing, or on a thread started before it.
      for (const bool onThread : {false, true}) {
        TJpegPicture picture(jpeg);
        if (onThread) picture.StartDecoding();
        // A failure on the thread must reach the caller here, with the same message as one met
        // while decoding in place.
        QCOMPARE(Failure([&] { picture.Bitmap(); }), message);
        // Nothing half-decoded is kept: the next drawing tries again, and fails the same way.
        QImage surface(16, 16, QImage::Format_RGB32);
        QPainter painter(&surface);
        QCOMPARE(Failure([&] { picture.Draw(painter, QPoint(0, 0)); }), message);
        // Only successful decodes count, so both failed attempts leave it at zero.
        QCOMPARE(picture.DecodeCount(), 0);
      }
    }
    // libjpeg's default handlers print their messages to standard error; here the message may
    // arrive only through the Error.
    QCOMPARE(stderrCapture.Finish(), QByteArray());
    // And the program goes on decoding.
    QCOMPARE(TJpegPicture::FromResource(BuiltInPicture("ProgramIcon.jpg")).Bitmap().width(), 80);
  }

  void missingResourceFails() {
    // Decoding it ahead leaves the fault to FromResource.
    TJpegPicture::DecodeAhead(BuiltInPicture("Nothing.jpg"));
    QCOMPARE(Failure([] { TJpegPicture::FromResource(BuiltInPicture("Nothing.jpg")); }),
             "The picture :/pictures/Nothing.jpg is not built into the program");
  }
};

// The class with Q_OBJECT is defined in this source file, so moc's output for it has to be
// included below.
QTEST_MAIN(JpegPictureTest)
#include "JpegPictureTest.moc"
