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
#include "tests/ui/XServer.h"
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

// An X server of its own with a screen of the given size, and a window manager on it if wanted.
class TXvfb {
 public:
  explicit TXvfb(QSize size) : m_server(size) {}
  ~TXvfb() {
    if (m_windowManager.state() != QProcess::NotRunning) {
      m_windowManager.terminate();
      m_windowManager.waitForFinished(5000);
    }
  }
  bool Started() const { return m_server.Started(); }
  QString Display() const { return m_server.Display(); }

  // What a program started on the display has in its environment.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", Display());
    return env;
  }

  // Runs an X client (xprop, xwininfo, xdotool) on the display to its end; what it printed.
  QByteArray Run(const QString& program, const QStringList& arguments) const {
    return test::RunToEnd(Environment(), program, arguments, 10000);
  }

  // The shown window of this title, waited for; empty when none shows.
  QString ShownWindow(const QString& title, int waitMs = 20000) const {
    return test::ShownWindow(Environment(), "^" + title + "$", waitMs);
  }

  // Starts openbox on the display and waits until it has announced itself on the root window.
  bool StartWindowManager() {
    const QProcessEnvironment env = Environment();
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
    xprop.setProcessEnvironment(Environment());
    xprop.start("xprop", {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                          QString("%1, %2, %3, %4")
                              .arg(area.x())
                              .arg(area.y())
                              .arg(area.width())
                              .arg(area.height())});
    return xprop.waitForFinished(10000) && xprop.exitCode() == 0;
  }

 private:
  test::TXServer m_server;
  QProcess m_windowManager;
};

// The values xprop prints for one property: "NAME(TYPE) = a, b, c" gives a, b and c.
QStringList ValuesOf(const QByteArray& printed) {
  const QString text = QString::fromLatin1(printed).trimmed();
  const qsizetype equals = text.indexOf('=');
  if (equals < 0) return {};
  return text.mid(equals + 1).split(',', Qt::SkipEmptyParts);
}

// The program itself, as a user starts it, on an X server's display, with settings and kept work
// of its own; it ends with the object.
class TProgramOn {
 public:
  explicit TProgramOn(const TXvfb& x) {
    QProcessEnvironment env = x.Environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", m_home.path());
    env.insert("XDG_CONFIG_HOME", m_home.filePath(".config"));
    env.remove("SESSION_MANAGER");
    m_program.setProcessEnvironment(env);
    m_program.start(VALEDIX_PROGRAM, QStringList());
  }
  ~TProgramOn() {
    m_program.terminate();
    if (!m_program.waitForFinished(5000)) m_program.kill();
    m_program.waitForFinished(5000);
  }

 private:
  QTemporaryDir m_home;
  QProcess m_program;
};

// A window as the X server and the window manager have it, read with xprop and xwininfo.
class TWindowOutside {
 public:
  TWindowOutside(const TXvfb& x, QString id) : m_x(x), m_id(std::move(id)) {}
  const QString& Id() const { return m_id; }

