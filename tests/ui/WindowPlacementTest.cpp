#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>
#include <cstdio>
#include <optional>

#include "tests/ui/UiTestSupport.h"
#include "ui/WindowPlacement.h"

using namespace valedix;
using valedix::test::MainFormControls;

namespace {

// --- The program on a screen ---------------------------------------------------------------------
// Run as `WindowPlacementTest --on-this-screen <folder>`, the test program starts the program's
// windows on whatever screen its environment gives it (an Xvfb display or the offscreen platform,
// with QT_SCALE_FACTOR), prints where they stand and leaves pictures of them in <folder>.

QString Describe(const QRect& r) {
  return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the screen shows inside `logical` (in the screen's own pixels), cut to the screen.
QImage ScreenPicture(QScreen* screen, const QRect& logical) {
  const QPixmap whole = screen->grabWindow(0);
  const qreal scale = screen->devicePixelRatio();
  const QRect device(
      QPoint(qFloor(logical.left() * scale), qFloor(logical.top() * scale)),
      QPoint(qCeil((logical.right() + 1) * scale) - 1, qCeil((logical.bottom() + 1) * scale) - 1));
  return whole.copy(device & QRect(QPoint(), whole.size())).toImage();
}

// Gives the window manager, if there is one, time to frame a window and the program to place it
// again: waits for the frame, and then until the window has stood still for a while.
bool Settle(QWidget& window) {
  if (qEnvironmentVariableIsSet("VALEDIX_TEST_WINDOW_MANAGER") &&
      !QTest::qWaitFor([&] { return !window.windowHandle()->frameMargins().isNull(); }, 5000)) {
    std::fprintf(stderr, "the window manager gave %s no frame\n", qPrintable(window.objectName()));
    return false;
  }
  // A window manager applies a move when it gets to it, which on a busy machine can be a good
  // while after the program asked: with one, the window must stand still for longer.
  const int stillFor = qEnvironmentVariableIsSet("VALEDIX_TEST_WINDOW_MANAGER") ? 20 : 6;
  QRect last = window.frameGeometry();
  int still = 0;
  for (int i = 0; i < 200 && still < stillFor; ++i) {
    QTest::qWait(50);
    still = window.frameGeometry() == last ? still + 1 : 0;
    last = window.frameGeometry();
  }
  return true;
}

int ShowOnThisScreen(int argc, char** argv) {
  const QDir out(argv[2]);
  QApplication app(argc, argv);
  {
    test::ProgramWindows windows;
    TMainForm& form = *windows.mainForm;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !Settle(form)) return 3;
    QScreen* screen = form.screen();
    const bool onDisplay = QGuiApplication::platformName() == "xcb";
    std::printf("screen %s\navailable %s\nmain %s\n", qPrintable(Describe(screen->geometry())),
                qPrintable(Describe(screen->availableGeometry())),
                qPrintable(Describe(form.frameGeometry())));

    // A margin around the window shows where it meets the screen's edges.
    const auto around = [](const QRect& r) { return r.adjusted(-12, -12, 12, 12); };
    if (onDisplay) ScreenPicture(screen, screen->geometry()).save(out.filePath("screen.png"));
    const MainFormControls ui(form);
    for (int step = 2; step <= 5; ++step) {
      QTest::mouseClick(ui.NextButton, Qt::LeftButton);
      QTest::qWait(50);
      if (onDisplay && step >= 3) {
        ScreenPicture(screen, around(form.frameGeometry()))
            .save(out.filePath(QString("step-%1.png").arg(step)));
      }
    }

    TAboutBox& about = form.AboutBox();
    about.CentreOnMainWindow();
    about.show();
    if (!QTest::qWaitForWindowExposed(&about) || !Settle(about)) return 3;
    std::printf("about %s\n", qPrintable(Describe(about.frameGeometry())));
    if (onDisplay) {
      ScreenPicture(screen, around(about.frameGeometry())).save(out.filePath("about.png"));
    }
    std::fflush(stdout);
    about.hide();
  }
  return 0;
}

// --- Screens to start on -------------------------------------------------------------------------

// An X server of its own with a screen of the given size; it keeps the root window's properties
// between clients, so a work area set on it stays for the program.
class TXvfb {
 public:
  explicit TXvfb(QSize size) {
    m_server.setProgram(QStandardPaths::findExecutable("Xvfb"));
    m_server.setArguments({"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                           QString("%1x%2x24").arg(size.width()).arg(size.height())});
    m_server.start();
    QByteArray number;
    while (!number.endsWith('\n') && m_server.waitForReadyRead(10000)) {
      number += m_server.readAllStandardOutput();
    }
    m_display = ":" + QString::fromLatin1(number.trimmed());
  }
  ~TXvfb() {
    if (m_windowManager.state() != QProcess::NotRunning) {
      m_windowManager.terminate();
      m_windowManager.waitForFinished(5000);
    }
    m_server.terminate();
    m_server.waitForFinished(5000);
  }
  bool Started() const { return m_display.size() > 1; }
  QString Display() const { return m_display; }

  // Starts openbox on the display and waits until it has announced itself on the root window.
  bool StartWindowManager() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.start("openbox", {"--config-file", "/etc/xdg/openbox/rc.xml"});
    if (!m_windowManager.waitForStarted(10000)) return false;
    return QTest::qWaitFor(
        [&] {
          QProcess xprop;
          xprop.setProcessEnvironment(env);
          xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
          return xprop.waitForFinished(5000) && xprop.readAll().contains("window id");
        },
        10000);
  }

  // What a desktop's panels announce: the area, in the screen's pixels, they leave to windows.
  bool SetWorkArea(const QRect& area) {
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    xprop.setProcessEnvironment(env);
    xprop.start("xprop", {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                          QString("%1, %2, %3, %4")
                              .arg(area.x())
                              .arg(area.y())
                              .arg(area.width())
                              .arg(area.height())});
    return xprop.waitForFinished(10000) && xprop.exitCode() == 0;
  }

 private:
  QProcess m_server;
  QProcess m_windowManager;
  QString m_display;
};

struct TPlacement {
  QRect screen, available, main, about;
};

QRect ParseRect(const QByteArray& text) {
  const QList<QByteArray> n = text.split(' ');
  return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

std::optional<TPlacement> Parse(const QByteArray& output) {
  TPlacement placement;
  for (const QByteArray& line : output.split('\n')) {
    const qsizetype space = line.indexOf(' ');
    const QByteArray key = line.left(space);
    const QRect rect = ParseRect(line.mid(space + 1));
    if (key == "screen") placement.screen = rect;
    if (key == "available") placement.available = rect;
    if (key == "main") placement.main = rect;
    if (key == "about") placement.about = rect;
  }
  if (placement.main.isNull() || placement.about.isNull()) return std::nullopt;
  return placement;
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private:
  // Starts the program's windows on the environment's screen, its pictures going to `folder`.
  static std::optional<TPlacement> StartOn(const QProcessEnvironment& env, const QString& folder,
                                           QByteArray& errors) {
    QDir().mkpath(folder);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationFilePath(), {"--on-this-screen", folder});
    if (!program.waitForFinished(60000)) program.kill();
    errors = program.readAllStandardError();
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) return {};
    return Parse(program.readAllStandardOutput());
  }

  QFile m_table;

 private slots:
  void initTestCase() {
    QDir().mkpath(VALEDIX_SCREENSHOTS_DIR);
    m_table.setFileName(VALEDIX_SCREENSHOTS_DIR "/index.html");
    QVERIFY(m_table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    m_table.write(
        "<!doctype html><meta charset=utf-8><title>Valedix on every screen</title>\n"
        "<style>td{vertical-align:top} img{max-width:480px}</style>\n<table border=1>\n"
        "<tr><th>screen<th>whole screen, step 1<th>step 3<th>step 4<th>step 5<th>About\n");
  }
  void cleanupTestCase() {
    m_table.write("</table>\n");
    m_table.close();
  }

  // The arithmetic of the rule, where the screens of the test below cannot go: areas that do not
  // start at the screen's corner, and screens left of or above the primary one.
  void FitOnScreenMovesAsLittleAsItMust_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<double>("scale");
    const QRect window(296, 262, 733, 507);
    QTest::newRow("fits") << window << QRect(0, 0, 1280, 1024) << QPoint(296, 262) << 1.0;
    QTest::newRow("fits exactly") << window << QRect(0, 0, 1029, 769) << QPoint(296, 262) << 1.0;
    QTest::newRow("one pixel too low")
        << window << QRect(0, 0, 1029, 768) << QPoint(296, 261) << 1.0;
    QTest::newRow("taskbar on the left, beyond the place")
        << window << QRect(400, 0, 880, 1024) << QPoint(400, 262) << 1.0;
    QTest::newRow("panel at the top, beyond the place")
        << window << QRect(0, 300, 1280, 724) << QPoint(296, 300) << 1.0;
    QTest::newRow("too tall: top edge on the area's top")
        << window << QRect(0, 40, 1280, 500) << QPoint(296, 40) << 1.0;
    QTest::newRow("too large: top-left corner on the area's")
        << window << QRect(60, 30, 700, 400) << QPoint(60, 30) << 1.0;
    QTest::newRow("area of a screen left of the primary")
        << QRect(-1000, 262, 733, 507) << QRect(-1920, 0, 1920, 1040) << QPoint(-1000, 262) << 1.0;
    QTest::newRow("beyond the area's left edge")
        << QRect(-40, -20, 733, 507) << QRect(0, 0, 1280, 1024) << QPoint(0, 0) << 1.0;
    // At 150% a start of 217 and a height of 503 become 326 and 755 device pixels, one past the
    // 1080 rows of the screen. At 125% an area 566 scaled pixels high may be 707 device pixels
    // high, where the logical fit would end one row below.
    QTest::newRow("150%: one scaled pixel higher than the logical fit")
        << QRect(296, 262, 729, 503) << QRect(0, 0, 1280, 720) << QPoint(296, 216) << 1.5;
    QTest::newRow("150%: a width rounded up by Qt")
        << QRect(296, 0, 729, 100) << QRect(0, 0, 911, 400) << QPoint(181, 0) << 1.5;
    QTest::newRow("125%: the area's last row is known to a device pixel")
        << QRect(296, 262, 729, 503) << QRect(0, 0, 1093, 566) << QPoint(296, 62) << 1.25;
    QTest::newRow("200%: whole device pixels, the logical fit")
        << QRect(296, 262, 729, 503) << QRect(0, 0, 1280, 672) << QPoint(296, 169) << 2.0;
    QTest::newRow("150%, too tall: the top stays on the area's")
        << QRect(296, 262, 729, 503) << QRect(0, 0, 1280, 464) << QPoint(296, 0) << 1.5;
  }
  void FitOnScreenMovesAsLittleAsItMust() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QFETCH(double, scale);
    QCOMPARE(FitOnScreen(frame, available, scale), place);
  }

  // This test program's own screen, as CMake sets it: 1280 x 1024 at 100%, where the window was
  // designed to stand, frame and all.
  void DesignedPlaceIsKeptOnA1280x1024Screen() {
    test::ProgramWindows windows;
    QVERIFY(windows.Show());
    QCOMPARE(windows.mainForm->screen()->geometry(), QRect(0, 0, 1280, 1024));
    QVERIFY(windows.mainForm->frameGeometry().size() != windows.mainForm->size());
    QCOMPARE(windows.mainForm->pos(), QPoint(296, 262));
  }

  // The real windows on screens of the common sizes and scales. Bare Xvfb screens carry a taskbar
  // (a 48-pixel-high strip at 100%, scaled with the screen) in their work area, but no window
  // manager and so no frame. Under openbox the windows get a title bar and a border, known only
  // once the window is shown; the offscreen platform frames its windows before they are shown.
  void WindowsFitTheScreen_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("workArea");  // in the screen's own pixels; null for the whole screen
    QTest::addColumn<QPoint>("place");    // of the main window's frame, in Qt's scaled pixels
    const auto xvfb = [](QSize screen, double scale, QPoint place) {
      const int taskbar = qRound(48 * scale);
      QTest::addRow("Xvfb %dx%d at %d%%", screen.width(), screen.height(), qRound(scale * 100))
          << QString("Xvfb") << screen << scale
          << QRect(0, 0, screen.width(), screen.height() - taskbar) << place;
    };
    // Client area 729 x 503 at (296, 262); each taskbar leaves 48 scaled pixels less in height.
    xvfb({1366, 768}, 1.0, {296, 217});  // 720 high: moved up by 45
    xvfb({1366, 768}, 1.25, {296, 62});  // 566 high, which may be 707 device pixels
    xvfb({1366, 768}, 1.5, {181, 0});    // 911 x 464 (Qt rounds 910.7 up): too tall
    xvfb({1366, 768}, 2.0, {0, 0});      // 683 x 336: too wide and too tall
    xvfb({1920, 1080}, 1.0, {296, 262});
    xvfb({1920, 1080}, 1.25, {296, 262});  // 1536 x 816
    xvfb({1920, 1080}, 1.5, {296, 168});   // 1280 x 672; 169 would end a row low
    xvfb({1920, 1080}, 2.0, {231, 0});     // 960 x 492
    xvfb({2560, 1440}, 1.0, {296, 262});
    xvfb({2560, 1440}, 1.25, {296, 262});
    xvfb({2560, 1440}, 1.5, {296, 262});  // 1707 x 912
    xvfb({2560, 1440}, 2.0, {296, 169});  // 1280 x 672
    QTest::newRow("Xvfb 1366x768 at 150%, panel at the top")
        << QString("Xvfb") << QSize(1366, 768) << 1.5 << QRect(0, 72, 1366, 696) << QPoint(181, 48);
    QTest::newRow("Xvfb 1920x1080 at 150%, no taskbar (the report)")
        << QString("Xvfb") << QSize(1920, 1080) << 1.5 << QRect() << QPoint(296, 216);
    QTest::newRow("Xvfb 2000x1400 at 200%, no taskbar (the report)")
        << QString("Xvfb") << QSize(2000, 1400) << 2.0 << QRect() << QPoint(271, 197);
    // Openbox's frame: a 20-pixel title bar and 1-pixel borders, in the screen's pixels.
    const auto openbox = [](QSize screen, double scale, QPoint place) {
      QTest::addRow("openbox %dx%d at %d%%", screen.width(), screen.height(), qRound(scale * 100))
          << QString("openbox") << screen << scale << QRect() << place;
    };
    openbox({1920, 1080}, 1.0, {296, 262});  // framed 731 x 524
    openbox({1366, 768}, 1.0, {296, 244});
    openbox({1920, 1080}, 1.5, {296, 202});  // 731 x 517 on 1280 x 720
    openbox({1366, 768}, 2.0, {0, 0});
    // Offscreen frames are 2 pixels wide, 1 scaled pixel at 150%.
    QTest::newRow("offscreen 1920x1080 at 150%, framed")
        << QString("offscreen") << QSize(1920, 1080) << 1.5 << QRect() << QPoint(296, 214);
    QTest::newRow("offscreen 1366x768 at 125%, framed")
        << QString("offscreen") << QSize(1366, 768) << 1.25 << QRect() << QPoint(296, 106);
  }
  void WindowsFitTheScreen() {
    QFETCH(QString, platform);
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QRect, workArea);
    QFETCH(QPoint, place);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", QString::number(scale));
    std::optional<TXvfb> xvfb;
    QTemporaryDir scratch;
    if (platform != "offscreen") {
      xvfb.emplace(screen);
      QVERIFY2(xvfb->Started(), "Xvfb did not start");
      if (!workArea.isNull()) QVERIFY(xvfb->SetWorkArea(workArea));
      if (platform == "openbox") {
        QVERIFY2(xvfb->StartWindowManager(), "openbox did not start");
        env.insert("VALEDIX_TEST_WINDOW_MANAGER", "openbox");
      }
      env.insert("QT_QPA_PLATFORM", "xcb");
      env.insert("DISPLAY", xvfb->Display());
    } else {
      QFile config(scratch.filePath("screen.json"));
      QVERIFY(config.open(QIODevice::WriteOnly));
      config.write(QString(R"({"windowFrameMargins": true, "screens": [{"name": "test",
                   "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,
                   "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
      config.close();
      env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    }

    QString name = QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
    while (name.endsWith('-')) name.chop(1);
    const QString folder = VALEDIX_SCREENSHOTS_DIR "/" + name;
    QByteArray errors;
    const std::optional<TPlacement> shown = StartOn(env, folder, errors);
    QVERIFY2(shown, errors.constData());

    if (platform != "offscreen") {
      const auto cell = [&](const char* file) {
        return QString("<td><a href='%1/%2'><img src='%1/%2'></a>").arg(name, file);
      };
      m_table.write(QString("<tr><td>%1<br>main window %2<br>About %3%4%5%6%7%8\n")
                        .arg(QTest::currentDataTag(), Describe(shown->main), Describe(shown->about),
                             cell("screen.png"), cell("step-3.png"), cell("step-4.png"),
                             cell("step-5.png"), cell("about.png"))
                        .toUtf8());
    }

    // A window that fits the area lies whole on the screen in its own pixels, as Qt rounds it.
    const QRect& main = shown->main;
    if (main.width() <= shown->available.width() && main.height() <= shown->available.height()) {
      const auto device = [scale](int v) { return qRound(v * scale); };
      const QRect pixels(device(main.x()), device(main.y()), device(main.width()),
                         device(main.height()));
      const QRect area = workArea.isNull() ? QRect(QPoint(0, 0), screen) : workArea;
      QVERIFY2(area.contains(pixels), qPrintable(Describe(pixels) + " on " + Describe(area)));
    }
    QCOMPARE(shown->main.topLeft(), place);
    // The About box is centred on the main window, to within the rounding of halves, and moved
    // into the available area where that would leave it.
    const QRect area = shown->available;
    QVERIFY2(area.contains(shown->about), qPrintable(Describe(shown->about)));
    const QSize about = shown->about.size();
    const QPoint centred = FitOnScreen(
        QRect(shown->main.center() - QPoint(about.width() / 2, about.height() / 2), about), area,
        scale);
    const QPoint offCentre = shown->about.topLeft() - centred;
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(Describe(shown->about) + " over " + Describe(shown->main)));
  }
};

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--on-this-screen") return ShowOnThisScreen(argc, argv);
  QApplication app(argc, argv);
  WindowPlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WindowPlacementTest.moc"
