// libFuzzer target for the page-file reader: any bytes as a file opened with "Open page file...",
// read from a real file. It must give the boxes' texts or a message that names the file, never
// crash, hang or take memory past the parse's limits.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/Error.h"
#include "ui/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir folder;
  static const QString path = folder.filePath("page.htm");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  try {
    const valedix::TPageFile page = valedix::ReadPageFile(path);
    // The title box holds one line.
    if (page.title.contains(u'\n') || page.title.contains(u'\r')) {
      std::fprintf(stderr, "a title of more than one line\n");
      std::abort();
    }
  } catch (const valedix::Error& error) {
    if (!QString::fromUtf8(error.what()).contains(QDir::toNativeSeparators(path))) {
      std::fprintf(stderr, "a message that does not name the file: %s\n", error.what());
      std::abort();
    }
  }
  return 0;
}
