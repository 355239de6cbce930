#include "ui/BoxText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/TextBoundary.h"

namespace valedix {

std::string ReadBox(const QPlainTextEdit& box) { return ToCodePage(box.document()->toRawText()); }

std::string ReadBox(const QLineEdit& box) { return ToCodePage(box.text()); }

void WriteBox(QPlainTextEdit& box, std::string_view text) {
  box.setPlainText(FromCodePageForEditor(text));
  box.document()->setModified(false);
}

}  // namespace valedix
