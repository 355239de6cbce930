#pragma once

#include <span>
#include <string_view>

namespace valedix {

// One file that the build turned into bytes inside the program (cmake/EmbedFiles.cmake).
struct EmbeddedFile {
  std::string_view name;
  std::span<const unsigned char> bytes;
};

}  // namespace valedix
