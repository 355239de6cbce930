#include "ui/BrowserPreview.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <string>

#ifdef Q_OS_WIN
#include <filesystem>
#include <system_error>

#include "ui/SaveTextFile.h"
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#endif

#include "core/Error.h"

namespace valedix {
namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The messages below end without a full stop: the error box adds it.
[[noreturn]] void Fail(const QString& message) { throw Error(message.toStdString()); }

[[noreturn]] void CannotCreateFolder(const QString& path, const QString& reason) {
  //: %1 is the folder's path, %2 the system's reason, in the user's language and without its
  //: full stop. No full stop at the end: the error box adds it.
  Fail(QCoreApplication::translate("BrowserPreview", "Cannot create folder \"%1\". %2")
           .arg(Native(path), reason));
}

QString CacheFolder() {
#ifdef Q_OS_WIN
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
#else
  // A relative XDG_CACHE_HOME is to be ignored, by the XDG rules.
  const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
  const QString cache =
      !xdg.isEmpty() && QDir::isAbsolutePath(xdg)
          ? xdg
          : (QDir::homePath().isEmpty() ? QString() : QDir::homePath() + "/.cache");
#endif
  if (cache.isEmpty()) {
    //: No full stop at the end: the error box adds it.
    Fail(QCoreApplication::translate("BrowserPreview",
                                     "There is no cache folder to write the preview to"));
  }
  return QDir::cleanPath(cache);
}

#ifndef Q_OS_WIN

[[noreturn]] void CannotCreateFolder(const QString& path, int error) {
  CannotCreateFolder(path, QString::fromLocal8Bit(std::strerror(error)));
}

class TFd {
 public:
  explicit TFd(int fd = -1) : m_fd(fd) {}
  TFd(TFd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
  TFd& operator=(TFd&& other) noexcept {
    std::swap(m_fd, other.m_fd);
    return *this;
  }
  ~TFd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int Get() const { return m_fd; }

 private:
  int m_fd;
};

// The folder `name` in `parent`, made with `mode` when missing, opened without following a link.
TFd OpenFolder(const TFd& parent, const char* name, mode_t mode, const QString& path) {
  if (::mkdirat(parent.Get(), name, mode) != 0 && errno != EEXIST) {
    CannotCreateFolder(path, errno);
  }
  TFd folder(::openat(parent.Get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder.Get() < 0) {
    const int error = errno;
    struct stat status;
    if (::fstatat(parent.Get(), name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
      //: %1 is the folder's path. No full stop at the end: the error box adds it.
      Fail(QCoreApplication::translate("BrowserPreview",
                                       "Cannot create folder \"%1\". It is a link, and the "
                                       "preview is not written through links")
               .arg(Native(path)));
    }
    CannotCreateFolder(path, error == ELOOP ? ENOTDIR : error);
  }
  return folder;
}

// The folder of previews, the user's own and no one else's: made 0700 where it is missing, and
// refused when another user owns it or may write to it.
TFd OpenPreviewFolder() {
  const QString cache = CacheFolder();
  const QString valedix = cache + "/valedix";
  const QString previews = valedix + "/preview";
  QDir().mkpath(cache);
  const TFd base(::open(QFile::encodeName(cache).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (base.Get() < 0) CannotCreateFolder(cache, errno);
  const TFd program = OpenFolder(base, "valedix", 0700, valedix);
  TFd folder = OpenFolder(program, "preview", 0700, previews);
  struct stat status;
  if (::fstat(folder.Get(), &status) != 0) CannotCreateFolder(previews, errno);
  if (status.st_uid != ::geteuid()) {
    //: %1 is the folder's path. No full stop at the end: the error box adds it.
    Fail(QCoreApplication::translate("BrowserPreview",
                                     "Cannot create folder \"%1\". It belongs to another user")
             .arg(Native(previews)));
  }
  if ((status.st_mode & 077) != 0 && ::fchmod(folder.Get(), 0700) != 0) {
    CannotCreateFolder(previews, errno);
  }
  return folder;
}

bool IsPreviewName(const std::string& name) {
  return name.starts_with("preview-") && name.ends_with(".htm");
}

#endif

}  // namespace

QString PreviewFolder() {
#ifdef Q_OS_WIN
  return CacheFolder() + "/valedix";
#else
  return CacheFolder() + "/valedix/preview";
#endif
}

QString OpenPreview(std::string_view pageBytes) {
  const QString folderPath = PreviewFolder();
#ifdef Q_OS_WIN
  // The cache folder under the user's profile is the user's alone already.
  const QString path = folderPath + "/preview.htm";
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folderPath.toStdU16String()), error);
  if (error) CannotCreateFolder(folderPath, QString::fromStdString(error.message()));
  SaveTextFile(path, pageBytes);
#else
  const TFd folder = OpenPreviewFolder();
  // A new name each time: nothing of the same name is ever opened, let alone overwritten.
  std::random_device random;
  std::string name;
  TFd file;
  for (int attempt = 0; file.Get() < 0; ++attempt) {
    name = "preview-" + std::to_string(random() % 100000000u) + ".htm";
    file = TFd(::openat(folder.Get(), name.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.Get() < 0 && (errno != EEXIST || attempt == 20)) {
      //: %1 is the file's path, %2 the system's reason, in the user's language and without its
      //: full stop. No full stop at the end: the error box adds it.
      Fail(QCoreApplication::translate("BrowserPreview", "Cannot create file \"%1\". %2")
               .arg(Native(folderPath + "/" + QString::fromStdString(name)),
                    QString::fromLocal8Bit(std::strerror(errno))));
    }
  }
  const QString path = folderPath + "/" + QString::fromStdString(name);
  for (size_t written = 0; written < pageBytes.size();) {
    const ssize_t n = ::write(file.Get(), pageBytes.data() + written, pageBytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::unlinkat(folder.Get(), name.c_str(), 0);
      //: %1 is the file's path, %2 the system's reason, in the user's language and without its
      //: full stop. No full stop at the end: the error box adds it.
      Fail(QCoreApplication::translate("BrowserPreview", "Cannot write file \"%1\". %2")
               .arg(Native(path), QString::fromLocal8Bit(std::strerror(error))));
    }
    written += size_t(n);
  }
  // The previews before are the browser's no longer: it has read them when it showed them.
  if (DIR* entries = ::fdopendir(::dup(folder.Get()))) {
    while (const dirent* entry = ::readdir(entries)) {
      const std::string other = entry->d_name;
      if (other != name && IsPreviewName(other)) ::unlinkat(folder.Get(), other.c_str(), 0);
    }
    ::closedir(entries);
  }
#endif
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
    //: %1 is the path of the page written for the browser. No full stop at the end: the error box
    //: adds it.
    Fail(QCoreApplication::translate("BrowserPreview",
                                     "The desktop has no program to open \"%1\" with")
             .arg(Native(path)));
  }
  return path;
}

}  // namespace valedix
