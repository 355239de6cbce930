// Reads the JSON files that the benchmarks wrote (Google Benchmark's --benchmark_out, and
// StartupBench's --json in the same form) and prints one Markdown table: each figure that has a
// baseline or a target, its baseline measured in the same run, the ratio, the target and whether
// it is met. Where repetitions were run, the medians are compared. The labels say what goes with
// what (bench/BenchLabel.h). Exits with 1 when a target is missed or a benchmark failed.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct TFigure {
  int file = 0;
  int order = 0;     // the order in which its program defined it
  double value = 0;  // milliseconds for times; megabytes, bytes or a count otherwise
  QString unit;      // "ms", "MB", "bytes" or "count"
  QString label;
  double bytesPerSecond = 0;  // where the benchmark counts bytes
  bool failed = false;
};

double ToMilliseconds(double value, const QString& unit) {
  if (unit == "ns") return value / 1e6;
  if (unit == "us") return value / 1e3;
  if (unit == "s") return value * 1e3;
  return value;
}

QString Format(double value, const QString& unit) {
  if (unit == "MB") return QString::number(value, 'f', 1) + " MB";
  if (unit == "count") return QString::number(value, 'f', value == std::round(value) ? 0 : 2);
  if (unit == "bytes") return QString::number(value, 'f', 0) + " bytes";
  if (value < 1e-3) return QString::number(value * 1e6, 'g', 3) + " ns";
  if (value < 1) return QString::number(value * 1e3, 'g', 3) + " µs";
  if (value < 1e3) return QString::number(value, 'g', 3) + " ms";
  return QString::number(value / 1e3, 'g', 3) + " s";
}

QString FormatThroughput(double bytesPerSecond) {
  if (bytesPerSecond >= double(1 << 30)) {
    return QString::number(bytesPerSecond / double(1 << 30), 'f', 2) + " GiB/s";
  }
  return QString::number(bytesPerSecond / double(1 << 20), 'f', 1) + " MiB/s";
}

QString FormatFigure(const TFigure& figure) {
  QString text = Format(figure.value, figure.unit);
  if (figure.bytesPerSecond > 0) text += ", " + FormatThroughput(figure.bytesPerSecond);
  return text;
}

QMap<QString, QString> LabelFields(const QString& label) {
  QMap<QString, QString> fields;
  for (const QString& part : label.split(' ', Qt::SkipEmptyParts)) {
    const qsizetype eq = part.indexOf('=');
    if (eq > 0) fields[part.left(eq)] = part.mid(eq + 1);
  }
  return fields;
}

// The figures of one file by name: the medians where there are aggregates, else the single runs.
void Read(const QString& path, int fileIndex, QMap<QString, TFigure>& figures) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "BenchTable: cannot read %s\n", qPrintable(path));
    std::exit(1);
  }
  const QJsonArray runs = QJsonDocument::fromJson(file.readAll())["benchmarks"].toArray();
  bool hasMedians = false;
  for (const QJsonValue& run : runs) hasMedians |= run["aggregate_name"].toString() == "median";
  for (const QJsonValue& run : runs) {
    const bool median = run["aggregate_name"].toString() == "median";
    if (hasMedians != median) continue;
    const QString name = run["run_name"].toString(run["name"].toString());
    TFigure figure;
    const QString unit = run["time_unit"].toString();
    figure.unit = unit == "MB" || unit == "count" || unit == "bytes" ? unit : "ms";
    figure.value = ToMilliseconds(run["real_time"].toDouble(), unit);
    figure.label = run["label"].toString();
    figure.bytesPerSecond = run["bytes_per_second"].toDouble();
    figure.failed = run["error_occurred"].toBool();
    figure.file = fileIndex;
    figure.order = run["family_index"].toInt() * 1000 + run["per_family_instance_index"].toInt();
    figures[name] = figure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QMap<QString, TFigure> figures;
  const QStringList paths = app.arguments().mid(1);
  for (int k = 0; k < paths.size(); ++k) Read(paths[k], k, figures);
  // Repetitions run shuffled; the table keeps the order in which the benchmarks were defined.
  QStringList order = figures.keys();
  std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
    return std::pair(figures[a].file, figures[a].order) <
           std::pair(figures[b].file, figures[b].order);
  });

  bool allMet = true;
  std::printf("| benchmark | time | baseline | ratio | target | result |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const QString& name : order) {
    const TFigure& figure = figures[name];
    const QMap<QString, QString> fields = LabelFields(figure.label);
    const bool hasBaseline = fields.contains("baseline");
    const bool hasTarget = fields.contains("max_ratio") || fields.contains("max_ms") ||
                           fields.contains("max_extra_mb") || fields.contains("max_extra_bytes") ||
                           fields.contains("equals");
    if (!hasBaseline && !hasTarget) continue;  // a baseline itself; it shows next to its figure

    QString baselineText = "-", ratioText = "-", targetText = "-", result = "-";
    const TFigure* baseline = nullptr;
    if (hasBaseline) {
      const QString baselineName = fields["baseline"];
      if (figures.contains(baselineName)) {
        baseline = &figures[baselineName];
        baselineText = FormatFigure(*baseline) + " (" + baselineName + ")";
        if (baseline->value > 0)
          ratioText = QString::number(figure.value / baseline->value, 'f', 2);
      } else {
        baselineText = "missing: " + baselineName;
      }
    }
    if (hasTarget) {
      bool met = false;
      if (fields.contains("max_ratio")) {
        const double most = fields["max_ratio"].toDouble();
        targetText = "≤ " + fields["max_ratio"] + " × baseline";
        met = baseline && figure.value <= most * baseline->value;
      } else if (fields.contains("max_ms")) {
        targetText = "≤ " + fields["max_ms"] + " ms";
        met = figure.value <= fields["max_ms"].toDouble();
      } else if (fields.contains("max_extra_mb") || fields.contains("max_extra_bytes")) {
        const bool megabytes = fields.contains("max_extra_mb");
        const QString extra = fields[megabytes ? "max_extra_mb" : "max_extra_bytes"];
        const QString unit = megabytes ? "MB" : "bytes";
        targetText = "≤ baseline + " + extra + " " + unit;
        if (baseline)
          ratioText += QString(" (%1%2 %3)")
                           .arg(figure.value >= baseline->value ? "+" : "")
                           .arg(figure.value - baseline->value, 0, 'f', megabytes ? 1 : 0)
                           .arg(unit);
        met = baseline && figure.value <= baseline->value + extra.toDouble();
      } else {
        targetText = "= " + fields["equals"];
        met = figure.value == fields["equals"].toDouble();
      }
      result = met ? "pass" : "FAIL";
      allMet &= met;
    }
    if (figure.failed || (baseline && baseline->failed)) {
      result = "error";
      allMet = false;
    }
    std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(name),
                qPrintable(FormatFigure(figure)), qPrintable(baselineText), qPrintable(ratioText),
                qPrintable(targetText), qPrintable(result));
  }
  return allMet ? 0 : 1;
}
