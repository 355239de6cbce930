#include "ui/Program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "ui/KeptWork.h"
#include "ui/MainForm.h"
#include "ui/ProgramLanguage.h"

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <xcb/xcb.h>
#define VALEDIX_X11 1
#endif

namespace valedix {
namespace {

#ifdef VALEDIX_X11
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
#endif

// Qt aborts with a message about its plug-ins when it finds no display, or when the X server it
// is sent to does not answer. Say what is wrong in one line instead. Empty when all is well.
std::string DisplayProblem() {
#ifdef VALEDIX_X11
  const std::string platform = Variable("QT_QPA_PLATFORM");
  if (!platform.empty() && !platform.starts_with("xcb")) return {};  // offscreen, wayland, ...
  const std::string x11 = Variable("DISPLAY");
  if (x11.empty()) {
    if (platform.empty() && !Variable("WAYLAND_DISPLAY").empty()) return {};
    return "no display to show the window on (DISPLAY is not set)";
  }
  if (platform.empty() && !Variable("WAYLAND_DISPLAY").empty()) return {};
  xcb_connection_t* connection = xcb_connect(x11.c_str(), nullptr);
  const bool answered = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!answered) return "cannot open the display \"" + x11 + "\": no X server answers there";
#endif
  return {};
}

}  // namespace

int RunValedix(int argc, char** argv, const TStartObserver& beforeShow) {
  if (const std::string problem = DisplayProblem(); !problem.empty()) {
    std::fprintf(stderr, "valedix: %s\n", problem.c_str());
    return 2;
  }

  // The language is chosen from the user's before the application is built (the choice needs no
  // application), so that the banner in that language is decoded while it is built; the window
  // then speaks the same language.
  TChosenLanguage language = ChooseProgramLanguage(QLocale::system().uiLanguages());
  TMainForm::DecodePicturesAhead(language.language);
  QApplication app(argc, argv);
  InstallProgramLanguage(std::move(language));
  // The main window owns everything else: its controls, the skin that draws its panels, and the
  // About box and save dialog once they are first needed.
  TMainForm mainForm;
  // What the user typed last time comes back; closing keeps it for the next start.
  mainForm.KeepWorkIn(KeptWorkFile());
  if (beforeShow) beforeShow(mainForm);
  mainForm.show();
  return app.exec();
}

}  // namespace valedix
