#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace valedix {

// The one place where text crosses between Qt and the core. The core works on single-byte text in
// the system's code page (Windows: the ANSI code page; elsewhere Windows-1252, which is what
// browsers read under the page's ISO-8859-1 label) with CR LF line ends.

// Qt text to code-page bytes. Every line break (LF, CR LF, lone CR, and the paragraph and line
// separators of Qt's text documents) becomes CR LF. A character the code page cannot hold becomes
// an HTML character reference such as "&#128293;", so nothing typed is lost from the page.
std::string ToCodePage(const QString& text);

// Code-page bytes to Qt text, unchanged otherwise: CR LF stays CR LF.
QString FromCodePage(std::string_view bytes);

// Code-page bytes to the text an editor holds: every CR LF, lone CR and lone LF becomes one '\n'.
QString FromCodePageForEditor(std::string_view bytes);

}  // namespace valedix
