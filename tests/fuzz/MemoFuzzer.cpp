// libFuzzer target for the multi-line box: any bytes make an edit script (tests/ui/EditScript.h),
// done with real keys to a TMemo and to a plain QPlainTextEdit set up alike. After every action
// the TMemo must hold, copy and read out to a screen reader the text that the plain box does; a
// difference aborts with the script in its readable form, which a row of
// tests/ui/MemoEditTest.cpp can hold.
//
// VALEDIX_MEMO_FUZZ_COMPARE lists what is compared, of text, clipboard, accessible, rows and
// caret (by default the first three), so that a known difference can be left aside while another
// is looked for.

#include <QApplication>
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "tests/ui/EditScript.h"
#include "tests/ui/MemoComparison.h"

namespace {

using valedix::test::TEditScript;
using valedix::test::TMemoChecks;
using valedix::test::TMemoComparison;

void Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
  std::abort();
}

TMemoChecks Compared() {
  TMemoChecks compared;
  if (qEnvironmentVariableIsSet("VALEDIX_MEMO_FUZZ_COMPARE")) {
    const QStringList listed = qEnvironmentVariable("VALEDIX_MEMO_FUZZ_COMPARE").split(u',');
    compared.text = listed.contains(u"text");
    compared.clipboard = listed.contains(u"clipboard");
    compared.accessibleText = listed.contains(u"accessible");
    compared.rows = listed.contains(u"rows");
    compared.caret = listed.contains(u"caret");
  }
  return compared;
}

// The application and the boxes' window, made on the first input and kept until the process
// ends: a process makes one QApplication.
struct TBoxes {
  TBoxes() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QApplication>(argc, argv);
    comparison = std::make_unique<TMemoComparison>(Compared());
  }

  int argc = 1;
  char name[11] = "MemoFuzzer";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> application;
  std::unique_ptr<TMemoComparison> comparison;
};

}  // namespace

// Qt's font database keeps what fontconfig gave it until the process ends, after the fuzzer's
// leak check.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TBoxes boxes;
  const TEditScript script =
      TEditScript::FromBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  // A failure is reported as the readable form, so that form must give the same script back.
  const std::optional<TEditScript> readBack = TEditScript::FromReadable(script.Readable());
  if (!readBack || *readBack != script) {
    Fail("the readable form reads back otherwise", script.Readable());
  }
  const QString difference = boxes.comparison->Difference(script);
  if (!difference.isEmpty()) Fail("the TMemo differs from a plain box", difference);
  return 0;
}
