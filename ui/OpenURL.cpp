#include "ui/OpenURL.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/LinkSettings.h"

namespace valedix {

void OpenURL(QWidget* /*owner: the desktop picks the browser window itself*/,
             std::string_view address) {
  const std::string_view url = UpToFirstZero(address);
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.data(), qsizetype(url.size()))));
}

}  // namespace valedix
