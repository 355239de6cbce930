#pragma once

#include <QByteArray>
#include <QString>

namespace valedix {

// The bytes of a picture built into the program, under its resource path, such as
// ":/pictures/Banner.jpg". Pictures are built in as they are, and are read where they lie in
// the program, without a copy. Throws Error if there is no such picture.
QByteArray BuiltInPictureBytes(const QString& path);

}  // namespace valedix
