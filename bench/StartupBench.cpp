// Start-up against bare Qt programs: runs ValedixStartup, BareStartup and BareStartup --text (found
// next to this program) in turn, N times each, and measures for every run the wall time from just
// before the process is started to the end of its first paint, and the peak resident memory the
// process had reached by then (VmHWM, as the program reports it); for information also its peak
// over the whole run (ru_maxrss), paints and About box after the first paint included. Each round
// starts with the next program, so that a machine that gets busier or quieter during the runs
// weighs on all alike. One run of each comes first and is not counted: it brings the libraries into
// the page cache for all.
//
// Prints the runs and a summary, and with --json <file> writes the medians in the form of Google
// Benchmark's JSON output, for scripts/bench.sh to put in its table. With --tag <name> the names
// in it start with "Startup_<name>" instead of "Startup", to tell apart runs on different
// platforms (QT_QPA_PLATFORM, offscreen unless set).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TRun {
  double firstPaintMs = 0;
  double peakMb = 0;          // at the first paint
  double wholeRunPeakMb = 0;  // over the whole run, the paints and the About box after it too
  std::map<std::string, long long> values;  // what the program printed, by name
};

long long NowNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "StartupBench: %s\n", message.c_str());
  std::exit(1);
}

// Where a child's standard error goes; shown only when it fails, since Qt's notes on every start
// would bury the figures.
const std::string& ErrorFile() {
  static const std::string path = [] {
    char name[] = "/tmp/StartupBench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) Fail("no temporary file");
    close(fd);
    return std::string(name);
  }();
  return path;
}

[[noreturn]] void FailWithOutput(const std::string& message) {
  std::ifstream errors(ErrorFile());
  std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(errors), {}).c_str());
  Fail(message);
}

struct TProgram {
  std::string name;  // as the results call it
  std::vector<std::string> command;
};

TRun RunOnce(const TProgram& program) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) Fail("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ErrorFile().c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::vector<char*> argv;
  for (const std::string& arg : program.command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string& path = program.command[0];

  const long long started = NowNs();
  pid_t pid;
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    Fail("cannot start " + path);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);

  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) Fail("lost " + program.name);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) FailWithOutput(program.name + " failed");

  TRun run;
  std::istringstream lines(output);
  for (std::string name; lines >> name;) lines >> run.values[name];
  if (!run.values.count("first_paint_ns")) {
    FailWithOutput(program.name + " did not report its first paint");
  }
  run.firstPaintMs = double(run.values["first_paint_ns"] - started) / 1e6;
  if (!run.values.count("first_paint_peak_kb")) {
    FailWithOutput(program.name + " did not report its peak memory");
  }
  run.peakMb = double(run.values["first_paint_peak_kb"]) / 1024.0;
  run.wholeRunPeakMb = double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Directory(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string OwnDirectory() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  return Directory(path);
}

struct TResult {
  std::string name;
  double value;
  std::string unit;
  std::string label;
  size_t runs;
};

