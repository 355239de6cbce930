#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "ui/SaveFileBytes.h"

namespace valedix {
namespace {

// The most links followed on the way to the file, as the kernel allows (SYMLOOP_MAX on Linux).
constexpr int kMostLinks = 40;

using TStep = TSaveFailed::TStep;
using TNotAFile = TSaveFailed::TNotAFile;

[[noreturn]] void FailCreate(const std::string& path, TNotAFile notAFile) {
  throw TSaveFailed(TStep::Create, path, notAFile);
}
[[noreturn]] void FailCreate(const std::string& path, int error) {
  throw TSaveFailed(TStep::Create, path, std::strerror(error));
}
[[noreturn]] void FailWrite(const std::string& path, int error) {
  throw TSaveFailed(TStep::Write, path, std::strerror(error));
}

// Closes on every way out.
class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      Close();
      m_fd = other.m_fd;
      other.m_fd = -1;
    }
    return *this;
  }
  ~Fd() { Close(); }
  int Get() const { return m_fd; }
  bool Valid() const { return m_fd >= 0; }
  // Returns 0 or the error of close(), which on some file systems is where a write fails.
  int Close() {
    if (m_fd < 0) return 0;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int m_fd;
};

// The file a save writes to once every symbolic link on the way is followed.
struct Target {
  std::string path;    // the final name
  std::string folder;  // and its parts
  std::string name;
  bool exists = false;
  struct stat status {};
};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows links itself rather than letting realpath() do it, because a link whose file does not
// exist yet is followed too: the save then creates that file, as opening the link would.
Target Resolve(const std::string& chosen) {
  Target target;
  target.path = chosen;
  for (int links = 0;; ++links) {
    if (::lstat(target.path.c_str(), &target.status) != 0) {
      if (errno != ENOENT) FailCreate(chosen, errno);
      break;
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.exists = true;
      break;
    }
    if (links == kMostLinks) FailCreate(chosen, ELOOP);
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0) FailCreate(chosen, errno);
    link.resize(size_t(length));
    target.path = link.front() == '/' ? link : FolderOf(target.path) + "/" + link;
  }
  target.folder = FolderOf(target.path);
  target.name = target.path.substr(target.path.rfind('/') + 1);
  return target;
}

TNotAFile NotAFile(mode_t mode) {
  if (S_ISFIFO(mode)) return TNotAFile::NamedPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return TNotAFile::Device;
  if (S_ISSOCK(mode)) return TNotAFile::Socket;
  return TNotAFile::Other;
}

size_t NameMax(const std::string& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? size_t(limit) : NAME_MAX;
}

std::string Unique() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::string unique(6, ' ');
  for (char& c : unique) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
  return unique;
}

// A hidden file of this save beside the target, created as a plain create would (the umask and
// the folder's default permissions apply to `mode`) and locked for as long as this process has it
// open, which is how a later save tells a stale one from one still being written.
struct Temporary {
  Fd fd;
  std::string path;
};
std::optional<Temporary> CreateTemporary(const Target& target, mode_t mode, int& error) {
  const size_t nameMax = NameMax(target.folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    Temporary made;
    made.path = target.folder + "/" + TemporaryName(target.name, Unique(), nameMax);
    made.fd =
        Fd(::open(made.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!made.fd.Valid()) {
      if (errno == EEXIST) continue;
      error = errno;
      return std::nullopt;
    }
    ::flock(made.fd.Get(), LOCK_EX);
    return made;
  }
  error = EEXIST;
  return std::nullopt;
}

// Hidden files of earlier saves of this target whose process is gone: their lock is free.
void RemoveStaleTemporaries(const Target& target) {
  DIR* folder = ::opendir(target.folder.c_str());
  if (!folder) return;
  const std::string prefix = TemporaryName(target.name, "", NameMax(target.folder));
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) continue;
    Fd fd(::openat(::dirfd(folder), entry->d_name,
                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!fd.Valid() || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

// Returns 0 or the error that stopped the write.
int WriteAll(int fd, std::string_view bytes, off_t offset) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += size_t(n);
  }
  return 0;
}

int ReadAll(int fd, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    bytes.append(buffer, size_t(n));
  }
}

// Writes the whole of `bytes` as the file's contents, keeping its inode.
int Overwrite(int fd, std::string_view bytes) {
  // Over the old bytes first, cut after: an unchanged length needs no free space at all.
  if (const int error = WriteAll(fd, bytes, 0)) return error;
  if (::ftruncate(fd, off_t(bytes.size())) != 0) return errno;
  return ::fsync(fd) == 0 ? 0 : errno;
}

void SyncFolder(const std::string& folder) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

