// Writes the encoding fixtures of page files into the folder given, and page-files.json with what
// the program's "Open page file..." takes from each (ReadPageFile): its title and its body.
// page-file-encoding.test.js opens each file in Chromium and compares what it shows.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <string>

#include "core/Error.h"
#include "ui/PageFile.h"

namespace {

struct TFixture {
  const char* name;
  std::string bytes;
};

std::string Utf16Le(const char* ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char* c = ascii; *c; ++c) bytes += std::string{*c, '\0'};
  return bytes;
}

// 1,100 bytes of script in the head, before a label.
const std::string kHeadScript = "<script>/*" + std::string(1100, '-') + "*/</script>";

const TFixture kFixtures[] = {
    {"windows-1252, no label",
     "<title>Caf\xe9</title><body>\x93"
     "deal\x94 \x80"
     "5</body>"},
    {"UTF-8, no label",
     "<title>\xc3\x9c"
     "ber</title><body>\xe2\x82\xac 5</body>"},
    {"a byte-order mark over a label",
     "\xEF\xBB\xBF<meta charset=latin1><title>\xc3\xa9</title><body>\xc3\xa9</body>"},
    {"UTF-16LE, byte-order mark", Utf16Le("<title>Hi</title><body>Ho</body>")},
    {"Shift_JIS label",
     "<meta charset=shift_jis><title>\x93\xfa\x96\x7b</title><body>\x82\xa0</body>"},
    {"KOI8-R in http-equiv",
     "<meta http-equiv=Content-Type content='text/html; charset=koi8-r'><title>\xf0\xd2\xc9"
     "</title><body>\xd7\xc5\xd4</body>"},
    {"UTF-7 label, not decoded",
     "<meta charset=utf-7><title>T</title><body>+ADw-script+AD4-alert(1)+ADw-/script+AD4-"
     "</body>"},
    {"utf-32 label, unknown", "<meta charset=utf-32><title>T</title><body>caf\xe9</body>"},
    {"ibm037 label, unknown", "<meta charset=ibm037><title>T</title><body>caf\xe9</body>"},
    {"hz-gb-2312 label: replacement", "<meta charset=hz-gb-2312><title>T</title><body>x</body>"},
    {"iso-2022-kr label: replacement", "<meta charset=iso-2022-kr><title>T</title><body>x</body>"},
    {"x-user-defined label", "<meta charset=x-user-defined><title>T</title><body>\x80</body>"},
    {"utf-16 label without a mark",
     "<meta charset=utf-16><title>T</title><body>\xe2\x82\xac</body>"},
    // Chromium honours a label that its head holds past the first 1024 bytes. KOI8-R, whose
    // bytes Chromium's own guess would read as windows-1251: what shows comes of the label.
    {"a label after 1,100 bytes of head script",
     "<html><head>" + kHeadScript +
         "<meta charset=koi8-r><title>\xe2\xe5\xf2</title></head><body>\xe2\xe5\xf2</body>"},
    {"a label after 1,020 spaces",
     std::string(1020, ' ') + "<meta charset=koi8-r><title>T</title><body>\xe2\xe5\xf2</body>"},
    {"a label after 1,100 bytes of head links",
     "<html><head><link rel=icon href=a.ico>" + std::string(1100, ' ') +
         "<meta charset=koi8-r><title>T</title><body>\xe2\xe5\xf2</body>"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: WritePageFileFixtures <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) return 1;
  QJsonArray list;
  int n = 0;
  for (const TFixture& fixture : kFixtures) {
    const QString file = QString("page-file-%1.htm").arg(++n);
    QFile out(folder.filePath(file));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(fixture.bytes.data(), qint64(fixture.bytes.size()));
    out.close();
    try {
      const valedix::TPageFile page = valedix::ReadPageFile(folder.filePath(file));
      list.append(QJsonObject{
          {"name", fixture.name}, {"file", file}, {"title", page.title}, {"body", page.body}});
    } catch (const valedix::Error& error) {
      std::fprintf(stderr, "%s: %s\n", fixture.name, error.what());
      return 1;
    }
  }
  QFile json(folder.filePath("page-files.json"));
  if (!json.open(QIODevice::WriteOnly)) return 1;
  json.write(QJsonDocument(list).toJson());
  return 0;
}
