// Peak memory and time of reading a page file and of checking the finished page, on a sales page
// as users paste them and on the pathological bodies of tests/HostilePages.h. Each measurement
// runs in a process of its own, forked once its input is made, whose peak resident memory is
// reset (Linux's clear_refs) just before the work: "peak" is what the work added to it.
// The last column holds the targets, time / memory: a sales page within 20 bytes per byte for
// everything it takes; a pathological body within 1 s per MiB, and within the parse's memory
// limit (TParseLimits) with, for an open, the page's own text beside it.
//   HostilePageBench [MiB...]   sizes of the pages, 1 and 16 by default
#include <malloc.h>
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
#include "core/HtmlTree.h"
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

void WriteFile(const QString& path, std::string_view bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), qint64(bytes.size()));
}

QString g_warmUpFile;  // where WarmUp writes its pages

// Opens and checks two small pages, and checks them again past the limits, so that the code and
// tables that the work runs (gumbo's, Qt's converters, the unwinding tables a thrown error reads)
// are in the process's memory before its peak is reset: a forked process reads them in again, and
// their first reading is the program's, the same for every page (at 1 MiB it would count as 1.5
// bytes per byte).
void WarmUp() {
  for (const std::string& body : {std::string("<p>caf\xe9</p>"), test::Repeated("<b><p>x", 4096)}) {
    WriteFile(g_warmUpFile,
              "<html><head><title>Offer</title></head><body>" + body + "</body></html>");
    (void)ReadPageFile(g_warmUpFile);
    TPageInputs inputs;
    inputs.DialogText = "Wait!";
    inputs.SalesPageMemo = body;
    inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
    TParseLimits small;
    small.leastBytes = 0;
    small.bytesPerByte = 1;  // less than any page takes: the check stops and says so
    (void)CheckPage(BuildPageWithParts(inputs, LoadTemplate), small);
  }
}

// Runs `work` in a child process and returns what it took.
template <typename Work>
TResult Measure(Work work) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::close(pipe[0]);
    WarmUp();
    // What the parent and the warm-up let go of and the allocator kept goes back first: else the
    // work could take it again without its peak showing it.
    malloc_trim(0);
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

enum class TKind { Sales, Hostile };

// What a row is held to: "pass", "MISS", or "-" where it has no target.
std::string Targets(TKind kind, const std::string& operation, size_t size, const TResult& r) {
  if (!r.ok) return "MISS / MISS";
  const auto verdict = [](bool met) { return std::string(met ? "pass" : "MISS"); };
  if (kind == TKind::Sales) return "- / " + verdict(r.peakBytes <= 20.0 * double(size));
  const double mostBytes =
      double(TParseLimits().MostBytes(size)) + (operation == "open" ? double(size) : 0);
  return verdict(r.seconds <= double(size) / bench::MiB) + " / " +
         verdict(r.peakBytes <= mostBytes);
}

void Row(TKind kind, const std::string& what, const std::string& operation, size_t size,
         const TResult& r) {
  std::printf("| %-22s | %-5s | %6.2f MiB | %7.3f s | %6.2f s/MiB | %6.1f x | %s | %s |\n",
              what.c_str(), operation.c_str(), double(size) / bench::MiB, r.seconds,
              r.seconds / (double(size) / bench::MiB), r.peakBytes / double(size),
              r.ok ? r.note : "the process failed", Targets(kind, operation, size, r).c_str());
  std::fflush(stdout);
}

std::string Opened(const TPageFile& read) {
  if (read.made) {
    return "the program's page, " + std::to_string(read.made->unread.size()) + " part(s) unread";
  }
  return read.note.isEmpty() ? "opens" : read.note.toStdString();
}

void MeasurePage(TKind kind, const QTemporaryDir& folder, const std::string& what,
                 const std::string& body) {
  const std::string page =
      "<html><head><title>Offer</title></head><body>" + body + "</body></html>";
  const QString path = folder.filePath("page.htm");
  WriteFile(path, page);
  Row(kind, what, "open", page.size(), Measure([&] { return Opened(ReadPageFile(path)); }));

  TPageInputs inputs;
  inputs.DialogText = "Wait!";
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageMemo = body;
  inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
  const TBuiltPage built = BuildPageWithParts(inputs, LoadTemplate);
  Row(kind, what, "check", built.text.size(), Measure([&] {
        const std::optional<TPageWarning> warning = CheckPage(built);
        return warning ? PageWarningText(*warning).toStdString() : "no warning";
      }));
}

// The parse of a sales page alone, and the memory that the limits count for it (the least limit
// that it parses within): that they count what the parse takes.
void MeasureParse(const std::string& body) {
  const std::string page =
      "<html><head><title>Offer</title></head><body>" + body + "</body></html>";
  const TResult counted = Measure([&] {
    const auto parses = [&](size_t bytes) {
      TParseLimits limits = TParseLimits::None();
      limits.bytesPerByte = 0;
      limits.leastBytes = bytes;
      try {
        (void)ParseHtml(page, limits);
        return true;
      } catch (const TTooComplex&) {
        return false;
      }
    };
    size_t low = 0, high = TParseLimits().MostBytes(page.size());
    if (!parses(high)) return std::string("more than the limits allow");
    while (high - low > page.size() / 100) {
      const size_t middle = low + (high - low) / 2;
      (parses(middle) ? high : low) = middle;
    }
    char note[80];
    std::snprintf(note, sizeof note, "the limits count %.1f x", double(high) / double(page.size()));
    return std::string(note);
  });
  Row(TKind::Sales, "sales page", "parse", page.size(), Measure([&] {
        (void)ParseHtml(page);
        return std::string(counted.ok ? counted.note : "the count failed");
      }));
}

// A page the program made, changed by hand past its templates (MainBody given a class), read
// back from its tree.
void MeasureChangedMadePage(const QTemporaryDir& folder, std::string body) {
  // Cut after a whole line, so that no tag left open takes ExitDive in.
  body.resize(body.rfind("\r\n"));
  TPageInputs inputs;
  inputs.DialogText = "Wait!";
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageMemo = body;
  std::string page = BuildPage(inputs);
  page.insert(page.find("<div id=\"MainBody\">") + 5, "class=changed ");
  const QString path = folder.filePath("made.htm");
  WriteFile(path, page);
  Row(TKind::Sales, "made page, changed", "open", page.size(),
      Measure([&] { return Opened(ReadPageFile(path)); }));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<size_t> sizes;
  for (int k = 1; k < argc; ++k) sizes.push_back(size_t(std::stod(argv[k]) * double(bench::MiB)));
  if (sizes.empty()) sizes = {bench::MiB, 16 * bench::MiB};
  const QTemporaryDir folder;
  g_warmUpFile = folder.filePath("warm-up.htm");
  std::printf(
      "| page | work | size | time | per MiB | peak / size | what the user sees | targets |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const size_t size : sizes) {
    const std::string body = bench::SalesPageBody(size);
    MeasurePage(TKind::Sales, folder, "sales page", body);
    MeasureParse(body);
    MeasureChangedMadePage(folder, body);
    for (const test::THostilePage& hostile : test::HostileBodies()) {
      MeasurePage(TKind::Hostile, folder, hostile.name, hostile.make(size));
    }
  }
}
