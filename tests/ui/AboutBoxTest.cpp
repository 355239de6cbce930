#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "tests/ui/UiTestSupport.h"
#include "ui/LinkSettings.h"

using namespace valedix;
using valedix::test::AboutBoxControls;
using valedix::test::MainFormControls;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::ProgramWindows> m_windows;

  // Opens the box with the About button, lets `act` look at it, and closes it with `close`.
  void WithAboutBox(const std::function<void(TAboutBox*)>& act,
                    const std::function<void(TAboutBox*)>& close) {
    test::WhenModal<TAboutBox>([&](TAboutBox* box) {
      act(box);
      close(box);
    });
    QTest::mouseClick(MainFormControls(*m_windows->mainForm).Button9, Qt::LeftButton);
  }
  // Where the box stands centred on the main window, which fits the test's screen.
  QPoint MainWindowCentreFor(QWidget* box) {
    const QPoint centre = m_windows->mainForm->frameGeometry().center();
    return centre - QPoint(box->frameGeometry().width() / 2, box->frameGeometry().height() / 2);
  }

 private slots:
  void init() {
    m_windows = std::make_unique<test::ProgramWindows>();
    QVERIFY(m_windows->Show());
  }
  void cleanup() { m_windows.reset(); }

  // Asking twice must give the same address: the first call makes the box as a child of the main
  // window, and later calls hand out that one, still hidden.
  void IsMadeWhenFirstAskedForWithItsDesign() {
    QVERIFY(m_windows->mainForm->findChildren<TAboutBox*>().isEmpty());
    TAboutBox* box = &m_windows->mainForm->AboutBox();
    QCOMPARE(&m_windows->mainForm->AboutBox(), box);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->parentWidget(), m_windows->mainForm.get());
    QCOMPARE(box->windowTitle(), QString("About"));
    QCOMPARE(box->size(), QSize(327, 249));
    // Equal minimum and maximum sizes keep the user from resizing the box.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const AboutBoxControls ui(*box);
    QCOMPARE(ui.ProductName->text(), QString("Valedix"));
    QCOMPARE(ui.Version->text(), QString("Version 1.0"));
    QCOMPARE(ui.Label3->text(), QString("Brought to you by:"));
    QCOMPARE(ui.ProgramIcon->geometry(), QRect(12, 16, 80, 80));
    QCOMPARE(ui.OKButton->geometry(), QRect(127, 212, 75, 25));
    QVERIFY(ui.OKButton->isDefault());
    QCOMPARE(ui.Link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(ui.Link->font().underline());
    QCOMPARE(ui.Link->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Link));
    // Product name and version share one centre; the notice lines sit near the box's middle.
    QVERIFY(qAbs(ui.ProductName->geometry().center().x() - ui.Version->geometry().center().x()) <=
            2);
    for (QLabel* line :
         std::initializer_list<QLabel*>{ui.YearLabel, ui.Label1, ui.Label2, ui.Label3, ui.Link}) {
      QVERIFY2(qAbs(line->x() + line->width() / 2 - 163) <= 6, qPrintable(line->objectName()));
    }
  }

  void LinkShowsTheCaptionCentredWhicheverWindowComesFirst() {
    // A box of its own, made before any main window would be, shows the same caption.
    m_windows.reset();
    // Made while no main window exists, so the caption cannot depend on one having set it up.
    TAboutBox alone;
    test::ProgramWindows windows;
    for (TAboutBox* box : {&alone, &windows.mainForm->AboutBox()}) {
      const AboutBoxControls ui(*box);
      const QString caption = QString::fromStdString(std::string(AboutLinkCaption));
      // Without this check, an empty caption would match an empty label and the comparison below
      // would pass.
      QVERIFY(!caption.isEmpty() && !caption.contains(QChar(0)));
      QCOMPARE(ui.Link->text(), caption);
      // The label is as wide as its text needs, and the expected left edge follows from that
      // width, so the test holds for whatever font the platform gives.
      QCOMPARE(ui.Link->width(), ui.Link->sizeHint().width());
      QCOMPARE(ui.Link->x(), CentredLeft(327, ui.Link->width()));
      QCOMPARE(ui.Link->y(), 176);
    }
  }

  // The rows follow (327 - width) / 2 with the fraction dropped. For 136 that is 191 / 2 = 95; for
  // 330 it is -3 / 2 = -1, where rounding down would give -2.
  void CentringTruncatesTowardZero_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("design caption") << 135 << 96;
    QTest::newRow("one wider") << 136 << 95;
    QTest::newRow("wider than the box") << 330 << -1;
    QTest::newRow("much wider") << 400 << -36;
  }
  void CentringTruncatesTowardZero() {
    QFETCH(int, width);
    QFETCH(int, left);
    QCOMPARE(CentredLeft(327, width), left);
  }

  void ShowsCentredEveryTimeAndOkCloses() {
    QPoint firstPos;
    WithAboutBox(
        [&](TAboutBox* box) {
          // Focus arrives through the event loop, after the box is shown; on a busy machine
          // (Wine, many tests at once) that is later than the first look.
          QTRY_COMPARE(QApplication::focusWidget(), AboutBoxControls(*box).OKButton);
          firstPos = box->pos();
          QCOMPARE(firstPos, MainWindowCentreFor(box));
          box->move(10, 10);  // the user drags it aside
        },
        [](TAboutBox* box) { QTest::mouseClick(AboutBoxControls(*box).OKButton, Qt::LeftButton); });
    QVERIFY(!m_windows->mainForm->AboutBox().isVisible());
    QCOMPARE(m_windows->mainForm->AboutBox().result(), int(QDialog::Accepted));

    WithAboutBox([&](TAboutBox* box) { QCOMPARE(box->pos(), firstPos); },
                 [](TAboutBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    QVERIFY(!m_windows->mainForm->AboutBox().isVisible());
    QCOMPARE(m_windows->mainForm->AboutBox().result(), int(QDialog::Accepted));
  }

  // Where a window manager minimises the box all the same (openbox, in WindowPlacementTest), it
  // minimises the main window with it. The box's own button, pressed with the pointer on the box,
  // closes the box and brings the main window back; a box that went down along with the main
  // window stays open, to come back with it.
  void MinimisedBoxClosesWhenItsOwnButtonWasPressed_data() {
    QTest::addColumn<bool>("pointerOnTheBox");
    QTest::newRow("the box's own button") << true;
    QTest::newRow("along with the main window") << false;
  }
  void MinimisedBoxClosesWhenItsOwnButtonWasPressed() {
    QFETCH(bool, pointerOnTheBox);
    TMainForm& form = *m_windows->mainForm;
    bool openAfterwards = false;
    WithAboutBox(
        [&](TAboutBox* box) {
          QCursor::setPos(pointerOnTheBox ? box->frameGeometry().center()
                                          : form.frameGeometry().topLeft() + QPoint(8, 8));
          // As the window manager does it: the main window first, then its dialog.
          form.setWindowState(Qt::WindowMinimized);
          box->setWindowState(Qt::WindowMinimized);
          QTest::qWait(200);
          openAfterwards = box->isVisible();
        },
        [](TAboutBox* box) {
          if (box->isVisible()) box->reject();
        });
    TAboutBox& box = form.AboutBox();
    QCOMPARE(openAfterwards, !pointerOnTheBox);
    QCOMPARE(form.isMinimized(), !pointerOnTheBox);
    if (!pointerOnTheBox) return;
    QCOMPARE(box.result(), int(QDialog::Rejected));
    // The next showing is of the box, over the main window, not of a minimised one.
    WithAboutBox(
        [&](TAboutBox* shown) {
          QVERIFY(!shown->isMinimized());
          QCOMPARE(shown->pos(), MainWindowCentreFor(shown));
        },
        [](TAboutBox* shown) { shown->accept(); });
    QCOMPARE(box.result(), int(QDialog::Accepted));
  }

  void LinkOpensTheMakersSite() {
#ifdef Q_OS_WIN
    QSKIP("Windows' shell opens the address, past Qt's URL handlers (WindowsPlatformTest)");
#endif
    test::UrlCatcher catcher;
    // Both schemes are caught, so the test need not know which one the address uses. The handlers
    // apply to the whole process and are removed again below.
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("http", &catcher, "Open");
    WithAboutBox(
        [](TAboutBox* box) { QTest::mouseClick(AboutBoxControls(*box).Link, Qt::LeftButton); },
        [](TAboutBox* box) { box->close(); });
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    // Comparing the whole list also fails when one click opens the address twice.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QString::fromStdString(std::string(AboutURL)))});
  }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
