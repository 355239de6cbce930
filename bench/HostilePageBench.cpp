// Peak memory and time of reading a page file and of checking the finished page, on a sales page
// as users paste them and on the pathological bodies of tests/HostilePages.h. Each measurement
// runs in a process of its own, forked once its input is made, whose peak resident memory is
// reset (Linux's clear_refs) just before the work: "peak" is what the work added to it.
//   HostilePageBench [MiB...]   sizes of the pages, 1 and 16 by default
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/SampleText.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"
#include "tests/HostilePages.h"
#include "ui/PageFile.h"
#include "ui/PageWarningText.h"

using namespace valedix;

namespace {

size_t StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stoul(line.substr(std::string(field).size()));
  }
  return 0;
}

struct TResult {
  double seconds = 0;
  double peakBytes = 0;
  bool ok = false;
  char note[160] = {};
};

// Runs `work` in a child process and returns what it took.
template <typename Work>
TResult Measure(Work work) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = StatusKiB("VmRSS:");
    TResult result;
    const auto start = std::chrono::steady_clock::now();
    const std::string note = work();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakBytes = double(StatusKiB("VmHWM:") - before) * 1024;
    result.ok = true;
    std::snprintf(result.note, sizeof result.note, "%s", note.c_str());
    (void)!::write(pipe[1], &result, sizeof result);
    _exit(0);
  }
  ::close(pipe[1]);
  TResult result;
  if (::read(pipe[0], &result, sizeof result) != ssize_t(sizeof result)) result = {};
  ::close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

void Row(const std::string& what, const std::string& operation, size_t size, const TResult& r) {
  std::printf("| %-22s | %-5s | %6.2f MiB | %7.3f s | %6.2f s/MiB | %6.1f x | %s |\n", what.c_str(),
              operation.c_str(), double(size) / bench::MiB, r.seconds,
              r.seconds / (double(size) / bench::MiB), r.peakBytes / double(size),
              r.ok ? r.note : "the process failed");
  std::fflush(stdout);
}

void MeasurePage(const QTemporaryDir& folder, const std::string& what, const std::string& body) {
  const std::string page =
      "<html><head><title>Offer</title></head><body>" + body + "</body></html>";
  const QString path = folder.filePath("page.htm");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(page.data(), qint64(page.size()));
  }
  Row(what, "open", page.size(), Measure([&] {
        const TPageFile read = ReadPageFile(path);
        return read.note.toStdString();
      }));

  TPageInputs inputs;
  inputs.DialogText = "Wait!";
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageMemo = body;
  inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
  const TBuiltPage built = BuildPageWithParts(inputs, LoadTemplate);
  Row(what, "check", built.text.size(), Measure([&] {
        const std::optional<TPageWarning> warning = CheckPage(built);
        return warning ? PageWarningText(*warning).toStdString() : "no warning";
      }));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<size_t> sizes;
  for (int k = 1; k < argc; ++k) sizes.push_back(size_t(std::stod(argv[k]) * double(bench::MiB)));
  if (sizes.empty()) sizes = {bench::MiB, 16 * bench::MiB};
  const QTemporaryDir folder;
  std::printf("| page | work | size | time | per MiB | peak / size | what the user sees |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const size_t size : sizes) {
    MeasurePage(folder, "sales page", bench::SalesPageBody(size));
    for (const test::THostilePage& hostile : test::HostileBodies()) {
      MeasurePage(folder, hostile.name, hostile.make(size));
    }
  }
}
