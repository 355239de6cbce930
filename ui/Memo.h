#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <optional>

namespace valedix {

// A multi-line box that stays quick with minified HTML, where a whole page body is one line.
//
// QPlainTextEdit lays out and shapes a paragraph as a whole, and keeps nothing of it between
// paints: a line of a few megabytes is itemized again on every blink of the caret, and laid out
// again on every keystroke. This box therefore holds a long line as several paragraphs of a few
// thousand characters, each starting exactly where the wrapped line starts a row on screen, so the
// box looks as if it held the one line. The paragraph separators between such pieces carry a mark
// in their own character format, which goes wherever the separator goes (deleted with it, brought
// back with it by undo) and which Qt never copies into what the user types; reading the box's
// text leaves them out, and the editing keys treat the pieces as the one line they are.
//
// The same mark lets the box hold the few characters that a QTextDocument can hold only as a
// paragraph separator (U+2029, U+FDD0, U+FDD1): they show as a line break and read back as
// themselves, so that a page keeps them.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);

  // Replaces the whole text, as setPlainText does; '\n', '\r' and CR LF start a line.
  void SetPlainText(const QString& text);

  // The text as the box shows it: '\n' between lines, nothing where a long line is held in
  // pieces, and every other character as it was set, typed or pasted.
  QString Text() const;
  // The part of Text() between two places of the document.
  QString Text(int from, int to) const;

  // Where the character at `offset` of Text() stands in the document, and back; the place between
  // two pieces counts once, at the start of the later piece.
  int Position(qsizetype offset) const;
  qsizetype Offset(int position) const;

  // Puts `text` at the cursor in place of the selection, as one undo step, as pasting does.
  void InsertText(const QString& text);

  // Undo and redo as the keys and the context menu give them, a step the user sees each time
  // (UndoSeenStep): re-cutting a long line into pieces, an undo step of its own after the edit
  // that grew the line (a run of typing is not an edit block, so it cannot be joined), goes with
  // that edit.
  void Undo();
  void Redo();

  // Lines longer than this are held in pieces of at least kPieceLength characters, each no longer
  // than kLongLine; a piece typed into past that is cut again.
  static constexpr qsizetype kLongLine = 8192;
  static constexpr qsizetype kPieceLength = 4096;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // Where `line`, laid out in this box from its start, may be cut into pieces: offsets of row
  // starts, none of them 0, each piece between kPieceLength and kLongLine long but the last.
  QList<qsizetype> PieceStarts(QStringView line);
  qreal RowWidth();
  // Qt frees a paragraph's shaped glyphs after laying it out and shapes the whole paragraph again
  // at each paint, so a blinking caret reshapes its paragraph twice a second. The caret's
  // paragraph alone keeps them; it is at most a piece long.
  void KeepCaretParagraphShaped();
  // Where a move by a word from `position` ends, as Qt moves over a line held whole; nothing when
  // the line there is not held in pieces.
  std::optional<int> WordPlace(int position, bool forward) const;
  // Carries out a key that moves or deletes by words over a line held in pieces; false for any
  // other key.
  bool WordKey(QKeyEvent* event);
  // Carries out Enter, for a box that may hold marks; false for any other key.
  bool NewLineKey(QKeyEvent* event);
  // After an edit: a piece left empty, or ending in a line separator, would show an empty row, so
  // it joins its neighbour; a paragraph grown past kLongLine is cut into pieces.
  void MendPieces();
  // After a key: a caret left at the end of a piece goes where a wrapped line would have it.
  void PlaceCaretBetweenPieces(const QKeyEvent* event);
  void NoteChange(int from, int removed, int added);

  int m_shapedBlockNumber = -1;
  bool m_mayHoldMarks = false;  // false while it is certain that no separator carries a mark
  // The part of the document that edits changed since the last MendPieces; -1 when none.
  int m_changedFrom = -1;
  int m_changedTo = -1;
  bool m_mending = false;  // while MendPieces edits, which is not an edit to note
  // A run of typed characters goes on. A line it makes long is cut when the run ends, so that the
  // run stays the one step to undo that Qt makes of it; while a key types, `m_typingKey` is set.
  bool m_typing = false;
  bool m_typingKey = false;
  void EndTypingRun();
};

// Undo and redo in a box by a step the user sees: a step that changes no text goes with the edit
// before it. Qt makes Enter two steps, one of which changes nothing, and pasting the selection's
// own text is a step that changes nothing too; the text is read with `text`.
void UndoSeenStep(QPlainTextEdit& box, const std::function<QString()>& text);
void RedoSeenStep(QPlainTextEdit& box, const std::function<QString()>& text);

}  // namespace valedix
