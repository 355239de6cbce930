#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace valedix {

// A file name as the system's own calls take it: UTF-16 on Windows, bytes elsewhere.
#ifdef _WIN32
using NativePath = std::wstring;
#else
using NativePath = std::string;
#endif

// A save that failed: what it could not do, to which file, and why. The window tells the user
// (SaveTextFile, ui/SaveTextFile.h).
class TSaveFailed : public std::exception {
 public:
  enum class TStep {
    Create,  // nothing could be written: the file cannot be made, opened or is not a regular file
    Write,   // writing failed part-way
  };
  // What stands at the path instead of a regular file, which the system gives no reason for.
  enum class TNotAFile { None, Folder, NamedPipe, Device, Socket, Other };

  // The system's reason is trimmed to end a sentence: without trailing blanks, control
  // characters and full stops.
  TSaveFailed(TStep step, NativePath path, std::string_view reason);
  TSaveFailed(TStep step, NativePath path, TNotAFile notAFile);

  TStep step;
  NativePath path;  // as the caller gave it
  TNotAFile notAFile = TNotAFile::None;
  // The system's, as it words it (strerror, FormatMessage); empty with notAFile.
  std::string reason;
  // Where the file's former contents are kept, hidden, when the file was left holding neither
  // them nor the new ones whole; empty otherwise.
  NativePath keptIn;

  // The system's reason, for a developer's eyes: what the user reads is SaveTextFile's.
  const char* what() const noexcept override;
};

// Writes `bytes` to the file at `path` so that afterwards it is the same file as before, holding
// only the new bytes: same owner, group, permissions, links and kind.
//
// When swapping in a new file keeps all of that (a regular file with one link, owned by the saver,
// in a folder the saver may write, on the same mount), the bytes go to a hidden file beside it
// that then takes its place, so the old contents stay whole until the new ones are. Otherwise the
// file is written where it is: its old contents are first copied beside it where the folder and
// the disk allow, and are written back if the new ones cannot be completed. A symbolic link is
// followed; anything that is not a regular file is refused. Hidden files left by a save that was
// killed are removed by the next successful save of the same file.
//
// Throws TSaveFailed, the file left as it was but for the case that keptIn tells of.
void SaveFileBytes(const NativePath& path, std::string_view bytes);

// The hidden name beside a file that a save writes to before the file itself is touched: it
// starts with a dot, names the file it belongs to and ends in ".valedix-" and six characters, and
// stays within `nameMax`, the folder's limit for one name, however long the file's own name is.
// `name` is the file's own name, without its folder; a cut never splits a UTF-8 or UTF-16
// sequence. The six characters come from `unique`.
std::string TemporaryName(std::string_view name, std::string_view unique, size_t nameMax);
std::wstring TemporaryName(std::wstring_view name, std::wstring_view unique, size_t nameMax);

}  // namespace valedix
