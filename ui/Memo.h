#pragma once

#include <QPlainTextEdit>

namespace valedix {

// A multi-line box that stays quick with minified HTML, where a whole page body is one line.
//
// QPlainTextEdit lays out and shapes a paragraph as a whole, and keeps nothing of it between
// paints: a line of a few megabytes is itemized again on every blink of the caret, and laid out
// again on every keystroke. This box therefore holds a long line as several paragraphs of a few
// thousand characters, each starting exactly where the wrapped line starts a row on screen, so the
// box looks as if it held the one line. The paragraphs that continue a line are marked in their
// block format; reading the box's text leaves out the breaks between them, and the editing keys
// treat them as the one line they are.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);

  // Replaces the whole text, as setPlainText does; '\n', '\r', CR LF and U+2029 start a line.
  void SetPlainText(const QString& text);

  // The text as held: U+2029 between lines, as QTextDocument::toRawText gives it, and nothing
  // where a long line is held in pieces.
  QString RawText() const;

  // Lines longer than this are held in pieces of at least kPieceLength characters, each no longer
  // than kLongLine unless typed into.
  static constexpr qsizetype kLongLine = 8192;
  static constexpr qsizetype kPieceLength = 4096;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // Where `line`, laid out in this box from its start, may be cut into pieces: offsets of row
  // starts, none of them 0, each piece between kPieceLength and kLongLine long but the last.
  QList<qsizetype> PieceStarts(QStringView line);
  qreal RowWidth();
  // Puts `text` at the cursor in place of the selection, as one undo step.
  void InsertText(const QString& text);
  // Qt frees a paragraph's shaped glyphs after laying it out and shapes the whole paragraph again
  // at each paint, so a blinking caret reshapes its paragraph twice a second. The caret's
  // paragraph alone keeps them; it is at most a piece long.
  void KeepCaretParagraphShaped();
  // A piece left empty by an edit would show as an empty row: it joins its neighbour.
  void JoinEmptyPiece();

  int m_shapedBlockNumber = -1;
  bool m_mayHoldPieces = false;  // false once it is certain that no line is held in pieces
};

}  // namespace valedix
