// The baselines for ValedixStartup: the least a Qt Widgets program does to show a window of the
// main window's size, ended the same way at its first paint. With --text the window holds one
// label in the program's font, so that the baseline also starts the font machinery and draws a
// line of text, which any window with text in it has to do.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "bench/FirstPaintWatch.h"

int main(int argc, char** argv) {
  const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(729, 503);
  window.move(296, 262);  // where the main window goes: on a display, the same pointer over both
  if (withText) {
    // In the program's font, which the system has to look up and load just the same.
    window.setFont(QFont("Arial", 8));
    new QLabel("Step 1. Enter the text of the pop-up dialog", &window);
  }
  new valedix::bench::TFirstPaintWatch(window, [&window] {
    for (int k = 0; k < 4; ++k) window.repaint();
  });
  window.show();
  return app.exec();
}
