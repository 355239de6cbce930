#include "ui/PageFile.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
#include "ui/PageWarningText.h"

namespace valedix {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The page's bytes as text in `encoding`, or nothing when this system's Qt has no decoder for it.
std::optional<QString> Decode(QByteArrayView bytes, std::string_view encoding) {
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
  if (!decoder.isValid()) return std::nullopt;
  return decoder.decode(bytes);
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void Fail(const QString& message) { throw Error(message.toStdString()); }

// The messages below end without a full stop: the error box adds it.

[[noreturn]] void CannotOpen(const QString& path, const QString& reason) {
  //: %1 is the file's path, %2 the system's reason, in the user's language and without its full
  //: stop. No full stop at the end: the error box adds it.
  Fail(QCoreApplication::translate("PageFile", "Cannot open file \"%1\". %2")
           .arg(Native(path), reason));
}

[[noreturn]] void IsAFolder(const QString& path) {
  //: %1 is the path of what the user chose to open. No full stop at the end: the error box adds it.
  Fail(QCoreApplication::translate("PageFile",
                                   "Cannot open file \"%1\". It is a folder, not a regular file")
           .arg(Native(path)));
}

[[noreturn]] void NotARegularFile(const QString& path) {
  //: %1 is the path of what the user chose to open. No full stop at the end: the error box adds it.
  Fail(QCoreApplication::translate("PageFile", "Cannot open file \"%1\". It is not a regular file")
           .arg(Native(path)));
}

// Opens the file for reading, refusing anything but a regular file before a read could wait on
// it: a named pipe would block the open itself until a writer came, a device might never end.
void OpenRegularFile(QFile& file, const QString& path) {
#ifdef Q_OS_WIN
  const QFileInfo info(path);
  if (info.exists() && info.isDir()) IsAFolder(path);
  if (info.exists() && !info.isFile()) NotARegularFile(path);
  if (!file.open(QIODevice::ReadOnly)) CannotOpen(path, file.errorString());
#else
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) CannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = errno;
    const mode_t mode = status.st_mode;
    ::close(fd);
    const QString shown = Native(path);
    if (S_ISDIR(mode)) IsAFolder(path);
    if (S_ISFIFO(mode)) {
      //: %1 is the path of what the user chose to open. No full stop at the end: the error box
      //: adds it.
      Fail(QCoreApplication::translate("PageFile",
                                       "Cannot open file \"%1\". It is a named pipe, not a "
                                       "regular file")
               .arg(shown));
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
      //: %1 is the path of what the user chose to open. No full stop at the end: the error box
      //: adds it.
      Fail(QCoreApplication::translate("PageFile",
                                       "Cannot open file \"%1\". It is a device, not a regular "
                                       "file")
               .arg(shown));
    }
    if (S_ISSOCK(mode)) {
      //: %1 is the path of what the user chose to open. No full stop at the end: the error box
      //: adds it.
      Fail(QCoreApplication::translate("PageFile",
                                       "Cannot open file \"%1\". It is a socket, not a regular "
                                       "file")
               .arg(shown));
    }
    if (error == 0) NotARegularFile(path);
    CannotOpen(path, QString::fromLocal8Bit(std::strerror(error)));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    CannotOpen(path, file.errorString());
  }
#endif
}

[[noreturn]] void TooLarge(const QString& path) {
  //: %1 is the file's path. No full stop at the end: the error box adds it.
  Fail(QCoreApplication::translate("PageFile",
                                   "The file \"%1\" is larger than 256 MiB, too large for a page")
           .arg(Native(path)));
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
      //: %1 is the file's path, %2 the system's reason, in the user's language and without its
      //: full stop. No full stop at the end: the error box adds it.
      Fail(QCoreApplication::translate("PageFile", "Cannot read file \"%1\". %2")
               .arg(Native(path), file.errorString()));
    }
    if (bytes.size() > kMostPageFileBytes) TooLarge(path);
    if (got == 0) break;
  }
  bytes.squeeze();
  return bytes;
}

