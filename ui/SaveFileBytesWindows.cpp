#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ui/SaveFileBytes.h"

namespace valedix {
namespace {

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(size_t(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

std::string SystemReason(DWORD code) {
  wchar_t* buffer = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = buffer ? Utf8(buffer) : "Error " + std::to_string(code);
  LocalFree(buffer);
  return text;
}

using TStep = TSaveFailed::TStep;
using TNotAFile = TSaveFailed::TNotAFile;

[[noreturn]] void FailCreate(const std::wstring& path, TNotAFile notAFile) {
  throw TSaveFailed(TStep::Create, path, notAFile);
}
[[noreturn]] void FailCreate(const std::wstring& path, DWORD code) {
  throw TSaveFailed(TStep::Create, path, SystemReason(code));
}
[[noreturn]] void FailWrite(const std::wstring& path, DWORD code) {
  throw TSaveFailed(TStep::Write, path, SystemReason(code));
}

bool DiskFull(DWORD code) { return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL; }

// Closes on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& other) noexcept : m_handle(other.m_handle) {
    other.m_handle = INVALID_HANDLE_VALUE;
  }
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      Close();
      m_handle = other.m_handle;
      other.m_handle = INVALID_HANDLE_VALUE;
    }
    return *this;
  }
  ~Handle() { Close(); }
  HANDLE Get() const { return m_handle; }
  bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
  void Close() {
    if (Valid()) CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE m_handle;
};

// The `\\?\` form of a full path, which the system takes beyond MAX_PATH: a hidden name beside a
// file whose path is near that limit would otherwise not fit.
std::wstring Extended(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
  // A device's name ("NUL", "COM1") comes back as \\.\NUL and must stay one.
  if (full.rfind(LR"(\\?\)", 0) == 0 || full.rfind(LR"(\\.\)", 0) == 0) return full;
  if (full.rfind(LR"(\\)", 0) == 0) return LR"(\\?\UNC\)" + full.substr(2);
  return LR"(\\?\)" + full;
}

// A path as the user reads it, without the `\\?\` that only the system needs.
std::wstring Shown(const std::wstring& path) {
  if (path.rfind(LR"(\\?\UNC\)", 0) == 0) return LR"(\\)" + path.substr(8);
  if (path.rfind(LR"(\\?\)", 0) == 0) return path.substr(4);
  return path;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }
std::wstring NameOf(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

// The file a save writes to, once the links on the way are followed, and what it is.
struct Target {
  std::wstring path;  // extended form of the final name
  bool exists = false;
  DWORD links = 1;
  DWORD attributes = 0;
};

// Opening only to look, without reading or writing, shared with everyone: asks a device or a pipe
// for nothing and stands in no one's way.
Target Inspect(const std::wstring& chosen, const std::wstring& extended) {
  Target target;
  target.path = extended;
  Handle look(CreateFileW(extended.c_str(), 0,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!look.Valid()) {
    const DWORD code = GetLastError();
    // A name that is there but cannot be opened is a link whose file is missing, or a loop of
    // links: refused with the system's reason rather than replaced by a file.
    if (code != ERROR_FILE_NOT_FOUND ||
        GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES) {
      FailCreate(chosen, code);
    }
    return target;
  }
  switch (GetFileType(look.Get())) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_PIPE: FailCreate(chosen, TNotAFile::NamedPipe);
    default: FailCreate(chosen, TNotAFile::Device);
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(look.Get(), &information)) FailCreate(chosen, GetLastError());
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    FailCreate(chosen, TNotAFile::Folder);
  }
  target.exists = true;
  target.links = information.nNumberOfLinks;
  target.attributes = information.dwFileAttributes;
  // Through a symbolic link, the file itself is replaced, in its own folder.
  const DWORD size = GetFinalPathNameByHandleW(look.Get(), nullptr, 0, FILE_NAME_NORMALIZED);
  if (size > 0) {
    std::wstring final(size, L'\0');
    final.resize(GetFinalPathNameByHandleW(look.Get(), final.data(), size, FILE_NAME_NORMALIZED));
    if (!final.empty()) target.path = final;
  }
  return target;
}

size_t NameMax(const std::wstring& folder) {
  DWORD limit = 0;
  std::wstring root(MAX_PATH + 1, L'\0');
  if (GetVolumePathNameW(folder.c_str(), root.data(), DWORD(root.size())) &&
      GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, &limit, nullptr, nullptr, 0) &&
      limit > 0) {
    return limit;
  }
  return 255;
}

