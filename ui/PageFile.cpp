#include "ui/PageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <string>
#include <string_view>

#include "core/Error.h"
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
  if (encoding == "replacement") {
    throw Error("The page names an encoding that browsers refuse to read it in");
  }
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

}  // namespace

QString DecodePage(QByteArrayView bytes) {
  const TPageEncoding sniffed =
      SniffPageEncoding(std::string_view(bytes.data(), size_t(bytes.size())));
  return Decode(bytes.sliced(qsizetype(sniffed.byteOrderMark)), sniffed.encoding);
}

TPageFile ReadPageFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error("Cannot open file " + Quoted(path) + ". " + file.errorString().toStdString());
  }
  // Files under /proc and pipes report no size; what is read is counted too.
  if (file.size() > kMostPageFileBytes) {
    throw Error("The file " + Quoted(path) + " is larger than 256 MiB, too large for a page");
  }
  const QByteArray bytes = file.read(kMostPageFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    throw Error("Cannot read file " + Quoted(path) + ". " + file.errorString().toStdString());
  }
  if (bytes.size() > kMostPageFileBytes) {
    throw Error("The file " + Quoted(path) + " is larger than 256 MiB, too large for a page");
  }
  if (bytes.isEmpty()) throw Error("The file " + Quoted(path) + " is empty");

  QString text;
  try {
    text = DecodePage(bytes);
  } catch (const Error& error) {
    throw Error("Cannot read file " + Quoted(path) + ". " + error.what());
  }
  const QByteArray utf8 = text.toUtf8();
  const std::string_view page(utf8.data(), size_t(utf8.size()));
  TPageFile pageFile;
  if ((pageFile.made = ReadMadePage(page))) return pageFile;
  const std::optional<TPageParts> parts = FindPageParts(page);
  if (!parts) throw Error("The file " + Quoted(path) + " is not an HTML page");

  const std::string title = TitleText(parts->title.Of(page));
  pageFile.title = FromUtf8(title);
  pageFile.head = FromUtf8(PageHead(page, *parts));
  pageFile.body = FromUtf8(parts->body.Of(page));
  return pageFile;
}

}  // namespace valedix