// Whether a new file swapped in for the target would be the same file to its users: one name,
// the saver's own, on the folder's mount (a file mounted over cannot be renamed onto).
bool SwapKeepsIdentity(const Target& target) {
  struct stat folder {};
  return target.status.st_nlink == 1 && target.status.st_uid == ::geteuid() &&
         ::stat(target.folder.c_str(), &folder) == 0 && folder.st_dev == target.status.st_dev;
}

// Gives the new file the target's group and permissions (set-group-ID bit included), and says
// whether it has them now: the system may refuse a group or drop the bit.
bool TakeOver(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_gid != old.st_gid && ::fchown(fd, uid_t(-1), old.st_gid) != 0) return false;
  if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0) return false;
  return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

enum class Swap { Done, WriteInPlace };

// Writes a new file beside the target and renames it over the target. For an existing target,
// every obstacle that writing in place would not meet leads there instead.
Swap SwapIn(const std::string& chosen, const Target& target, std::string_view bytes) {
  int error = 0;
  std::optional<Temporary> temporary = CreateTemporary(target, target.exists ? 0600 : 0666, error);
  if (!temporary) {
    if (target.exists) return Swap::WriteInPlace;  // for instance a folder the saver may not write
    FailCreate(chosen, error);
  }
  const auto discard = [&] {
    ::unlink(temporary->path.c_str());
    temporary->fd.Close();
  };
  if (target.exists && !TakeOver(temporary->fd.Get(), target.status)) {
    discard();
    return Swap::WriteInPlace;
  }
  error = WriteAll(temporary->fd.Get(), bytes, 0);
  if (!error && ::fsync(temporary->fd.Get()) != 0) error = errno;
  if (error) {
    discard();
    // Room for the new page may be there when the old one's space is reused.
    if (target.exists && (error == ENOSPC || error == EDQUOT)) return Swap::WriteInPlace;
    FailWrite(chosen, error);
  }
  if (::rename(temporary->path.c_str(), target.path.c_str()) != 0) {
    error = errno;
    discard();
    if (target.exists) return Swap::WriteInPlace;  // a file mounted over, for instance
    FailCreate(chosen, error);
  }
  // The lock goes with the last descriptor; the name is the target's now.
  if ((error = temporary->fd.Close()) != 0) FailWrite(chosen, error);
  SyncFolder(target.folder);
  return Swap::Done;
}

void WriteInPlace(const std::string& chosen, const Target& target, int fd, std::string_view bytes) {
  std::string old;
  if (const int error = ReadAll(fd, old)) FailWrite(chosen, error);

  // A copy of the old contents beside the file, for as long as the file holds neither the old nor
  // the new contents whole; a folder the saver may not write or a full disk leaves only the copy
  // in memory.
  int error = 0;
  std::optional<Temporary> backup = CreateTemporary(target, 0600, error);
  if (backup && (WriteAll(backup->fd.Get(), old, 0) != 0 || ::fsync(backup->fd.Get()) != 0)) {
    ::unlink(backup->path.c_str());
    backup.reset();
  }

  error = Overwrite(fd, bytes);
  if (error && Overwrite(fd, old) != 0 && backup) {
    // Neither is whole in the file now; the copy stays and the user learns where it is.
    TSaveFailed failed(TStep::Write, chosen, std::strerror(error));
    failed.keptIn = backup->path;
    throw failed;
  }
  if (backup) ::unlink(backup->path.c_str());
  if (error) FailWrite(chosen, error);
}

}  // namespace

void SaveFileBytes(const NativePath& chosen, std::string_view bytes) {
  const Target target = Resolve(chosen);
  Fd fd;
  if (target.exists) {
    if (S_ISDIR(target.status.st_mode)) FailCreate(chosen, EISDIR);
    // Opening a device or a pipe can already do something (rewind a tape, block on a reader).
    if (!S_ISREG(target.status.st_mode)) FailCreate(chosen, NotAFile(target.status.st_mode));
    // Opened by the name the user chose, so the system's own checks on following links apply,
    // and for reading and writing, as a plain save would open it.
    fd = Fd(::open(chosen.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) FailCreate(chosen, errno);
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0) FailCreate(chosen, errno);
    if (!S_ISREG(opened.st_mode)) FailCreate(chosen, NotAFile(opened.st_mode));
    const bool same =
        opened.st_dev == target.status.st_dev && opened.st_ino == target.status.st_ino;
    if (!same || !SwapKeepsIdentity(target) || SwapIn(chosen, target, bytes) != Swap::Done) {
      WriteInPlace(chosen, target, fd.Get(), bytes);
      if (const int error = fd.Close()) FailWrite(chosen, error);
    }
  } else {
    SwapIn(chosen, target, bytes);
  }
  RemoveStaleTemporaries(target);
}

}  // namespace valedix
