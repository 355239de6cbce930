/*
 * Carries text between Qt's boxes, which hold it as QString, and the byte strings of the core.
 * Reading takes the box's text first and encodes it second; a character without bytes ends ReadBox
 * with an Error, while ReadTogether and PageFileBytes turn to UTF-8 instead. Writing decodes the
 * bytes before the box gets them.
 */
#include "ui/BoxText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "core/Error.h"
#include "ui/Memo.h"
#include "ui/TextBoundary.h"

namespace valedix {
namespace {

std::string InEncoding(const QString& text, TTextEncoding encoding) {
  std::optional<std::string> bytes = ToBytes(text, encoding);
  if (!bytes)
    throw Error(QCoreApplication::translate(
                    "BoxText", "The text holds characters that Windows-1252 has no bytes for")
                    .toStdString());
  return std::move(*bytes);
}

}  // namespace

QString BoxText(const QPlainTextEdit& box) {
  // A memo may hold one long line in several pieces, so its raw document would show breaks that
  // are not in the text.
  if (const auto* memo = qobject_cast<const TMemo*>(&box)) return memo->Text();
  // Unlike toPlainText, toRawText keeps no-break spaces as they are.
  return box.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString BoxText(const QLineEdit& box) { return box.text(); }

std::string ReadBox(const QPlainTextEdit& box, TTextEncoding encoding) {
  return InEncoding(BoxText(box), encoding);
}

std::string ReadBox(const QLineEdit& box, TTextEncoding encoding) {
  return InEncoding(BoxText(box), encoding);
}

TTextEncoding ReadTogether(std::initializer_list<std::pair<QString, std::string*>> texts) {
  bool fits = true;
  for (const auto& [text, bytes] : texts) {
    std::optional<std::string> codePage = ToWindows1252(text);
    if (!codePage) {
      fits = false;
      break;
    }
    *bytes = std::move(*codePage);
  }
  if (fits) return TTextEncoding::Windows1252;
  // Starts again from the first text: with "a" and then "ж", the first string already holds
  // Windows-1252 bytes when the second fails.
  for (const auto& [text, bytes] : texts) *bytes = ToUtf8(text);
  return TTextEncoding::Utf8;
}

void WriteBox(QPlainTextEdit& box, std::string_view text, TTextEncoding encoding) {
  // QPlainTextEdit's setPlainText is not virtual, so a memo has to be found by type.
  if (auto* memo = qobject_cast<TMemo*>(&box)) {
    memo->SetPlainText(FromBytesForEditor(text, encoding));
  } else {
    box.setPlainText(FromBytesForEditor(text, encoding));
  }
  box.document()->setModified(false);
}

std::string PageFileBytes(const QString& page) {
  // The label stands in the first kilobyte, where browsers look for it; a character there takes
  // at most three bytes.
  const std::optional<std::string> label = DeclaredCharset(ToUtf8(page.left(1024)));
  if (!label || EncodingOfLabel(*label) == TTextEncoding::Windows1252) {
    if (std::optional<std::string> bytes = ToWindows1252(page)) return std::move(*bytes);
  }
  return std::string(kUtf8ByteOrderMark) + ToUtf8(page);
}

}  // namespace valedix
