/*
 * Holds the error a failed save throws and builds the names of its hidden files. Both
 * TemporaryName overloads run one template, so byte and wide names are cut by the same rules.
 */
#include "ui/SaveFileBytes.h"

#include <utility>

namespace valedix {
namespace {

std::string EndingASentence(std::string_view reason) {
  while (!reason.empty()) {
    // Unsigned, because where char is signed the bytes of UTF-8 letters would be negative and be
    // trimmed as blanks.
    const auto last = static_cast<unsigned char>(reason.back());
    if (last > ' ' && last != '.') break;
    reason.remove_suffix(1);
  }
  return std::string(reason);
}

// One save's hidden name: "." + the file's name, cut to fit, + ".valedix-" + six characters.
template <typename Char>
std::basic_string<Char> Temporary(std::basic_string_view<Char> name,
                                  std::basic_string_view<Char> unique, size_t nameMax) {
  static constexpr Char kMark[] = {'.', 'v', 'a', 'l', 'e', 'd', 'i', 'x', '-', 0};
  const size_t markLength = std::char_traits<Char>::length(kMark);
  // With nameMax 255 the name keeps up to 239 units: 255 less the dot, the mark's 9 and the 6
  // characters. At 16 or below it keeps none, and the test stops the unsigned subtraction from
  // wrapping.
  const size_t room = nameMax > 1 + markLength + 6 ? nameMax - 1 - markLength - 6 : 0;
  size_t cut = name.size() < room ? name.size() : room;
  // True if cutting before `at` would split a character; a cut at 239 inside a two-byte letter
  // moves back to 238.
  const auto continues = [&](size_t at) {
    const auto unit = static_cast<unsigned>(name[at]);
    // UTF-8 continuation bytes, or the low half of a UTF-16 surrogate pair.
    return sizeof(Char) == 1 ? (unit & 0xC0) == 0x80 : (unit & 0xFC00) == 0xDC00;
  };
  while (cut > 0 && cut < name.size() && continues(cut)) --cut;
  std::basic_string<Char> result(1, Char('.'));
  result.append(name.substr(0, cut)).append(kMark).append(unique.substr(0, 6));
  return result;
}

}  // namespace

TSaveFailed::TSaveFailed(TStep step, NativePath path, std::string_view reason)
    : step(step), path(std::move(path)), reason(EndingASentence(reason)) {}

TSaveFailed::TSaveFailed(TStep step, NativePath path, TNotAFile notAFile)
    : step(step), path(std::move(path)), notAFile(notAFile) {}

const char* TSaveFailed::what() const noexcept {
  return notAFile == TNotAFile::None ? reason.c_str() : "not a regular file";
}

std::string TemporaryName(std::string_view name, std::string_view unique, size_t nameMax) {
  return Temporary(name, unique, nameMax);
}

std::wstring TemporaryName(std::wstring_view name, std::wstring_view unique, size_t nameMax) {
  return Temporary(name, unique, nameMax);
}

}  // namespace valedix
