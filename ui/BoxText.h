#pragma once

#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace valedix {

// The text of a box as the core sees it: code-page bytes with CR LF between lines, exactly as the
// box holds it, wrapping adding nothing and nothing trimmed.
std::string ReadBox(const QPlainTextEdit& box);
std::string ReadBox(const QLineEdit& box);

// Replaces the box's whole text; each CR LF, lone CR or lone LF starts a new line. The box counts
// as unmodified afterwards, so that an edit by the user can be told from what was set.
void WriteBox(QPlainTextEdit& box, std::string_view text);

}  // namespace valedix