  // What xprop prints of these properties.
  QByteArray Properties(const QStringList& names) const {
    return m_x.Run("xprop", QStringList{"-id", m_id} + names);
  }
  // "Normal" or "Iconic" as the window manager says (WM_STATE); empty for a window it no longer
  // manages.
  QByteArray State() const {
    const QRegularExpression state("window state: (\\w+)");
    return state.match(QString::fromLatin1(Properties({"WM_STATE"}))).captured(1).toLatin1();
  }
  // The window with the window manager's frame around it.
  QRect Frame() const {
    const QString info = QString::fromLatin1(m_x.Run("xwininfo", {"-id", m_id}));
    const auto value = [&info](const char* name) {
      return QRegularExpression(QString(name) + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
    };
    const QStringList extents = ValuesOf(Properties({"_NET_FRAME_EXTENTS"}));
    if (extents.size() != 4) return {};
    const int left = extents[0].trimmed().toInt(), right = extents[1].trimmed().toInt();
    const int top = extents[2].trimmed().toInt(), bottom = extents[3].trimmed().toInt();
    return QRect(value("Absolute upper-left X") - left, value("Absolute upper-left Y") - top,
                 value("Width") + left + right, value("Height") + top + bottom);
  }
  // Presses openbox's minimise button on the window's title bar. Debian's openbox lays the title
  // out as rc.xml's titleLayout NLIMC says, in its Clearlooks theme: minimise, maximise and close
  // at the right end, 16 pixels apart, close 12 pixels in from the frame's right edge.
  void PressMinimise() const {
    const QRect frame = Frame();
    m_x.Run("xdotool", {"mousemove", QString::number(frame.right() - 42),
                        QString::number(frame.top() + 10), "click", "1"});
  }

 private:
  const TXvfb& m_x;
  QString m_id;
};

// The program on a display of its own under openbox, the About box opened with its button.
struct TProgramUnderOpenbox {
  TProgramUnderOpenbox() : x(QSize(1280, 1024)) {}
  bool Start() {
    if (!x.Started() || !x.StartWindowManager()) return false;
    program.emplace(x);
    mainId = x.ShownWindow("Valedix");
    return !mainId.isEmpty();
  }
  // Clicks About, at (464, 12) and 85 x 25 in the window, and waits for the box.
  QString OpenAboutBox() const {
    x.Run("xdotool", {"mousemove", "--window", mainId, "506", "24", "click", "1"});
    return x.ShownWindow("About");
  }

  TXvfb x;
  std::optional<TProgramOn> program;
  QString mainId;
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
    // Where the screen's centre is far from the window's place: the About box still stands on the
    // main window.
    xvfb({3840, 2160}, 1.0, {296, 262});
    xvfb({3840, 2160}, 2.0, {296, 262});  // 1920 x 1056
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
    openbox({3840, 2160}, 1.0, {296, 262});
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

