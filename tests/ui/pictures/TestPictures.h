#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace valedix::test {

// A picture as the program carries it, under its resource path.
inline QString BuiltInPicture(const QString& name) { return ":/pictures/" + name; }

// The committed file of a picture, under ui/pictures/ in the source tree.
inline QString CommittedPicture(const QString& name) {
  return QStringLiteral(VALEDIX_PICTURES_DIR) + "/" + name;
}

// The committed banners in the languages other than English: "Banner_de.jpg", ...
inline QStringList CommittedBanners() {
  return QDir(QStringLiteral(VALEDIX_PICTURES_DIR))
      .entryList({QStringLiteral("Banner_*.jpg")}, QDir::Files, QDir::Name);
}

// The whole content of a file or resource; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace valedix::test
