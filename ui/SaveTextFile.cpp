#include "ui/SaveTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <string>

#include "core/Error.h"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace valedix {
namespace {

// The system's description of an error, as it ends a message: without trailing blanks, control
// characters and full stops (the error display adds its own full stop).
std::string Reason(std::string text) {
  while (!text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    if (last > ' ' && last != '.') break;
    text.pop_back();
  }
  return text;
}

[[noreturn]] void FailCreate(const QString& path, const std::string& reason) {
  throw Error("Cannot create file \"" + QDir::toNativeSeparators(path).toStdString() + "\". " +
              Reason(reason));
}

[[noreturn]] void FailWrite() { throw Error("Stream write error"); }

#ifdef _WIN32

std::string LastErrorText() {
  const DWORD code = GetLastError();
  wchar_t* buffer = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  const std::string text =
      buffer ? QString::fromWCharArray(buffer).toStdString() : "Error " + std::to_string(code);
  LocalFree(buffer);
  return text;
}

void SaveTextFileImpl(const QString& path, std::string_view bytes) {
  const std::wstring target = QDir::toNativeSeparators(path).toStdWString();
  // Creating the target the old way first gives the user the familiar reasons (no such folder,
  // access denied, file in use) before anything is written.
  const HANDLE probe = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) FailCreate(path, LastErrorText());
  const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  CloseHandle(probe);

  const std::wstring temporary = target + L".saving";
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const std::string reason = LastErrorText();
    if (!existed) DeleteFileW(target.c_str());
    FailCreate(path, reason);
  }
  DWORD written = 0;
  const bool ok =
      bytes.empty() || (WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                        written == bytes.size());
  const bool flushed = ok && FlushFileBuffers(file);
  CloseHandle(file);
  if (!flushed) {
    DeleteFileW(temporary.c_str());
    if (!existed) DeleteFileW(target.c_str());
    FailWrite();
  }
  if (!MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const std::string reason = LastErrorText();
    DeleteFileW(temporary.c_str());
    if (!existed) DeleteFileW(target.c_str());
    FailCreate(path, reason);
  }
}

#else

void SaveTextFileImpl(const QString& chosenPath, std::string_view bytes) {
  // Saving through a link writes the file it points to, as opening it for writing would.
  const QFileInfo chosen(chosenPath);
  const QString path =
      chosen.isSymLink() && chosen.exists() ? chosen.canonicalFilePath() : chosenPath;
  const QByteArray target = QFile::encodeName(path);
  const QFileInfo info(path);

  // The reasons a direct create-always would fail must still be reported as before: a missing
  // folder, a folder or read-only file in the way.
  struct stat existing {};
  const bool exists = ::stat(target.constData(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) FailCreate(chosenPath, std::strerror(EISDIR));
  if (exists && ::access(target.constData(), W_OK) != 0) {
    FailCreate(chosenPath, std::strerror(errno));
  }

  QByteArray temporary =
      QFile::encodeName(info.absolutePath() + "/." + info.fileName()) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) FailCreate(chosenPath, std::strerror(errno));

  // mkstemp makes the file private; give it the mode the target has or a new file would get.
  mode_t mode = 0;
  if (exists) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0;

  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      ok = false;
    }
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temporary.constData());
    FailWrite();
  }
  if (::rename(temporary.constData(), target.constData()) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    FailCreate(chosenPath, std::strerror(error));
  }
}

#endif

}  // namespace

void SaveTextFile(const QString& path, std::string_view bytes) { SaveTextFileImpl(path, bytes); }

}  // namespace valedix
