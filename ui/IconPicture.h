#pragma once

#include <QByteArrayView>
#include <QImage>

namespace valedix {

// The picture of a Windows icon file that holds one uncompressed 32-bit image, as the program's
// own icon does: a bitmap header, rows of blue, green, red and alpha from the bottom up, then
// the one-bit mask that the alpha makes redundant. Read by hand because it is that simple: the
// window gets its icon without Qt's image reader, which would load its format plug-ins and the
// PNG library to find a reader for a 4 KB picture. In QImage::Format_ARGB32; a null image when
// the bytes are not such a file.
QImage IconImage(QByteArrayView ico);

}  // namespace valedix
