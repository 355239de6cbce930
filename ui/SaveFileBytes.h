#pragma once

#include <string>
#include <string_view>

namespace valedix {

// A file name as the system's own calls take it: UTF-16 on Windows, bytes elsewhere.
#ifdef _WIN32
using NativePath = std::wstring;
#else
using NativePath = std::string;
#endif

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
// Throws Error "Cannot create file "<path>". <reason>" when nothing could be written, and
// "Cannot write file "<path>". <reason>" when writing failed part-way; either way the file is left
// as it was.
void SaveFileBytes(const NativePath& path, std::string_view bytes);

// The user's messages, with the system's reason as it ends a sentence: without trailing blanks,
// control characters and full stops (the error display adds its own full stop).
std::string CreateFailure(std::string_view path, std::string_view reason);
std::string WriteFailure(std::string_view path, std::string_view reason);

// The hidden name beside a file that a save writes to before the file itself is touched: it
// starts with a dot, names the file it belongs to and ends in ".valedix-" and six characters, and
// stays within `nameMax`, the folder's limit for one name, however long the file's own name is.
// `name` is the file's own name, without its folder; a cut never splits a UTF-8 or UTF-16
// sequence. The six characters come from `unique`.
std::string TemporaryName(std::string_view name, std::string_view unique, size_t nameMax);
std::wstring TemporaryName(std::wstring_view name, std::wstring_view unique, size_t nameMax);

}  // namespace valedix