// What a page that names the "replacement" encoding gives: one U+FFFD, in the body.
// What the user should know of a page whose parts the boxes cannot hold as a browser shows them.
QString PartsNote(const TPageParts& parts) {
  const QString amount = LimitAmountText(parts.limit);
  switch (parts.note) {
    case TPageParts::TNote::None: return {};
    case TPageParts::TNote::TitleNeverClosed:
      return QCoreApplication::translate(
          "PageFile",
          "The page's <title> is never closed, so browsers read all the rest of the page as its "
          "title: the title box has it, and the body box is left empty.");
    case TPageParts::TNote::Frameset:
      return QCoreApplication::translate(
          "PageFile",
          "The page is a frameset: browsers show the pages its frames name instead of a body, so "
          "the body box has what follows its head.");
    case TPageParts::TNote::TooComplex: break;
  }
  switch (parts.limit.limit) {
    case TLimitReached::TLimit::Depth:
      //: %1 is the deepest nesting read, as 512.
      return QCoreApplication::translate(
                 "PageFile",
                 "The page is too complex to read as a browser does (elements nested more than "
                 "%1 deep), so its title and body were found by their tags alone.")
          .arg(amount);
    case TLimitReached::TLimit::Memory:
      //: %1 is the memory the reading may take, in MiB, as 20.
      return QCoreApplication::translate(
                 "PageFile",
                 "The page is too complex to read as a browser does (more than %1 MiB of memory "
                 "to read), so its title and body were found by their tags alone.")
          .arg(amount);
    case TLimitReached::TLimit::Time:
      //: %1 is the time the reading may take, in seconds, as 0.4.
      return QCoreApplication::translate(
                 "PageFile",
                 "The page is too complex to read as a browser does (more than %1 seconds to "
                 "read), so its title and body were found by their tags alone.")
          .arg(amount);
  }
  return {};
}

TPageFile Replaced(QByteArrayView bytes) {
  const std::string_view page(bytes.data(), size_t(bytes.size()));
  std::string label = "replacement";
  if (const std::optional<TCharsetLabel> found = PrescanCharset(page)) {
    label = std::string(page.substr(found->at, found->size));
  }
  TPageFile pageFile;
  pageFile.body = QString(QChar(0xFFFD));
  //: %1 is the encoding's name as the page gives it, as hz-gb-2312.
  pageFile.note = QCoreApplication::translate(
                      "PageFile",
                      "The page names the encoding \"%1\", which browsers refuse to decode: they "
                      "show one replacement character (U+FFFD) instead of the page, and so does "
                      "the body box.")
                      .arg(FromUtf8(label));
  return pageFile;
}

}  // namespace

TPageFile ReadPageFile(const QString& path, const std::atomic<bool>* cancel) {
  // The page as UTF-8, decoded as a browser decodes a file it opens from disk (SniffPageEncoding),
  // held once where it can be (the page may be 256 MiB): a file in well-formed UTF-8 is its own
  // text, one in Windows-1252 is converted to UTF-8 straight from its bytes, and only the others go
  // through Qt's converters, each form of the text let go as soon as the next is made.
  QByteArray bytes;
  std::string converted;
  std::string_view page;
  {
    QFile file(path);
    OpenRegularFile(file, path);
    bytes = ReadAll(file, path, cancel);
    if (bytes.isEmpty()) {
      //: %1 is the file's path. No full stop at the end: the error box adds it.
      Fail(QCoreApplication::translate("PageFile", "The file \"%1\" is empty").arg(Native(path)));
    }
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
      std::optional<QString> text =
          Decode(QByteArrayView(content.data(), qsizetype(content.size())), sniffed.encoding);
      if (!text) {
        //: %1 is the file's path, %2 the encoding's name, as shift_jis. No full stop at the end:
        //: the error box adds it.
        Fail(QCoreApplication::translate("PageFile",
                                         "Cannot read file \"%1\". The page is written in the %2 "
                                         "encoding, which this system cannot read")
                 .arg(Native(path), FromUtf8(sniffed.encoding)));
      }
      bytes = QByteArray();  // before the UTF-8 is made, not after
      bytes = text->toUtf8();
      page = std::string_view(bytes.data(), size_t(bytes.size()));
    }
  }
  TParseLimits limits;
  limits.cancel = cancel;
  TPageFile pageFile;
  if ((pageFile.made = ReadMadePage(page, limits))) return pageFile;
  const std::optional<TPageParts> parts = FindPageParts(page, limits);
  if (!parts) {
    //: %1 is the file's path. No full stop at the end: the error box adds it.
    Fail(QCoreApplication::translate("PageFile", "The file \"%1\" is not an HTML page")
             .arg(Native(path)));
  }

  const std::string title = TitleText(parts->title.Of(page));
  pageFile.title = FromUtf8(title);
  pageFile.head = FromUtf8(PageHead(page, *parts));
  pageFile.body = FromUtf8(parts->body.Of(page));
  pageFile.note = PartsNote(*parts);
  return pageFile;
}

}  // namespace valedix