void WriteJson(const std::string& file, const std::vector<TResult>& results) {
  std::ofstream out(file);
  out << "{\n  \"context\": {\"executable\": \"StartupBench\"},\n  \"benchmarks\": [\n";
  for (size_t k = 0; k < results.size(); ++k) {
    const TResult& r = results[k];
    out << "    {\"name\": \"" << r.name << "_median\", \"family_index\": " << k
        << ", \"run_name\": \"" << r.name
        << "\", \"run_type\": \"aggregate\", \"aggregate_name\": \"median\", \"repetitions\": "
        << r.runs << ", \"real_time\": " << r.value << ", \"time_unit\": \"" << r.unit
        << "\", \"label\": \"" << r.label << "\"}" << (k + 1 < results.size() ? "," : "") << "\n";
  }
  out << "  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 20;
  std::string json;
  std::string family = "Startup";
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--runs" && k + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++k]));
    } else if (arg == "--json" && k + 1 < argc) {
      json = argv[++k];
    } else if (arg == "--tag" && k + 1 < argc) {
      family = std::string("Startup_") + argv[++k];
    } else {
      std::fprintf(stderr, "usage: StartupBench [--runs N] [--json FILE] [--tag NAME]\n");
      return 2;
    }
  }
  // The same platform for all; offscreen unless the caller chose another.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  const std::string dir = OwnDirectory();
  const std::vector<TProgram> programs = {
      {"Valedix", {dir + "/ValedixStartup"}},
      {"BareQt", {dir + "/BareStartup"}},
      {"BareQtText", {dir + "/BareStartup", "--text"}},
  };
  for (const TProgram& program : programs) RunOnce(program);
  // Each round starts with the next program, so that each comes first, second and third alike.
  std::vector<std::vector<TRun>> results(programs.size());
  for (int k = 0; k < runs; ++k) {
    for (size_t turn = 0; turn < programs.size(); ++turn) {
      const size_t p = (size_t(k) + turn) % programs.size();
      results[p].push_back(RunOnce(programs[p]));
    }
  }

  std::printf(
      "run  Valedix              BareQt               BareQtText           pictures decoded\n");
  std::printf(
      "     first paint  peak    first paint  peak    first paint  peak    (first paint, more)\n");
  int decodedFirst = 0, decodedLater = 0;
  std::vector<std::vector<double>> ms(programs.size()), mb(programs.size()),
      wholeMb(programs.size());
  for (int k = 0; k < runs; ++k) {
    std::printf("%3d", k + 1);
    for (size_t p = 0; p < programs.size(); ++p) {
      const TRun& run = results[p][size_t(k)];
      std::printf("  %7.1f ms %5.1f MB", run.firstPaintMs, run.peakMb);
      ms[p].push_back(run.firstPaintMs);
      mb[p].push_back(run.peakMb);
      wholeMb[p].push_back(run.wholeRunPeakMb);
    }
    const auto& values = results[0][size_t(k)].values;
    const int first = values.count("decodes_after_first_paint")
                          ? int(values.at("decodes_after_first_paint"))
                          : -1;
    const int later = values.count("decodes_after_more_paints")
                          ? int(values.at("decodes_after_more_paints"))
                          : -1;
    std::printf("  %d, %d\n", first, later);
    // The worst run counts: one extra decode anywhere is one too many.
    decodedFirst = std::max(decodedFirst, first);
    decodedLater = std::max(decodedLater, later);
  }
  const double vMs = Median(ms[0]), bMs = Median(ms[1]), tMs = Median(ms[2]);
  const double vMb = Median(mb[0]), bMb = Median(mb[1]), tMb = Median(mb[2]);
  const double vWholeMb = Median(wholeMb[0]), tWholeMb = Median(wholeMb[2]);
  std::printf(
      "median first paint on %s: Valedix %.1f ms, BareQtText %.1f ms (%.2f times), BareQt %.1f "
      "ms (%.2f times)\n",
      std::getenv("QT_QPA_PLATFORM"), vMs, tMs, vMs / tMs, bMs, vMs / bMs);
  std::printf(
      "median peak memory at the first paint: Valedix %.1f MB, BareQtText %.1f MB (%+.1f MB), "
      "BareQt %.1f MB (%+.1f MB); over the whole run: Valedix %.1f MB, BareQtText %.1f MB "
      "(%+.1f MB)\n",
      vMb, tMb, vMb - tMb, bMb, vMb - bMb, vWholeMb, tWholeMb, vWholeMb - tWholeMb);
  std::printf(
      "pictures decoded: %d after the first paint, %d after more paints and the About box\n",
      decodedFirst, decodedLater);

  if (!json.empty()) {
    const size_t n = size_t(runs);
    const std::string paint = family + "/first_paint/", memory = family + "/peak_memory/",
                      wholeRun = family + "/peak_memory_whole_run/",
                      decoded = family + "/pictures_decoded/";
    // The baseline is the bare window with a line of text: the empty one never starts the font
    // machinery that any window with text needs. An X server leaves less room than the offscreen
    // platform, where the program's own work weighs more against the bare start.
    const bool onX = std::string(std::getenv("QT_QPA_PLATFORM")).starts_with("xcb");
    const std::string maxRatio = onX ? "1.2" : "1.35";
    WriteJson(
        json,
        {
            {paint + "Valedix", vMs, "ms", "baseline=" + paint + "BareQtText max_ratio=" + maxRatio,
             n},
            {paint + "Valedix_vs_empty", vMs, "ms", "baseline=" + paint + "BareQt", n},
            {paint + "BareQt", bMs, "ms", "", n},
            {paint + "BareQtText", tMs, "ms", "", n},
            {memory + "Valedix", vMb, "MB", "baseline=" + memory + "BareQtText max_extra_mb=5", n},
            {memory + "Valedix_vs_empty", vMb, "MB", "baseline=" + memory + "BareQt", n},
            {memory + "BareQt", bMb, "MB", "", n},
            {memory + "BareQtText", tMb, "MB", "", n},
            // For information: with the About box and the paints after the first.
            {wholeRun + "Valedix", vWholeMb, "MB", "baseline=" + wholeRun + "BareQtText", n},
            {wholeRun + "BareQtText", tWholeMb, "MB", "", n},
            // Banner and BGImage: the main window's two pictures.
            {decoded + "after_first_paint", double(decodedFirst), "count", "equals=2", n},
            // And the About box's: each of the three once, however often drawn.
            {decoded + "after_more_paints", double(decodedLater), "count", "equals=3", n},
        });
  }
  std::remove(ErrorFile().c_str());
  return 0;
}
