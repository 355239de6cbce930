#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/PageAssembly.h"

namespace valedix {

// The one place where text crosses between Qt and the core. The core works on bytes with CR LF
// line ends, in Windows-1252 (what browsers read under the page's ISO-8859-1 label, named here on
// every system, never the system's own code page) or, for a page that needs any other character,
// in UTF-8.

// Qt text to Windows-1252 bytes. Every line break (LF, CR LF, lone CR) becomes CR LF; the line and
// paragraph separators U+2028 and U+2029 are characters like any other, which a script's string
// may hold. Nothing when a character has no byte there.
std::optional<std::string> ToWindows1252(const QString& text);

// Qt text to UTF-8 with the same line breaks; a lone surrogate becomes U+FFFD.
std::string ToUtf8(const QString& text);

// One of the two above; in Windows-1252, nothing when a character does not fit.
std::optional<std::string> ToBytes(const QString& text, TTextEncoding encoding);

// Bytes to Qt text, unchanged otherwise: CR LF stays CR LF.
QString FromCodePage(std::string_view bytes);
QString FromBytes(std::string_view bytes, TTextEncoding encoding);

// Bytes to the text an editor holds: every CR LF, lone CR and lone LF becomes one '\n'.
QString FromCodePageForEditor(std::string_view bytes);
QString FromBytesForEditor(std::string_view bytes, TTextEncoding encoding);

}  // namespace valedix
