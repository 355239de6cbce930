#pragma once

#include <QAccessibleWidget>

namespace valedix {

class TMemo;

// What screen readers get of a multi-line box: its text as the box shows it, a long line held in
// pieces as the one line it is, with every place counted in that text. Qt's own interface for a
// QPlainTextEdit would read a line break between every two pieces.
class TAccessibleMemo : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TAccessibleMemo(TMemo* memo);

  // For QAccessible::installFactory: the interface of a TMemo, nothing for any other object.
  static QAccessibleInterface* Create(const QString& className, QObject* object);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  TMemo& Memo() const;
  // A cursor on the box's document at the place of `offset`.
  QTextCursor CursorAt(int offset) const;
};

}  // namespace valedix
