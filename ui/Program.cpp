#include "ui/Program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/AboutBox.h"
#include "ui/MainForm.h"
#include "ui/PanelSkin.h"

namespace valedix {
namespace {

// Qt aborts when it finds no display; say so plainly instead.
bool HasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
#else
  return true;
#endif
}

}  // namespace

int RunValedix(int argc, char** argv, const TStartObserver& beforeShow) {
  if (!HasDisplay()) {
    std::fprintf(stderr, "valedix: no display to show the window on (DISPLAY is not set)\n");
    return 2;
  }

  InitGraphicInterface();
  int exitCode = 0;
  {
    QApplication app(argc, argv);
    TMainForm mainForm;
    TAboutBox aboutBox(&mainForm);
    AboutBox = &aboutBox;
    if (beforeShow) beforeShow(mainForm);
    mainForm.show();
    exitCode = app.exec();
    AboutBox = nullptr;
  }  // the windows go first, then the application object
  FreeGraphicInterface();
  return exitCode;
}

}  // namespace valedix
