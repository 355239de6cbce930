// The boxes holding big texts, on real widgets: setting a text into UnitedOutput the way the
// wizard does (WriteBox) until the box has painted it, and a keystroke in a full SalesPageMemo
// until it is painted, with the page in short lines and as one line, as minified HTML is. Next to
// each, the same on a bare QPlainTextEdit of the same size and font in a window of its own, in
// the same run. And the program's CPU time over 5 s at rest, with the caret blinking in a
// SalesPageMemo that holds the page as one line, next to the same box holding it in short lines.
//
// "Painted" means the box's viewport has received its paint event and the event loop has finished
// that round: the paint comes through Qt's own update path, not forced, so a box that asked for
// no repaint would show as a run that never ends (it is reported as an error after 5 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>
#include <string>

#include "bench/BenchLabel.h"
#include "bench/SampleText.h"
#include "ui/BoxText.h"
#include "ui/MainForm.h"
#include "ui/Program.h"
#include "ui/TextBoundary.h"

using namespace valedix;
using namespace valedix::bench;

namespace {

// Counts the paint events a widget receives while the counter lives.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Count() const { return m_count; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_count;
    return false;
  }

 private:
  int m_count = 0;
};

// Runs the event loop until the counter has seen a paint after `before`.
bool WaitForPaint(const TPaintCounter& counter, int before) {
  const QDeadlineTimer deadline(5000);
  while (counter.Count() == before) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

// Lets everything pending happen, so that one measurement does not pay for the last.
void Settle() {
  for (int k = 0; k < 3; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string SizeName(size_t size) {
  return size >= MiB ? std::to_string(size / MiB) + "MiB" : std::to_string(size / KiB) + "KiB";
}

// The page as minified HTML has it: one line, its line breaks left out.
std::string OneLine(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

// A keystroke that keeps the text as it was every second time: a letter, then Backspace.
void Type(QWidget* box, int64_t n) {
  QTest::keyClick(box, n % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace);
}

// Clicks Next or Back until the step is shown, as a user would.
void GoToStep(TMainForm& form, int step) {
  auto* next = form.findChild<QPushButton*>("NextButton");
  auto* back = form.findChild<QPushButton*>("BackButton");
  while (form.CurrentStep() < step) next->click();
  while (form.CurrentStep() > step) back->click();
}

struct TWindows {
  TMainForm& form;
  QPlainTextEdit& bare;  // in a window of the main window's size, with UnitedOutput's font
};

void RegisterSetText(TWindows& w, size_t size) {
  const std::string name = SizeName(size);
  const std::string texts[2] = {SalesPageBody(size, 0), SalesPageBody(size, 1)};
  const QString editorTexts[2] = {FromCodePageForEditor(texts[0]), FromCodePageForEditor(texts[1])};

  const auto program = [&w, texts, name](benchmark::State& state) {
    QPlainTextEdit* box = w.form.findChild<QPlainTextEdit*>("UnitedOutput");
    GoToStep(w.form, 5);
    // Whatever the box held before goes outside the measurement: it may be another size.
    WriteBox(*box, texts[1]);
    Settle();
    TPaintCounter counter(box->viewport());
    int64_t n = 0;
    for (auto _ : state) {
      const int before = counter.Count();
      WriteBox(*box, texts[n++ % 2]);
      if (!WaitForPaint(counter, before)) {
        state.SkipWithError("UnitedOutput was not painted");
        break;
      }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(texts[0].size()));
    state.SetLabel(Label("setPlainText+paint/QPlainTextEdit/" + name));
  };
  const auto bare = [&w, editorTexts, size](benchmark::State& state) {
    w.bare.setPlainText(editorTexts[1]);
    Settle();
    TPaintCounter counter(w.bare.viewport());
    int64_t n = 0;
    for (auto _ : state) {
      const int before = counter.Count();
      w.bare.setPlainText(editorTexts[n++ % 2]);
      if (!WaitForPaint(counter, before)) {
        state.SkipWithError("the bare box was not painted");
        break;
      }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(size));
  };
  benchmark::RegisterBenchmark(("SetText+paint/UnitedOutput/" + name).c_str(), program)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("setPlainText+paint/QPlainTextEdit/" + name).c_str(), bare)
      ->Unit(benchmark::kMillisecond);
}

enum class TShape { ShortLines, OneLine };

void RegisterKeystroke(TWindows& w, size_t size, TShape shape = TShape::ShortLines) {
  const std::string name = SizeName(size) + (shape == TShape::OneLine ? "_one_line" : "");
  const std::string text =
      shape == TShape::OneLine ? OneLine(SalesPageBody(size)) : SalesPageBody(size);
  const QString editorText = FromCodePageForEditor(text);

  // Types into the box with the caret at the end, where a paste leaves it.
  const auto typeInto = [](benchmark::State& state, QPlainTextEdit* box) {
    box->window()->activateWindow();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    Settle();
    TPaintCounter counter(box->viewport());
    int64_t n = 0;
    for (auto _ : state) {
      const int before = counter.Count();
      Type(box, n++);
      if (!WaitForPaint(counter, before)) {
        state.SkipWithError("the box was not painted");
        break;
      }
    }
  };
  const auto program = [&w, text, name, typeInto](benchmark::State& state) {
    GoToStep(w.form, 3);
    auto* box = w.form.findChild<QPlainTextEdit*>("SalesPageMemo");
    if (ReadBox(*box) != text) WriteBox(*box, text);
    typeInto(state, box);
    state.SetLabel(Label("Keystroke+paint/QPlainTextEdit/" + name, "max_ms=16"));
  };
  const auto bare = [&w, editorText, typeInto](benchmark::State& state) {
    if (w.bare.toPlainText() != editorText) w.bare.setPlainText(editorText);
    typeInto(state, &w.bare);
  };
  benchmark::RegisterBenchmark(("Keystroke+paint/SalesPageMemo/" + name).c_str(), program)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Keystroke+paint/QPlainTextEdit/" + name).c_str(), bare)
      ->Unit(benchmark::kMillisecond);
}

// Entering step 5 from step 4, as "Produce >" does it, until UnitedOutput has painted the new
// page: with the page check, which runs beside the painting, and without it. For information,
// also the time until the check has reported. The sales page body changes between rounds,
// outside the measurement, so that every entry shows a new page.
void RegisterEnterStepFive(TWindows& w, size_t size) {
  const std::string name = SizeName(size);
  const std::string bodies[2] = {SalesPageBody(size, 0), SalesPageBody(size, 1)};
  const auto enter = [&w, bodies](benchmark::State& state, bool check, bool untilChecked) {
    TPageCheckThread& pageCheck = w.form.PageCheck();
    pageCheck.SetEnabled(check);
    int reports = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&pageCheck, &TPageCheckThread::Checked, [&reports] { ++reports; });
    auto* memo = w.form.findChild<QPlainTextEdit*>("SalesPageMemo");
    auto* output = w.form.findChild<QPlainTextEdit*>("UnitedOutput");
    auto* next = w.form.findChild<QPushButton*>("NextButton");
    TPaintCounter counter(output->viewport());
    int64_t n = 0;
    for (auto _ : state) {
      state.PauseTiming();
      GoToStep(w.form, 3);
      WriteBox(*memo, bodies[n++ % 2]);
      GoToStep(w.form, 4);
      Settle();
      const int before = counter.Count(), reportsBefore = reports;
      state.ResumeTiming();
      next->click();
      bool done = WaitForPaint(counter, before);
      if (untilChecked) {
        const QDeadlineTimer deadline(20000);
        while (done && reports == reportsBefore && !deadline.hasExpired()) {
          QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        done = reports > reportsBefore;
      }
      state.PauseTiming();
      // A check still running goes on outside the measurement.
      const QDeadlineTimer deadline(20000);
      while (check && reports == reportsBefore && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
      }
      state.ResumeTiming();
      if (!done) {
        state.SkipWithError("step 5 was not shown, or its page not checked");
        break;
      }
    }
    QObject::disconnect(counting);
    pageCheck.SetEnabled(true);
  };
  const std::string baseline = "EnterStep5+paint/without_check/" + name;
  benchmark::RegisterBenchmark(("EnterStep5+paint/with_check/" + name).c_str(),
                               [enter, baseline](benchmark::State& state) {
                                 enter(state, true, false);
                                 state.SetLabel(Label(baseline, "max_ratio=1.25"));
                               })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(baseline.c_str(), [enter](benchmark::State& state) {
    enter(state, false, false);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("EnterStep5+checked/with_check/" + name).c_str(),
                               [enter, baseline](benchmark::State& state) {
                                 enter(state, true, true);
                                 state.SetLabel(Label(baseline));
                               })
      ->Unit(benchmark::kMillisecond);
}

double ProcessCpuMs() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The program at rest for 5 s, the caret blinking at the end of the page in SalesPageMemo; the
// time is the process's CPU time in that span. The same page in short lines is the baseline.
void RegisterIdle(TWindows& w, size_t size) {
  const std::string name = SizeName(size);
  const std::string texts[2] = {OneLine(SalesPageBody(size)), SalesPageBody(size)};
  const auto idle = [&w](benchmark::State& state, const std::string& text) {
    GoToStep(w.form, 3);
    auto* box = w.form.findChild<QPlainTextEdit*>("SalesPageMemo");
    if (ReadBox(*box) != text) WriteBox(*box, text);
    w.form.activateWindow();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    Settle();
    TPaintCounter counter(box->viewport());
    for (auto _ : state) {
      const int before = counter.Count();
      const double started = ProcessCpuMs();
      QEventLoop rest;
      QTimer::singleShot(5000, &rest, &QEventLoop::quit);
      rest.exec();
      state.SetIterationTime((ProcessCpuMs() - started) / 1e3);
      // A caret that does not blink would make any box look quiet.
      if (counter.Count() - before < 5) {
        state.SkipWithError("the caret did not blink");
        break;
      }
    }
  };
  // Google Benchmark names a run after its settings too; the baseline is found by that name.
  const std::string runSettings = "/iterations:1/manual_time";
  const std::string baseline = "IdleCpu/SalesPageMemo/" + name + "_short_lines";
  benchmark::RegisterBenchmark(("IdleCpu/SalesPageMemo/" + name + "_one_line").c_str(),
                               [=](benchmark::State& state) {
                                 idle(state, texts[0]);
                                 state.SetLabel(Label(baseline + runSettings, "max_ratio=1.5"));
                               })
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(baseline.c_str(),
                               [=](benchmark::State& state) { idle(state, texts[1]); })
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The program itself, started as usual; the benchmarks run once its window is up, beside a
  // bare box of the same size and font, and end the program.
  std::unique_ptr<QWidget> bareWindow;
  const int exitCode = RunValedix(argc, argv, [&bareWindow](TMainForm& form) {
    // The boxes are measured, not the start: every step's are built before the window shows.
    form.BuildAllSteps();
    bareWindow = std::make_unique<QWidget>();
    bareWindow->setFixedSize(form.size());
    auto* bare = new QPlainTextEdit(bareWindow.get());
    bare->setGeometry(form.findChild<QPlainTextEdit*>("UnitedOutput")->geometry());
    bare->setFont(form.findChild<QPlainTextEdit*>("UnitedOutput")->font());
    bareWindow->show();
    QTimer::singleShot(0, &form, [&form, &bareWindow, bare] {
      int code = 0;
      if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(bareWindow.get())) {
        std::fprintf(stderr, "BoxesBench: the windows were never shown\n");
        code = 1;
      } else {
        TWindows windows{form, *bare};
        RegisterSetText(windows, 1 * MiB);
        RegisterSetText(windows, 16 * MiB);
        RegisterKeystroke(windows, 1 * MiB);
        RegisterEnterStepFive(windows, 1 * MiB);
        RegisterEnterStepFive(windows, 16 * MiB);
        RegisterKeystroke(windows, 1 * MiB, TShape::OneLine);
        RegisterKeystroke(windows, 4 * MiB, TShape::OneLine);
        RegisterIdle(windows, 1 * MiB);
        RegisterIdle(windows, 4 * MiB);
        benchmark::RunSpecifiedBenchmarks();
      }
      bareWindow.reset();  // widgets go before the application object
      QCoreApplication::exit(code);
    });
  });
  benchmark::Shutdown();
  return exitCode;
}
