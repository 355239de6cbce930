#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/TextEncoding.h"

class QLineEdit;
class QPlainTextEdit;

namespace valedix {

// The whole text of a box as it shows it, with '\n' between lines.
QString BoxText(const QPlainTextEdit& box);
QString BoxText(const QLineEdit& box);

// The text of a box as the core sees it: bytes in `encoding` with CR LF between lines, exactly as
// the box holds it, wrapping adding nothing and nothing trimmed. Throws Error when a character
// has no bytes in Windows-1252; ReadTogether chooses the encoding that holds them all.
std::string ReadBox(const QPlainTextEdit& box, TTextEncoding encoding = TTextEncoding::Windows1252);
std::string ReadBox(const QLineEdit& box, TTextEncoding encoding = TTextEncoding::Windows1252);

// Turns texts into bytes, each into its string, all in one encoding: Windows-1252 when every
// character of them fits it, else UTF-8. Returns the encoding.
TTextEncoding ReadTogether(std::initializer_list<std::pair<QString, std::string*>> texts);

// Replaces the box's whole text; each CR LF, lone CR or lone LF starts a new line. The box counts
// as unmodified afterwards, so that an edit by the user can be told from what was set.
void WriteBox(QPlainTextEdit& box, std::string_view text,
              TTextEncoding encoding = TTextEncoding::Windows1252);

// The bytes of a file holding the page as a box holds it, in the encoding that the page's own
// label names. A page labelled UTF-8 starts with the byte-order mark, so that browsers read it
// so whatever a web server says. A page that names Windows-1252 or ISO-8859-1, or nothing, is
// written in Windows-1252 if all of it fits; if not, or if it names another encoding, it is
// written as UTF-8 with the byte-order mark too: every character shows, where the label alone
// would lose some.
std::string PageFileBytes(const QString& page);

}  // namespace valedix
