/*
 * Scans the embedded files in order for an exact, case-sensitive name match and copies the first
 * one's bytes into a string, throwing when none matches.
 */
#include "core/Templates.h"

#include <span>

#include "core/EmbeddedFile.h"
#include "core/Error.h"

namespace valedix {

std::span<const EmbeddedFile> EmbeddedTemplates();  // generated from core/templates/

std::string LoadTemplate(std::string_view name) {
  for (const EmbeddedFile& file : EmbeddedTemplates()) {
    if (file.name == name) {
      return std::string(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    }
  }
  throw Error("Resource " + std::string(name) + " not found");
}

}  // namespace valedix
