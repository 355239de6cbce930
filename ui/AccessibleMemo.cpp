/*
 * Answers accessibility queries and edits for a TMemo by translating between two ways of counting:
 * offsets in the text as shown, which callers use, and positions in the QTextDocument, which
 * cursors use. Position turns an offset into a document position and Offset turns it back, so each
 * place crossing this interface must pass through one of them. No text or selection is kept here;
 * everything is read from the box when asked. Deleting and inserting both go through replaceText.
 */
#include "ui/AccessibleMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/Memo.h"

namespace valedix {

TAccessibleMemo::TAccessibleMemo(TMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

// Returning null for another object lets Qt try its other factories.
QAccessibleInterface* TAccessibleMemo::Create(const QString&, QObject* object) {
  auto* memo = qobject_cast<TMemo*>(object);
  return memo ? new TAccessibleMemo(memo) : nullptr;
}

// The cast holds because the constructor accepts nothing but a TMemo.
TMemo& TAccessibleMemo::Memo() const { return *static_cast<TMemo*>(widget()); }

QTextCursor TAccessibleMemo::CursorAt(int offset) const {
  QTextCursor cursor(Memo().document());
  cursor.setPosition(Memo().Position(offset));
  return cursor;
}

// The result is a bare pointer and each interface base has its own address within the object, so
// the cast to the exact base must come before the conversion to void*.
void* TAccessibleMemo::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TAccessibleMemo::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.multiLine = true;
  state.selectableText = true;
  state.readOnly = Memo().isReadOnly();
  state.editable = !Memo().isReadOnly();
  return state;
}

QString TAccessibleMemo::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Memo().Text();
  return QAccessibleWidget::text(kind);
}

void TAccessibleMemo::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const QTextCursor cursor = Memo().textCursor();
  if (selectionIndex != 0 || !cursor.hasSelection()) return;
  *startOffset = int(Memo().Offset(cursor.selectionStart()));
  *endOffset = int(Memo().Offset(cursor.selectionEnd()));
}

int TAccessibleMemo::selectionCount() const {
  const QTextCursor cursor = Memo().textCursor();
  return cursor.hasSelection() && cursor.selectionStart() != cursor.selectionEnd() ? 1 : 0;
}

// The box has a single selection, so adding one replaces it.
void TAccessibleMemo::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TAccessibleMemo::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  QTextCursor cursor = Memo().textCursor();
  cursor.clearSelection();
  Memo().setTextCursor(cursor);
}

void TAccessibleMemo::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  // The anchor goes to startOffset and the caret ends up at endOffset.
  QTextCursor cursor = CursorAt(startOffset);
  cursor.setPosition(Memo().Position(endOffset), QTextCursor::KeepAnchor);
  Memo().setTextCursor(cursor);
}

int TAccessibleMemo::cursorPosition() const {
  return int(Memo().Offset(Memo().textCursor().position()));
}

void TAccessibleMemo::setCursorPosition(int position) { Memo().setTextCursor(CursorAt(position)); }

QString TAccessibleMemo::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset) return {};
  return Memo().Text(Memo().Position(startOffset), Memo().Position(endOffset));
}

int TAccessibleMemo::characterCount() const {
  // QTextDocument counts a final paragraph separator that is not part of the text: an empty
  // document reports 1, which gives 0 here.
  return int(Memo().Offset(Memo().document()->characterCount() - 1));
}

QRect TAccessibleMemo::characterRect(int offset) const {
  const QTextCursor at = CursorAt(offset);
  QRect rect = Memo().cursorRect(at);
  QTextCursor next = at;
  if (next.movePosition(QTextCursor::NextCharacter)) {
    const QRect after = Memo().cursorRect(next);
    // The caret's rectangle is widened up to the next character, but only on the same row and to
    // the right: with lefts 10 and 18 the right edge becomes 17. At the end of a row or of the
    // text it stays as narrow as the caret.
    if (after.top() == rect.top() && after.left() > rect.left()) rect.setRight(after.left() - 1);
  }
  return QRect(Memo().viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TAccessibleMemo::offsetAtPoint(const QPoint& point) const {
  const QPoint inViewport = Memo().viewport()->mapFromGlobal(point);
  if (!Memo().viewport()->rect().contains(inViewport)) return -1;
  return int(Memo().Offset(Memo().cursorForPosition(inViewport).position()));
}

void TAccessibleMemo::scrollToSubstring(int startIndex, int) {
  // Scrolled to the row of the first character, without moving the caret: the box's scroll bar
  // counts rows.
  const QTextCursor at = CursorAt(startIndex);
  if (Memo().viewport()->rect().contains(Memo().cursorRect(at))) return;
  const QTextBlock block = at.block();
  const QTextLine row = block.layout()->lineForTextPosition(at.positionInBlock());
  // Rows of the preceding blocks plus the row within this one: a block starting at row 12, with
  // the place in its third row (number 2), scrolls to 14.
  Memo().verticalScrollBar()->setValue(block.firstLineNumber() +
                                       (row.isValid() ? row.lineNumber() : 0));
}

QString TAccessibleMemo::attributes(int, int* startOffset, int* endOffset) const {
  // Plain text: one run without attributes.
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void TAccessibleMemo::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

void TAccessibleMemo::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void TAccessibleMemo::replaceText(int startOffset, int endOffset, const QString& text) {
  if (Memo().isReadOnly()) return;
  // The edit goes in as pasting would put it; the caret and selection stay where they were.
  const QTextCursor kept = Memo().textCursor();
  // An empty range selects nothing, so the text is simply inserted. The kept cursor belongs to the
  // document, which shifts it along with edits made before it.
  setSelection(0, startOffset, endOffset);
  Memo().InsertText(text);
  Memo().setTextCursor(kept);
}

}  // namespace valedix
