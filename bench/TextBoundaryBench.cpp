// A box's text crossing into bytes and back, against Qt's own Latin-1 conversions of the same text
// in the same run: those are a plain copy that widens or narrows each character, the least any
// conversion of this text can cost. The UTF-8 path, for a page in other languages, against Qt's
// own UTF-8 conversion of the same text.
#include <benchmark/benchmark.h>

#include <QString>
#include <optional>
#include <string>

#include "bench/BenchLabel.h"
#include "bench/SampleText.h"
#include "bench/WarmHeap.h"
#include "ui/TextBoundary.h"

using namespace valedix;
using namespace valedix::bench;

namespace {

struct Texts {
  std::string bytes;   // what the core holds: Windows-1252, CR LF
  QString editorText;  // what a multi-line box gives: one '\n' per line break
  // The same page with some of its lines in Russian, Greek and Chinese, and an emoji or two.
  QString otherLanguages;
};

const Texts& SixteenMiB() {
  static const Texts texts = [] {
    Texts t;
    t.bytes = SalesPageBody(16 * MiB);
    t.editorText = FromCodePage(t.bytes);
    t.editorText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.otherLanguages = t.editorText;
    t.otherLanguages.replace("Dear friend,", QString::fromUtf8("Дорогой друг,"))
        .replace("Lifetime updates and no monthly fees", QString::fromUtf8("终身更新，没有月费 🔥"))
        .replace("Step-by-step videos you can watch in one afternoon",
                 QString::fromUtf8("Βίντεο βήμα προς βήμα για ένα απόγευμα ✓"));
    return t;
  }();
  return texts;
}

void Bytes(benchmark::State& state) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SixteenMiB().bytes.size()));
}

void BM_ToWindows1252(benchmark::State& state) {
  const QString& text = SixteenMiB().editorText;
  for (auto _ : state) {
    std::optional<std::string> bytes = ToWindows1252(text);
    benchmark::DoNotOptimize(bytes->data());
  }
  Bytes(state);
  state.SetLabel(Label("QString::toLatin1/16MiB", "max_ratio=1.5"));
}

void BM_ToUtf8(benchmark::State& state) {
  const QString& text = SixteenMiB().otherLanguages;
  for (auto _ : state) {
    std::string bytes = ToUtf8(text);
    benchmark::DoNotOptimize(bytes.data());
  }
  Bytes(state);
  state.SetLabel(Label("QString::toUtf8/16MiB", "max_ratio=2"));
}

void BM_QtToUtf8(benchmark::State& state) {
  const QString& text = SixteenMiB().otherLanguages;
  for (auto _ : state) {
    QByteArray bytes = text.toUtf8();
    benchmark::DoNotOptimize(bytes.data());
  }
  Bytes(state);
}

void BM_ToLatin1(benchmark::State& state) {
  const QString& text = SixteenMiB().editorText;
  for (auto _ : state) {
    QByteArray bytes = text.toLatin1();
    benchmark::DoNotOptimize(bytes.data());
  }
  Bytes(state);
}

template <QString (*Convert)(std::string_view)>
void BM_FromCodePage(benchmark::State& state) {
  const std::string& bytes = SixteenMiB().bytes;
  for (auto _ : state) {
    QString text = Convert(bytes);
    benchmark::DoNotOptimize(text.data());
  }
  Bytes(state);
  state.SetLabel(Label("QString::fromLatin1/16MiB", "max_ratio=2"));
}

void BM_FromLatin1(benchmark::State& state) {
  const std::string& bytes = SixteenMiB().bytes;
  for (auto _ : state) {
    QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    benchmark::DoNotOptimize(text.data());
  }
  Bytes(state);
}

}  // namespace

BENCHMARK(BM_ToWindows1252)->Name("ToWindows1252/16MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToLatin1)->Name("QString::toLatin1/16MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToUtf8)->Name("ToUtf8/16MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtToUtf8)->Name("QString::toUtf8/16MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromCodePage<FromCodePage>)->Name("FromCodePage/16MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromCodePage<FromCodePageForEditor>)
    ->Name("FromCodePageForEditor/16MiB")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromLatin1)->Name("QString::fromLatin1/16MiB")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  KeepFreedMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