std::wstring Unique() {
  static constexpr wchar_t kAlphabet[] =
      L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}() ^ GetCurrentProcessId() ^
                             unsigned(GetTickCount64())};
  std::wstring unique(6, L' ');
  for (wchar_t& c : unique) c = kAlphabet[random() % (std::size(kAlphabet) - 1)];
  return unique;
}

// A hidden file of this save beside the target. Creating only a name that does not exist yet means
// it cannot collide with anything; open without sharing, it cannot be removed while this save
// holds it, which is how a later save tells a stale one from one still being written.
struct Temporary {
  Handle handle;
  std::wstring path;
};
std::optional<Temporary> CreateTemporary(const std::wstring& target, DWORD attributes,
                                         DWORD& code) {
  const std::wstring folder = FolderOf(target);
  const size_t nameMax = NameMax(folder + L"\\");
  for (int attempt = 0; attempt < 100; ++attempt) {
    Temporary made;
    made.path = folder + L"\\" + TemporaryName(NameOf(target), Unique(), nameMax);
    made.handle = Handle(CreateFileW(made.path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                     nullptr, CREATE_NEW, attributes, nullptr));
    if (made.handle.Valid()) return made;
    code = GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

void RemoveStaleTemporaries(const std::wstring& target) {
  const std::wstring folder = FolderOf(target);
  const std::wstring prefix = TemporaryName(NameOf(target), L"", NameMax(folder + L"\\"));
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileExW((folder + L"\\" + prefix + L"*").c_str(), FindExInfoBasic,
                                         &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view name = found.cFileName;
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) continue;
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    // Fails for one still open in another save.
    DeleteFileW((folder + L"\\" + std::wstring(name)).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Returns 0 or the error that stopped the write.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return GetLastError();
  while (!bytes.empty()) {
    const DWORD chunk = DWORD(bytes.size() < (1u << 30) ? bytes.size() : (1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    bytes.remove_prefix(written);
  }
  return 0;
}

DWORD ReadAll(HANDLE file, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr)) return GetLastError();
    if (read == 0) return 0;
    bytes.append(buffer, read);
  }
}

// Writes the whole of `bytes` as the file's contents, keeping the file itself.
DWORD Overwrite(HANDLE file, std::string_view bytes) {
  // Over the old bytes first, cut after: an unchanged length needs no free space at all.
  if (const DWORD code = WriteAll(file, bytes)) return code;
  if (!SetEndOfFile(file) || !FlushFileBuffers(file)) return GetLastError();
  return 0;
}

// Renames the open file: it stays locked against other saves until it has its final name.
bool RenameOpen(HANDLE file, const std::wstring& to, bool replace) {
  std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = replace;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = DWORD(to.size() * sizeof(wchar_t));
  to.copy(rename->FileName, to.size());
  return SetFileInformationByHandle(file, FileRenameInfo, rename, DWORD(buffer.size()));
}

enum class Swap { Done, WriteInPlace };

Swap SwapIn(const std::wstring& chosen, const Target& target, std::string_view bytes) {
  DWORD code = 0;
  // A new file keeps the attributes it is made with; a replaced one takes the old file's from
  // ReplaceFileW.
  std::optional<Temporary> temporary = CreateTemporary(
      target.path, target.exists ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL, code);
  if (!temporary) {
    if (target.exists) return Swap::WriteInPlace;  // a folder the saver may not write, for one
    FailCreate(chosen, code);
  }
  const auto discard = [&] {
    FILE_DISPOSITION_INFO remove{TRUE};
    SetFileInformationByHandle(temporary->handle.Get(), FileDispositionInfo, &remove,
                               sizeof remove);
    temporary->handle.Close();
  };
  code = WriteAll(temporary->handle.Get(), bytes);
  if (!code && !FlushFileBuffers(temporary->handle.Get())) code = GetLastError();
  if (code) {
    discard();
    // Room for the new page may be there when the old one's space is reused.
    if (target.exists && DiskFull(code)) return Swap::WriteInPlace;
    FailWrite(chosen, code);
  }

  if (!target.exists) {
    if (!RenameOpen(temporary->handle.Get(), target.path, false)) {
      code = GetLastError();
      discard();
      FailCreate(chosen, code);
    }
    return Swap::Done;
  }

  // ReplaceFileW keeps what makes the file the same to its users: creation time, attributes,
  // security, short name, object id and other streams. The attributes are given here too, since
  // not every implementation of it carries them over (Wine's does not). The old file is kept
  // under a hidden name until the new one has its place, so that no failure of the swap can lose
  // both.
  FILE_BASIC_INFO basic{};
  basic.FileAttributes =
      target.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE);
  if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  SetFileInformationByHandle(temporary->handle.Get(), FileBasicInfo, &basic, sizeof basic);
  temporary->handle.Close();
  DWORD unused = 0;
  std::optional<Temporary> keep = CreateTemporary(target.path, FILE_ATTRIBUTE_HIDDEN, unused);
  std::wstring kept;
  if (keep) {
    kept = keep->path;
    keep->handle.Close();
    DeleteFileW(kept.c_str());  // ReplaceFileW wants the name free
  }
  if (ReplaceFileW(target.path.c_str(), temporary->path.c_str(), keep ? kept.c_str() : nullptr,
                   REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                   nullptr)) {
    if (keep) DeleteFileW(kept.c_str());
    return Swap::Done;
  }
  code = GetLastError();
  if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && keep) {
    // The old file stands under the kept name: back to its own.
    MoveFileExW(kept.c_str(), target.path.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  DeleteFileW(temporary->path.c_str());
  if (keep) DeleteFileW(kept.c_str());
  return Swap::WriteInPlace;
}

void WriteInPlace(const std::wstring& chosen, const Target& target, HANDLE file,
                  std::string_view bytes) {
  std::string old;
  if (const DWORD code = ReadAll(file, old)) FailWrite(chosen, code);

  // A copy of the old contents beside the file, for as long as the file holds neither the old nor
  // the new contents whole; a folder the saver may not write or a full disk leaves only the copy
  // in memory.
  DWORD code = 0;
  std::optional<Temporary> backup = CreateTemporary(target.path, FILE_ATTRIBUTE_HIDDEN, code);
  if (backup && (WriteAll(backup->handle.Get(), old) || !FlushFileBuffers(backup->handle.Get()))) {
    backup->handle.Close();
    DeleteFileW(backup->path.c_str());
    backup.reset();
  }

  code = Overwrite(file, bytes);
  if (code && Overwrite(file, old) != 0 && backup) {
    TSaveFailed failed(TStep::Write, chosen, SystemReason(code));
    failed.keptIn = Shown(backup->path);
    throw failed;
  }
  if (backup) {
    backup->handle.Close();
    DeleteFileW(backup->path.c_str());
  }
  if (code) FailWrite(chosen, code);
}

}  // namespace

void SaveFileBytes(const NativePath& chosen, std::string_view bytes) {
  const std::wstring extended = Extended(chosen);
  const Target target = Inspect(chosen, extended);
  if (!target.exists) {
    SwapIn(chosen, target, bytes);
  } else {
    // Opened for reading and writing and shared with no one, as a plain save opens it: a
    // read-only file or one in use by another program is refused before anything is written.
    Handle file(CreateFileW(extended.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) FailCreate(chosen, GetLastError());
    bool swapped = false;
    if (target.links == 1) {
      // The swap needs the file closed; a file with other names is written where it is.
      file.Close();
      swapped = SwapIn(chosen, target, bytes) == Swap::Done;
      if (!swapped) {
        file = Handle(CreateFileW(extended.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) FailCreate(chosen, GetLastError());
      }
    }
    if (!swapped) WriteInPlace(chosen, target, file.Get(), bytes);
  }
  RemoveStaleTemporaries(target.path);
}

}  // namespace valedix
