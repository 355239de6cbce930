// The Windows save, built with mingw-w64 and run under Wine: what is on disk after a save and why
// it failed when it did, for the kinds of file Windows has. A plain program, so that it needs
// neither Qt nor a test framework built for Windows; it prints each failed check and exits with 1.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/SaveFileBytes.h"

using namespace valedix;

namespace {

int g_failures = 0;
std::string g_skip;          // why the current row cannot run here
// Closed in cleanUp only after the row's onDisk has run, so a held file stays locked through both
// the save and the checks.
std::vector<HANDLE> g_held;  // files a row keeps open, as another program would

// Works on UTF-16 units, so a character outside the basic plane gives two question marks.
std::string Narrow(const std::wstring& text) {
  std::string bytes;
  for (wchar_t c : text) bytes += c < 0x80 ? char(c) : '?';
  return bytes;
}

// A failed check is counted and the row goes on, so one row can add several failures and its
// clean-up still runs.
void Check(bool ok, const std::string& row, const std::string& what) {
  if (ok) return;
  ++g_failures;
  std::printf("FAIL %s: %s\n", row.c_str(), what.c_str());
}

// Sharing both reading and writing lets the open succeed beside another handle that allows it. The
// marker returned on failure equals neither kOld nor kNew, so an unreadable file fails a
// comparison with either.
std::string Read(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<unreadable>";
  // Room for 1,048,576 bytes, far more than the rows write; the resize below cuts the string to
  // what was read.
  std::string bytes(1 << 20, '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

// The handle shares with no one, so it must be closed before the row or the save opens the file
// again.
void Write(const std::wstring& path, const std::string& bytes) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// Hidden files are listed too, which is how a leftover of a save is noticed. The order is the file
// system's own, and a missing folder gives an empty list.
std::vector<std::wstring> Entries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    // Without this test RemoveAll would descend into the folder itself and its parent.
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Works from the inside out, because RemoveDirectoryW removes only an empty folder. A folder that
// does not exist is no problem: the list is empty and the last call merely fails.
void RemoveAll(const std::wstring& folder) {
  for (const std::wstring& name : Entries(folder)) {
    const std::wstring path = folder + L"\\" + name;
    // DeleteFileW refuses a read-only file. Setting the normal attribute does not turn a folder
    // into a file, so the test on the next line still tells them apart.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveAll(path);
    } else {
      DeleteFileW(path.c_str());
    }
  }
  RemoveDirectoryW(folder.c_str());
}

// Saves and returns why the save failed, or nothing for a save.
std::optional<TSaveFailed> Save(const std::wstring& path, const std::string& bytes) {
  try {
    SaveFileBytes(path, bytes);
  } catch (const TSaveFailed& failed) {
    return failed;
  }
  return std::nullopt;
}

using TNotAFile = TSaveFailed::TNotAFile;

// What a save says: nothing, or that the file could not be made and why.
struct Told {
  bool failed = false;
  TNotAFile notAFile = TNotAFile::None;  // None: for a reason the system gives
};
constexpr Told kSaved{};
constexpr Told kRefused{true};
constexpr Told NotAFile(TNotAFile what) { return {true, what}; }

// What went wrong with what a save told.
std::string Fault(const Told& expected, const std::optional<TSaveFailed>& told,
                  const std::wstring& path) {
  if (!expected.failed) return told ? "failed: " + std::string(told->what()) : "";
  if (!told) return "saved";
  if (told->step != TSaveFailed::TStep::Create) return "not refused before writing";
  if (told->path != path) return "names another path: " + Narrow(told->path);
  if (told->notAFile != expected.notAFile) {
    return "says it is a file of kind " + std::to_string(int(told->notAFile)) + ", not " +
           std::to_string(int(expected.notAFile));
  }
  if ((expected.notAFile == TNotAFile::None) == told->reason.empty()) {
    return "the system's reason is \"" + told->reason + "\"";
  }
  if (!told->keptIn.empty()) return "tells of a copy kept";
  return "";
}

struct Row {
  const char* name;
  // Makes the target in `folder` and returns the path chosen.
  std::function<std::wstring(const std::wstring& folder)> arrange;
  Told told;
  std::function<void(const std::string& row, const std::wstring& folder, const std::wstring& path)>
      onDisk;
};

const std::string kOld = "old page";
// The CR LF is there to catch newline translation: a file opened in text mode would get CR CR LF.
const std::string kNew = "<html>new page</html>\r\n";

// Lists what was found in the failure message, so a leftover file can be recognised by its name.
void OnlyEntry(const std::string& row, const std::wstring& folder, const std::wstring& name) {
  const auto entries = Entries(folder);
  std::string seen;
  for (const auto& entry : entries) seen += " \"" + Narrow(entry) + "\"";
  Check(entries == std::vector<std::wstring>{name}, row, "the folder holds" + seen);
}

const std::vector<Row> kRows = {
    {"new file", [](const std::wstring& f) { return f + L"\\page.htm"; }, kSaved,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kNew, row, "new contents");
       Check(!(GetFileAttributesW(p.c_str()) & FILE_ATTRIBUTE_HIDDEN), row, "not hidden");
       OnlyEntry(row, f, L"page.htm");
     }},
    {"existing file",
     [](const std::wstring& f) {
       Write(f + L"\\page.htm", kOld);
       return f + L"\\page.htm";
     },
     kSaved,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kNew, row, "new contents");
       Check(!(GetFileAttributesW(p.c_str()) & FILE_ATTRIBUTE_HIDDEN), row, "not hidden");
       OnlyEntry(row, f, L"page.htm");
     }},
    {"existing hidden file",
     [](const std::wstring& f) {
       Write(f + L"\\page.htm", kOld);
       SetFileAttributesW((f + L"\\page.htm").c_str(), FILE_ATTRIBUTE_HIDDEN);
       return f + L"\\page.htm";
     },
     kSaved,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kNew, row, "new contents");
       Check(GetFileAttributesW(p.c_str()) & FILE_ATTRIBUTE_HIDDEN, row, "still hidden");
       OnlyEntry(row, f, L"page.htm");
     }},
    {"read-only file",
     [](const std::wstring& f) {
       Write(f + L"\\page.htm", kOld);
       SetFileAttributesW((f + L"\\page.htm").c_str(), FILE_ATTRIBUTE_READONLY);
       const HANDLE probe = CreateFileW((f + L"\\page.htm").c_str(), GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
       if (probe != INVALID_HANDLE_VALUE) {
         CloseHandle(probe);
         g_skip = "this system lets the user write a read-only file (Wine run by root does)";
       }
       return f + L"\\page.htm";
     },
     kRefused,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kOld, row, "old contents");
       OnlyEntry(row, f, L"page.htm");
       SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_NORMAL);
     }},
    {"file in use",
     [](const std::wstring& f) {
       Write(f + L"\\page.htm", kOld);
       // Held open, shared with no one, until the row's checks.
       g_held.push_back(CreateFileW((f + L"\\page.htm").c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
       return f + L"\\page.htm";
     },
     kRefused,
     [](const std::string& row, const std::wstring& f, const std::wstring&) {
       OnlyEntry(row, f, L"page.htm");
     }},
    {"hard link",
     [](const std::wstring& f) {
       Write(f + L"\\page.htm", kOld);
       CreateHardLinkW((f + L"\\other.htm").c_str(), (f + L"\\page.htm").c_str(), nullptr);
       return f + L"\\page.htm";
     },
     kSaved,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kNew, row, "new contents");
       Check(Read(f + L"\\other.htm") == kNew, row, "the other name shows the new contents");
       Check(Entries(f).size() == 2, row, "two names, nothing else");
     }},
    {"device", [](const std::wstring& f) { return f + L"\\NUL"; }, NotAFile(TNotAFile::Device),
     [](const std::string& row, const std::wstring& f, const std::wstring&) {
       Check(Entries(f).empty(), row, "nothing made");
     }},
    {"folder in the way",
     [](const std::wstring& f) {
       CreateDirectoryW((f + L"\\page.htm").c_str(), nullptr);
       return f + L"\\page.htm";
     },
     NotAFile(TNotAFile::Folder),
     [](const std::string& row, const std::wstring&, const std::wstring& p) {
       Check(GetFileAttributesW(p.c_str()) & FILE_ATTRIBUTE_DIRECTORY, row, "still a folder");
       RemoveDirectoryW(p.c_str());
     }},
    {"missing folder", [](const std::wstring& f) { return f + L"\\missing\\page.htm"; }, kRefused,
     [](const std::string& row, const std::wstring& f, const std::wstring&) {
       Check(Entries(f).empty(), row, "nothing made");
     }},
    {"existing file with the longest name",
     [](const std::wstring& f) {
       const std::wstring path = f + L"\\" + std::wstring(251, L'n') + L".htm";
       Write(path, kOld);
       return path;
     },
     kSaved,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kNew, row, "new contents");
       OnlyEntry(row, f, std::wstring(251, L'n') + L".htm");
     }},
    {"stale and running saves' hidden files",
     [](const std::wstring& f) {
       Write(f + L"\\page.htm", kOld);
       Write(f + L"\\.page.htm.valedix-stale1", "left by a killed save");
       Write(f + L"\\.page.htm.valedix-going1", "being written");
       g_held.push_back(CreateFileW((f + L"\\.page.htm.valedix-going1").c_str(), GENERIC_READ, 0,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
       return f + L"\\page.htm";
     },
     kSaved,
     [](const std::string& row, const std::wstring& f, const std::wstring& p) {
       Check(Read(p) == kNew, row, "new contents");
       Check(Entries(f) == std::vector<std::wstring>{L".page.htm.valedix-going1", L"page.htm"} ||
                 Entries(f) == std::vector<std::wstring>{L"page.htm", L".page.htm.valedix-going1"},
             row, "the stale one removed, the running one kept");
     }},
};

}  // namespace

int main() {
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  int number = 0;
  for (const Row& row : kRows) {
    // Wine gives its processes the same few ids run after run: a folder of an earlier run goes.
    const std::wstring folder = std::wstring(temp) + L"SaveFileBytesWineTest-" +
                                std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(++number);
    RemoveAll(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    const auto cleanUp = [&] {
      for (HANDLE held : g_held) CloseHandle(held);
      g_held.clear();
      RemoveAll(folder);
    };
    g_skip.clear();
    const std::wstring path = row.arrange(folder);
    if (!g_skip.empty()) {
      std::printf("skip %s: %s\n", row.name, g_skip.c_str());
      cleanUp();
      continue;
    }
    const std::string fault = Fault(row.told, Save(path, kNew), path);
    Check(fault.empty(), row.name, fault);
    row.onDisk(row.name, folder, path);
    std::printf("%s %s\n", fault.empty() ? "ran " : "FAIL", row.name);
    cleanUp();
  }
  std::printf("%d failed checks\n", g_failures);
  return g_failures == 0 ? 0 : 1;
}