  // What each window asks the window manager for, read from outside as the window manager reads
  // it: the Motif hints name the buttons and actions, the size hints a size that cannot change.
  // Neither window can be maximised; the main window can be minimised, the modal About box not.
  void WindowManagerIsAskedForTheButtonsEachWindowHas_data() {
    QTest::addColumn<bool>("aboutBox");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main window") << false << true << QSize(729, 503);
    QTest::newRow("About box") << true << false << QSize(327, 249);
  }
  void WindowManagerIsAskedForTheButtonsEachWindowHas() {
    QFETCH(bool, aboutBox);
    QFETCH(bool, minimise);
    QFETCH(QSize, size);
    TProgramUnderOpenbox shown;
    QVERIFY2(shown.Start(), "the program did not show under openbox");
    const TWindowOutside main(shown.x, shown.mainId);
    const TWindowOutside window(shown.x, aboutBox ? shown.OpenAboutBox() : shown.mainId);
    QVERIFY2(!window.Id().isEmpty(), "the About box did not show");

    // _MOTIF_WM_HINTS: flags, functions, decorations; neither says "all but these".
    const QStringList motif = ValuesOf(window.Properties({"_MOTIF_WM_HINTS"}));
    QVERIFY2(motif.size() >= 3, window.Properties({"_MOTIF_WM_HINTS"}).constData());
    bool flagsRead = false, functionsRead = false, decorationsRead = false;
    const uint flags = motif[0].trimmed().toUInt(&flagsRead, 16);
    const uint functions = motif[1].trimmed().toUInt(&functionsRead, 16);
    const uint decorations = motif[2].trimmed().toUInt(&decorationsRead, 16);
    QVERIFY(flagsRead && functionsRead && decorationsRead);
    QCOMPARE(flags & 0x3, 0x3u);  // functions and decorations both given
    QVERIFY(!(functions & 0x1) && !(decorations & 0x1));
    QCOMPARE(bool(functions & 0x8), minimise);     // MWM_FUNC_MINIMIZE
    QCOMPARE(bool(decorations & 0x20), minimise);  // MWM_DECOR_MINIMIZE
    QVERIFY(!(functions & 0x10));                  // MWM_FUNC_MAXIMIZE
    QVERIFY(!(decorations & 0x40));                // MWM_DECOR_MAXIMIZE

    const QByteArray hints = window.Properties({"WM_NORMAL_HINTS"});
    const QByteArray fixed =
        QByteArray::number(size.width()) + " by " + QByteArray::number(size.height());
    QVERIFY2(hints.contains("program specified minimum size: " + fixed) &&
                 hints.contains("program specified maximum size: " + fixed),
             hints.constData());

    // Openbox, so told, offers no maximising and no resizing.
    const QByteArray actions = window.Properties({"_NET_WM_ALLOWED_ACTIONS"});
    QVERIFY2(actions.contains("_NET_WM_ACTION_MOVE"), actions.constData());
    QVERIFY2(!actions.contains("MAXIMIZE") && !actions.contains("_NET_WM_ACTION_RESIZE"),
             actions.constData());

    if (aboutBox) {
      // A modal dialog of the main window's, which the window manager keeps with it.
      const QByteArray about =
          window.Properties({"_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "WM_TRANSIENT_FOR"});
      QVERIFY2(
          about.contains("_NET_WM_WINDOW_TYPE_DIALOG") && about.contains("_NET_WM_STATE_MODAL"),
          about.constData());
      const QString owner = QRegularExpression("window id # (0x[0-9a-f]+)")
                                .match(QString::fromLatin1(about))
                                .captured(1);
      bool ownerRead = false;
      QCOMPARE(owner.toULongLong(&ownerRead, 16), main.Id().toULongLong());
      QVERIFY(ownerRead);
    } else {
      QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE"), actions.constData());
    }
  }

  // Openbox gives the About box a minimise button all the same, and minimises the main window
  // along with it. The box's own button closes the box and leaves the main window on the screen;
  // the main window's button minimises both, and the box comes back with the window.
  void MinimisingTheAboutBoxLeavesTheMainWindowShown_data() {
    QTest::addColumn<bool>("onTheBox");
    QTest::newRow("the About box's minimise button") << true;
    QTest::newRow("the main window's minimise button") << false;
  }
  void MinimisingTheAboutBoxLeavesTheMainWindowShown() {
    QFETCH(bool, onTheBox);
    TProgramUnderOpenbox shown;
    QVERIFY2(shown.Start(), "the program did not show under openbox");
    const TWindowOutside main(shown.x, shown.mainId);
    const TWindowOutside about(shown.x, shown.OpenAboutBox());
    QVERIFY2(!about.Id().isEmpty(), "the About box did not show");
    QTRY_COMPARE_WITH_TIMEOUT(about.State(), QByteArray("Normal"), 5000);  // openbox framed it

    (onTheBox ? about : main).PressMinimise();
    if (onTheBox) {
      QTRY_VERIFY_WITH_TIMEOUT(shown.x.ShownWindow("About", 0).isEmpty(), 5000);
      QTRY_COMPARE_WITH_TIMEOUT(main.State(), QByteArray("Normal"), 5000);
      const QByteArray mapped = shown.x.Run("xwininfo", {"-id", main.Id()});
      QVERIFY2(mapped.contains("IsViewable"), mapped.constData());
      // Opened again, the box is a box on the screen, not a minimised one.
      const TWindowOutside again(shown.x, shown.OpenAboutBox());
      QVERIFY2(!again.Id().isEmpty(), "the About box did not show again");
      QTRY_COMPARE_WITH_TIMEOUT(again.State(), QByteArray("Normal"), 5000);
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(main.State(), QByteArray("Iconic"), 5000);
      QTRY_COMPARE_WITH_TIMEOUT(about.State(), QByteArray("Iconic"), 5000);
      QTest::qWait(500);  // and stays so
      QCOMPARE(main.State(), QByteArray("Iconic"));
      QCOMPARE(about.State(), QByteArray("Iconic"));
      shown.x.Run("xdotool", {"windowactivate", main.Id()});
      QTRY_COMPARE_WITH_TIMEOUT(main.State(), QByteArray("Normal"), 5000);
      QTRY_COMPARE_WITH_TIMEOUT(about.State(), QByteArray("Normal"), 5000);
    }
  }
};

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--on-this-screen") return ShowOnThisScreen(argc, argv);
  QApplication app(argc, argv);
  WindowPlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WindowPlacementTest.moc"
