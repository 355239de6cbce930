// The program's real start-up (RunValedix), ended at the first paint of the main window. Then the
// main window is painted a few more times and the About box drawn twice, and the pictures decoded
// by then are counted: each picture is decoded once in a run, however often it is drawn.
#include <QWidget>
#include <cstdio>

#include "bench/FirstPaintWatch.h"
#include "ui/AboutBox.h"
#include "ui/JpegPicture.h"
#include "ui/MainForm.h"
#include "ui/Program.h"

int main(int argc, char** argv) {
  using namespace valedix;
  return RunValedix(argc, argv, [](TMainForm& mainForm) {
    new bench::TFirstPaintWatch(mainForm, [&mainForm] {
      std::printf("decodes_after_first_paint %d\n", TJpegPicture::TotalDecodeCount());
      for (int k = 0; k < 3; ++k) mainForm.repaint();
      for (int k = 0; k < 2; ++k) mainForm.AboutBox().grab();
      mainForm.repaint();
      std::printf("decodes_after_more_paints %d\n", TJpegPicture::TotalDecodeCount());
    });
  });
}
