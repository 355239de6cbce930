#include "ui/PageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <string>
#include <string_view>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include "core/Error.h"
#include "core/HtmlTree.h"
#include "core/PageEncoding.h"
#include "core/PageParts.h"
#include "core/TextEncoding.h"

namespace valedix {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Decode(QByteArrayView bytes, std::string_view encoding) {
  // Windows-1252 by the program's own table, so that the most common page file decodes the same
  // on every system, with or without ICU.
  if (encoding == "windows-1252") {
    return FromUtf8(Windows1252ToUtf8(std::string_view(bytes.data(), size_t(bytes.size()))));
  }
  // The Encoding standard's decoder for labels of encodings that browsers refuse to read (ISO-
  // 2022-KR, HZ and the like, whose bytes can smuggle markup past a check): one U+FFFD for the
  // whole, however long.
  if (encoding == "replacement") return bytes.isEmpty() ? QString() : QString(QChar(0xFFFD));
  // The byte-order mark, if any, is gone already: a second one is text.
  QStringDecoder decoder(
      std::string(encoding).c_str(),
      QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  if (!decoder.isValid()) {
    throw Error("The page is written in the " + std::string(encoding) +
                " encoding, which this system cannot read");
  }
  return decoder.decode(bytes);
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

std::string Quoted(const QString& path) { return "\"" + Native(path).toStdString() + "\""; }

[[noreturn]] void CannotOpen(const QString& path, const std::string& reason) {
  throw Error("Cannot open file " + Quoted(path) + ". " + reason);
}

// Opens the file for reading, refusing anything but a regular file before a read could wait on
// it: a named pipe would block the open itself until a writer came, a device might never end.
void OpenRegularFile(QFile& file, const QString& path) {
#ifdef Q_OS_WIN
  const QFileInfo info(path);
  if (info.exists() && info.isDir()) CannotOpen(path, "It is a folder, not a regular file");
  if (info.exists() && !info.isFile()) CannotOpen(path, "It is not a regular file");
  if (!file.open(QIODevice::ReadOnly)) CannotOpen(path, file.errorString().toStdString());
#else
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) CannotOpen(path, std::strerror(errno));
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = errno;
    const mode_t mode = status.st_mode;
    ::close(fd);
    if (S_ISDIR(mode)) CannotOpen(path, "It is a folder, not a regular file");
    if (S_ISFIFO(mode)) CannotOpen(path, "It is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) CannotOpen(path, "It is a device, not a regular file");
    if (S_ISSOCK(mode)) CannotOpen(path, "It is a socket, not a regular file");
    CannotOpen(path, error != 0 ? std::strerror(error) : "It is not a regular file");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    CannotOpen(path, file.errorString().toStdString());
  }
#endif
}

[[noreturn]] void TooLarge(const QString& path) {
  throw Error("The file " + Quoted(path) + " is larger than 256 MiB, too large for a page");
}

// The whole file, read in pieces so that a cancel is seen between them, into an array of the size
// the file reports: one made larger than the file and squeezed again leaves the allocator a copy's
// worth of memory that it may keep, beside the page for as long as it is read.
QByteArray ReadAll(QFile& file, const QString& path, const std::atomic<bool>* cancel) {
  // Files under /proc report no size; what is read is counted too.
  if (file.size() > kMostPageFileBytes) TooLarge(path);
  QByteArray bytes;
  bytes.reserve(qsizetype(file.size()));
  constexpr qint64 kPiece = qint64(4) << 20;
  while (true) {
    if (cancel != nullptr && cancel->load()) throw TCancelled();
    const qsizetype had = bytes.size();
    qint64 got = 0;
    if (bytes.capacity() > had) {
      const qint64 want = std::min(kPiece, qint64(bytes.capacity() - had));
      bytes.resize(had + qsizetype(want));
      got = file.read(bytes.data() + had, want);
      bytes.resize(had + qsizetype(std::max<qint64>(got, 0)));
    } else {
      // Past the size the file reported: the array grows for what is there, and only then.
      const QByteArray more = file.read(std::min(kPiece, kMostPageFileBytes + 1 - qint64(had)));
      got = more.size();
      bytes.append(more);
    }
    if (got < 0 || file.error() != QFileDevice::NoError) {
      throw Error("Cannot read file " + Quoted(path) + ". " + file.errorString().toStdString());
    }
    if (bytes.size() > kMostPageFileBytes) TooLarge(path);
    if (got == 0) break;
  }
  bytes.squeeze();
  return bytes;
}

// What a page that names the "replacement" encoding gives: one U+FFFD, in the body.
TPageFile Replaced(QByteArrayView bytes) {
  const std::string_view page(bytes.data(), size_t(bytes.size()));
  std::string label = "replacement";
  if (const std::optional<TCharsetLabel> found = PrescanCharset(page)) {
    label = std::string(page.substr(found->at, found->size));
  }
  TPageFile pageFile;
  pageFile.body = QString(QChar(0xFFFD));
  pageFile.note = QString::fromStdString(
      "The page names the encoding \"" + label +
      "\", which browsers refuse to decode: they show one replacement character (U+FFFD) "
      "instead of the page, and so does the body box.");
  return pageFile;
}

}  // namespace

QString DecodePage(QByteArrayView bytes) {
  const TPageEncoding sniffed =
      SniffPageEncoding(std::string_view(bytes.data(), size_t(bytes.size())));
  return Decode(bytes.sliced(qsizetype(sniffed.byteOrderMark)), sniffed.encoding);
}

TPageFile ReadPageFile(const QString& path, const std::atomic<bool>* cancel) {
  // The page as UTF-8, as DecodePage reads it, held once where it can be (the page may be 256
  // MiB): a file in well-formed UTF-8 is its own text, one in Windows-1252 is converted to UTF-8
  // straight from its bytes, and only the others go through Qt's converters, each form of the
  // text let go as soon as the next is made.
  QByteArray bytes;
  std::string converted;
  std::string_view page;
  {
    QFile file(path);
    OpenRegularFile(file, path);
    bytes = ReadAll(file, path, cancel);
    if (bytes.isEmpty()) throw Error("The file " + Quoted(path) + " is empty");
    const std::string_view read(bytes.data(), size_t(bytes.size()));
    const TPageEncoding sniffed = SniffPageEncoding(read);
    if (sniffed.encoding == "replacement") return Replaced(bytes);
    const std::string_view content = read.substr(sniffed.byteOrderMark);
    if (sniffed.encoding == "UTF-8" && IsUtf8(content)) {
      page = content;
    } else if (sniffed.encoding == "windows-1252") {
      converted = Windows1252ToUtf8(content);
      bytes = QByteArray();
      page = converted;
    } else {
      QString text;
      try {
        text = DecodePage(bytes);
      } catch (const Error& error) {
        throw Error("Cannot read file " + Quoted(path) + ". " + error.what());
      }
      bytes = QByteArray();  // before the UTF-8 is made, not after
      bytes = text.toUtf8();
      page = std::string_view(bytes.data(), size_t(bytes.size()));
    }
  }
  TParseLimits limits;
  limits.cancel = cancel;
  TPageFile pageFile;
  if ((pageFile.made = ReadMadePage(page, limits))) return pageFile;
  const std::optional<TPageParts> parts = FindPageParts(page, limits);
  if (!parts) throw Error("The file " + Quoted(path) + " is not an HTML page");

  const std::string title = TitleText(parts->title.Of(page));
  pageFile.title = FromUtf8(title);
  pageFile.head = FromUtf8(PageHead(page, *parts));
  pageFile.body = FromUtf8(parts->body.Of(page));
  pageFile.note = FromUtf8(parts->note);
  return pageFile;
}

}  // namespace valedix
