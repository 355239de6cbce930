#include "ui/OpenURL.h"

#include <QString>
#include <QWidget>

#include "ui/LinkSettings.h"

#ifdef Q_OS_WIN
// shellapi.h builds on the types of windows.h.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace valedix {

void OpenURL(QWidget* owner, std::string_view address) {
  const std::string_view url = UpToFirstZero(address);
  const QString text = QString::fromUtf8(url.data(), qsizetype(url.size()));
#ifdef Q_OS_WIN
  // The shell's "open" verb starts the default browser maximised; the owner window is where any
  // message the shell shows belongs. Its result is not looked at: a page that cannot be opened
  // is not reported.
  const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
  ShellExecuteW(ownerWindow, L"open", reinterpret_cast<const wchar_t*>(text.utf16()), nullptr,
                nullptr, SW_SHOWMAXIMIZED);
#else
  // The desktop picks the browser window itself, and where it stands.
  (void)owner;
  QDesktopServices::openUrl(QUrl(text));
#endif
}

}  // namespace valedix
