// BuildPage against memcpy of the same number of output bytes, in the same run: the page can never
// be made faster than copying its bytes once, so the ratio says how much the assembly adds.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/BenchLabel.h"
#include "bench/SampleText.h"
#include "bench/WarmHeap.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"

using namespace valedix;
using namespace valedix::bench;

namespace {

TPageInputs Inputs(size_t bodySize, bool newPage) {
  TPageInputs inputs;
  inputs.DialogText = "WAIT -- before you go!\r\nHalf price, today only.";
  inputs.SalesPageTitle = "The One-Page Plan";
  inputs.SalesPageMemo = SalesPageBody(bodySize);
  inputs.NewHTML = newPage;
  if (newPage) {
    // A new page as large as the sales page, so both choices build pages of about the same size.
    inputs.NewHTMLTitle = "Before you go";
    inputs.NewHTMLBody = SalesPageBody(bodySize, 1);
  }
  inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
  return inputs;
}

void Register(size_t bodySize, const std::string& sizeName, bool newPage) {
  const std::string choice = newPage ? "new_page" : "same_page";
  const std::string suffix = "/" + choice + "/" + sizeName;
  const TPageInputs inputs = Inputs(bodySize, newPage);
  const size_t pageSize = BuildPage(inputs).size();
  const bool hasTarget = bodySize >= MiB;

  benchmark::RegisterBenchmark(("BuildPage" + suffix).c_str(), [=](benchmark::State& state) {
    for (auto _ : state) {
      std::string page = BuildPage(inputs);
      benchmark::DoNotOptimize(page.data());
      benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pageSize));
    state.SetLabel(Label("memcpy" + suffix, hasTarget ? "max_ratio=2" : ""));
  });

  benchmark::RegisterBenchmark(("memcpy" + suffix).c_str(), [=](benchmark::State& state) {
    const std::string source = BuildPage(inputs);
    std::string target(pageSize, '\0');
    for (auto _ : state) {
      std::memcpy(target.data(), source.data(), pageSize);
      benchmark::DoNotOptimize(target.data());
      benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pageSize));
  });
}

// The page check alone, on the finished page: what the check that step 5 runs beside the
// painting costs, for information next to building the page.
void RegisterCheck(size_t bodySize, const std::string& sizeName) {
  const TBuiltPage page = BuildPageWithParts(Inputs(bodySize, false), LoadTemplate);
  benchmark::RegisterBenchmark(
      ("CheckPage/same_page/" + sizeName).c_str(),
      [page, sizeName](benchmark::State& state) {
        for (auto _ : state) {
          auto warning = CheckPage(page);
          benchmark::DoNotOptimize(warning);
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page.text.size()));
        state.SetLabel(Label("BuildPage/same_page/" + sizeName));
      })
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (bool newPage : {false, true}) {
    Register(1 * KiB, "1KiB", newPage);
    Register(64 * KiB, "64KiB", newPage);
    Register(1 * MiB, "1MiB", newPage);
    Register(16 * MiB, "16MiB", newPage);
  }
  RegisterCheck(1 * MiB, "1MiB");
  RegisterCheck(16 * MiB, "16MiB");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
