#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <utility>

#include "tests/ui/UiTestSupport.h"
#include "ui/PictureBytes.h"
#include "ui/ProgramLanguage.h"
#include "ui/StepPanel.h"

using namespace valedix;
using valedix::test::AboutBoxControls;
using valedix::test::MainFormControls;

class BackgroundTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  // The tile comes from the window's own picture, so the comparisons are about where its pixels
  // land, not about how it was decoded.
  const QImage& TileBitmap() const { return ui->BGImage->Picture()->Bitmap(); }
  // The window's client area as the tiling alone, anchored at its top-left corner, paints it.
  QImage ExpectedTiling() const {
    // The same format as in Render, because QImage's equality compares formats too.
    QImage expected(m_form->size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        // The remainder picks the pixel within the tile: window pixel (520, 501) shows tile pixel
        // (20, 1).
        expected.setPixel(x, y, TileBitmap().pixel(x % 500, y % 500));
      }
    }
    return expected;
  }
  // Renders the window, or only `region` of it, into an image of the window's size; what is
  // left unpainted stays magenta.
  QImage Render(const QRegion& region = QRegion(),
                QWidget::RenderFlags flags = QWidget::DrawWindowBackground |
                                             QWidget::DrawChildren) const {
    QImage image(m_form->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // render() puts the region's top-left corner at the given offset, so passing that corner keeps
    // the region at its own place in the image. An empty region means the whole widget, and its
    // offset is (0, 0).
    m_form->render(&painter, region.boundingRect().topLeft(), region, flags);
    return image;
  }

 private slots:
  void TilesCoverTheClientAreaFromItsTopLeftCorner() {
    // The window's own painting, without its controls.
    const QImage painted = Render(QRegion(), QWidget::DrawWindowBackground);
    QCOMPARE(painted.size(), QSize(729, 503));
    QCOMPARE(TileBitmap().size(), QSize(500, 500));
    // The right 229 columns start the second column of tiles, the bottom 3 rows the second row.
    QCOMPARE(painted.copy(500, 0, 229, 500), TileBitmap().copy(0, 0, 229, 500));
    QCOMPARE(painted.copy(0, 500, 500, 3), TileBitmap().copy(0, 0, 500, 3));
    QCOMPARE(painted.copy(500, 500, 229, 3), TileBitmap().copy(0, 0, 229, 3));
    // The four comparisons above use the tile directly, so they also vouch for ExpectedTiling, on
    // which the test of the hidden image relies.
    QCOMPARE(painted, ExpectedTiling());
  }

  // The first region covers x 470 to 529 and y 470 to 502, so it crosses the seams at 500 both
  // ways. The first two regions consist of separate rectangles, which leaves pixels inside the
  // bounding rectangle that must not be painted.
  void PartialRepaintGivesTheFullRepaintsPixels_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QRegion>("region");
    QTest::newRow("across the tiles' seams")
        << 1 << QRegion(QRect(470, 470, 60, 33)) + QRegion(QRect(0, 495, 30, 8));
    QTest::newRow("part of a step panel and its surroundings")
        << 3 << QRegion(QRect(690, 30, 39, 50)) + QRegion(QRect(5, 300, 40, 160));
    QTest::newRow("one pixel") << 4 << QRegion(QRect(713, 449, 1, 1));
  }
  void PartialRepaintGivesTheFullRepaintsPixels() {
    QFETCH(int, step);
    QFETCH(QRegion, region);
    GoToStep(step);
    const QImage full = Render();
    const QImage partial = Render(region);
    for (int y = 0; y < full.height(); ++y) {
      for (int x = 0; x < full.width(); ++x) {
        // Outside the region the magenta fill must still be there, so painting too much fails as
        // well as painting wrongly.
        const QRgb expected = region.contains(QPoint(x, y)) ? full.pixel(x, y) : qRgb(255, 0, 255);
        if (partial.pixel(x, y) != expected) {
          QFAIL(qPrintable(QString("pixel (%1, %2) differs").arg(x).arg(y)));
        }
      }
    }
  }

  void HiddenBGImageNeverDraws() {
    QVERIFY(ui->BGImage->isHidden());
    const QRect place(576, 8, 41, 25);
    QCOMPARE(ui->BGImage->geometry(), place);
    ui->BGImage->update();
    // Children are rendered here too, so the image would show if it drew in spite of being hidden.
    QCOMPARE(Render().copy(place), ExpectedTiling().copy(place));
  }

  void PointerIsAHandOverTheBannerOnly() {
    for (int step : {1, 4}) {
      GoToStep(step);
      int hands = 0;
      for (int y = 0; y < m_form->height(); y += 4) {
        for (int x = 0; x < m_form->width(); x += 4) {
          QWidget* under = m_form->childAt(x, y);
          // childAt() gives null where no control lies, and there the window's own pointer counts.
          if (!under) under = m_form;
          const bool overBanner = ui->Banner->geometry().contains(x, y);
          QCOMPARE(under == ui->Banner, overBanner);
          // Text boxes keep the text pointer of their kind.
          if (qobject_cast<QLineEdit*>(under) ||
              qobject_cast<QPlainTextEdit*>(under->parentWidget())) {
            // For a plain text edit childAt() finds the viewport, not the edit itself, which is
            // why the condition looks at the parent.
            continue;
          }
          const Qt::CursorShape shape = under->cursor().shape();
          if (shape != (overBanner ? Qt::PointingHandCursor : Qt::ArrowCursor)) {
            QFAIL(qPrintable(QString("pointer %1 at (%2, %3) over %4")
                                 .arg(shape)
                                 .arg(x)
                                 .arg(y)
                                 .arg(under->objectName())));
          }
          hands += overBanner;
        }
      }
      // Without a sample over the banner, the checks above would pass without having tested the
      // hand.
      QVERIFY(hands > 0);
    }
  }

  void EachPictureIsDecodedOnce() {
    for (int step = 1; step <= 5; ++step) {
      GoToStep(step);
      for (int i = 0; i < 3; ++i) {
        m_form->repaint();
        Render();
        m_form->grab();
      }
    }
    m_form->AboutBox().grab();
    m_form->AboutBox().grab();
    // Read once the window and the About box have both been painted; painting them again must
    // leave it unchanged.
    const int total = TJpegPicture::TotalDecodeCount();
    QCOMPARE(ui->BGImage->Picture()->DecodeCount(), 1);
    QCOMPARE(ui->Banner->Picture()->DecodeCount(), 1);
    QCOMPARE(AboutBoxControls(m_form->AboutBox()).ProgramIcon->Picture()->DecodeCount(), 1);
    m_form->grab();
    m_form->AboutBox().grab();
    QCOMPARE(TJpegPicture::TotalDecodeCount(), total);
  }

  // The program chooses its language and starts decoding the window's pictures, the banner in
  // that language among them, before it builds the application; a window in that language takes
  // them over, with the same pixels, and decodes nothing more for its first paint. Every
  // language the program has a translation for has a banner of its own.
  void WindowTakesOverThePicturesDecodedAhead_data() {
    QTest::addColumn<QStringList>("userLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringList{"en-US", "en"} << "en";
    const QStringList translations =
        QDir(":/translations").entryList({"valedix_*.qm"}, QDir::Files, QDir::Name);
    QVERIFY(!translations.isEmpty());
    for (const QString& file : translations) {
      const QString language = file.mid(int(sizeof "valedix_") - 1).chopped(3);
      // As the user's locale names it: "pt-BR", then the language alone.
      QTest::newRow(qPrintable(language))
          << QStringList{QString(language).replace(u'_', u'-'), language.section(u'_', 0, 0)}
          << language;
    }
  }
  void WindowTakesOverThePicturesDecodedAhead() {
    QFETCH(QStringList, userLanguages);
    QFETCH(QString, language);
    const QString banner = language == u"en" ? QString(":/pictures/Banner.jpg")
                                             : ":/pictures/Banner_" + language + ".jpg";
    QVERIFY2(QFile::exists(banner), qPrintable(banner + " is not built in"));
    const auto backToEnglish = qScopeGuard([] { SetProgramLanguage({"en"}); });

    const int total = TJpegPicture::TotalDecodeCount();
    TChosenLanguage chosen = ChooseProgramLanguage(userLanguages);
    QCOMPARE(chosen.language, language);
    TMainForm::DecodePicturesAhead(chosen.language);
    QCOMPARE(InstallProgramLanguage(std::move(chosen)), language);
    TMainForm form;
    form.grab();
    QCOMPARE(TJpegPicture::TotalDecodeCount(), total + 2);
    const MainFormControls controls(form);
    QCOMPARE(controls.BGImage->Picture()->DecodeCount(), 1);
    QCOMPARE(controls.Banner->Picture()->DecodeCount(), 1);

    // The banner shown is the one of the language, drawn as it is; the tile the same in all.
    const QImage& shown = controls.Banner->Picture()->Bitmap();
    QVERIFY(shown == TJpegPicture(BuiltInPictureBytes(banner)).Bitmap());
    QVERIFY((language == u"en") == (shown == ui->Banner->Picture()->Bitmap()));
    QVERIFY(controls.Banner->grab().toImage().convertToFormat(QImage::Format_RGB32) == shown);
    QVERIFY(controls.BGImage->Picture()->Bitmap() == TileBitmap());
  }
};

QTEST_MAIN(BackgroundTest)
#include "BackgroundTest.moc"
