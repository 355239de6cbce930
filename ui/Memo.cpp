#include "ui/Memo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace valedix {
namespace {

// Marks a paragraph that goes on with the line of the paragraph before it.
constexpr int kContinuesLine = QTextFormat::UserProperty + 0x716;

// Characters a row must leave after its start in the laid-out window, so that the row before it
// was broken as it is in the whole line (a break looks ahead over the spaces that follow it).
constexpr qsizetype kLookahead = 256;

// The part of a line laid out to find the next cut: enough for the rows up to the first that
// starts kPieceLength in, and the look-ahead after it. Laying out less of the line costs less.
constexpr qsizetype kWindow = TMemo::kPieceLength + 4 * kLookahead;

bool IsPiece(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().boolProperty(kContinuesLine);
}

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

// The lines of `text`, split where QTextCursor::insertText starts a paragraph: at '\n', '\r',
// CR LF and U+2029. There is always at least one.
template <typename Visit>
void ForEachLine(const QString& text, Visit visit) {
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsLineBreak(text[i])) continue;
    visit(QStringView(text).mid(from, i - from));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    from = i + 1;
  }
  visit(QStringView(text).mid(from));
}

// Qt's raster engine shares a fill of more than about a hundred rows among a pool of threads,
// which it starts at the first such fill; the gradient down the groove of Fusion's scroll bar is
// one, and starting the pool held up the window's first paint. This style draws a scroll bar as
// its base style does, a band of rows at a time, each into a picture too short for a shared fill
// and then copied into place: the same pixels, drawn on the window's thread alone. (Clipping the
// painter to each band would not do: Fusion sets clips of its own, and would draw some of its
// translucent lines once per band.)
class TBandedScrollBarStyle : public QProxyStyle {
 public:
  explicit TBandedScrollBarStyle(QStyle* base, QObject* parent) : QProxyStyle(base) {
    setParent(parent);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const qreal ratio = painter->device()->devicePixelRatio();
    // At a fractional scale a band's place falls between device pixels; drawn as it is.
    if (control != CC_ScrollBar || ratio != std::floor(ratio)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const int bandRows = std::max(1, 64 / int(ratio));  // 64 rows of device pixels
    const QRect area = option->rect;
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
      const QRect band(area.left(), top, area.width(), std::min(bandRows, area.bottom() + 1 - top));
      QImage picture((QSizeF(band.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
      picture.setDevicePixelRatio(ratio);
      picture.fill(Qt::transparent);
      {
        QPainter bandPainter(&picture);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setFont(painter->font());
        bandPainter.translate(-band.topLeft());
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
      }
      painter->drawImage(band.topLeft(), picture);
    }
  }
};

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // Only Fusion, the style on Linux, fills its grooves with a gradient.
  if (QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {
    verticalScrollBar()->setStyle(new TBandedScrollBarStyle(QStyleFactory::create("fusion"), this));
  }
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TMemo::KeepCaretParagraphShaped);
}

void TMemo::KeepCaretParagraphShaped() {
  const QTextBlock block = textCursor().block();
  const int number = block.blockNumber();
  if (number != m_shapedBlockNumber) {
    const QTextBlock shaped = document()->findBlockByNumber(m_shapedBlockNumber);
    if (shaped.isValid()) shaped.layout()->setCacheEnabled(false);
    m_shapedBlockNumber = number;
  }
  block.layout()->setCacheEnabled(true);
}

qreal TMemo::RowWidth() {
  if (lineWrapMode() != WidgetWidth) return 0;
  // A box not shown yet has not placed its viewport; it does so when it gets its size.
  if (testAttribute(Qt::WA_PendingResizeEvent)) {
    QResizeEvent resize(size(), QSize());
    QCoreApplication::sendEvent(this, &resize);
    setAttribute(Qt::WA_PendingResizeEvent, false);
  }
  return viewport()->width() - 2 * document()->documentMargin();
}

QList<qsizetype> TMemo::PieceStarts(QStringView line) {
  QList<qsizetype> starts;
  if (line.size() <= kLongLine) return starts;
  const qreal width = RowWidth();
  if (width <= 0) return starts;
  const QFont font = document()->defaultFont();
  const QTextOption option = document()->defaultTextOption();
  qsizetype from = 0;
  while (line.size() - from > kLongLine) {
    // Rows are broken greedily, each from its own start: a row that starts in this window starts
    // there in the whole line too, and a piece that begins with it wraps as the line does.
    QTextLayout layout(line.mid(from, kWindow).toString(), font);
    layout.setTextOption(option);
    qsizetype cut = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
      if (row.textStart() >= kPieceLength) {
        if (row.textStart() <= kWindow - kLookahead) cut = row.textStart();
        break;
      }
      row.setLineWidth(width);
    }
    layout.endLayout();
    if (cut == 0) {
      // Rows as long as the window: cut anyway, though not inside a character.
      cut = kWindow;
      if (line[from + cut - 1].isHighSurrogate()) --cut;
    }
    from += cut;
    starts.push_back(from);
  }
  return starts;
}

void TMemo::SetPlainText(const QString& text) {
  bool hasLongLine = false;
  ForEachLine(text,
              [&](QStringView line) { hasLongLine = hasLongLine || line.size() > kLongLine; });
  if (!hasLongLine || RowWidth() <= 0) {
    setPlainText(text);
    m_mayHoldPieces = false;
    KeepCaretParagraphShaped();
    return;
  }

  QString held;
  held.reserve(text.size() + text.size() / kPieceLength + 1);
  QList<int> pieces;  // block numbers of the paragraphs that go on with a line
  int blockNumber = 0;
  ForEachLine(text, [&](QStringView line) {
    qsizetype from = 0;
    for (qsizetype start : PieceStarts(line)) {
      held += line.mid(from, start - from);
      held += QChar::ParagraphSeparator;
      pieces.push_back(++blockNumber);
      from = start;
    }
    held += line.mid(from);
    held += QChar::ParagraphSeparator;
    ++blockNumber;
  });
  held.chop(1);  // the separator after the last line
  setPlainText(held);

  // Marking the pieces is part of setting the text, not an edit to undo.
  QTextDocument* doc = document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  QTextBlockFormat mark;
  mark.setProperty(kContinuesLine, true);
  QTextBlock block = doc->firstBlock();
  int number = 0;
  for (int piece : pieces) {
    for (; number < piece; ++number) block = block.next();
    cursor.setPosition(block.position());
    cursor.mergeBlockFormat(mark);
  }
  cursor.endEditBlock();
  doc->setUndoRedoEnabled(undo);
  doc->setModified(false);
  m_mayHoldPieces = true;
  KeepCaretParagraphShaped();
}

QString TMemo::RawText() const {
  QString raw = document()->toRawText();
  if (!m_mayHoldPieces) return raw;
  QList<int> joins;  // the separators before pieces
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    if (IsPiece(block)) joins.push_back(block.position() - 1);
  }
  if (joins.isEmpty()) return raw;
  QString text;
  text.reserve(raw.size() - joins.size());
  qsizetype from = 0;
  for (int join : joins) {
    text += QStringView(raw).mid(from, join - from);
    from = join + 1;
  }
  text += QStringView(raw).mid(from);
  return text;
}

void TMemo::InsertText(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const QTextBlock block = cursor.block();
  const int at = cursor.positionInBlock();

  // Text in lines of ordinary length goes in as Qt puts it in, in one pass, unless its line
  // breaks would copy a piece's mark into the new paragraphs.
  qsizetype count = 0, longest = 0;
  ForEachLine(text, [&](QStringView line) {
    longest = std::max(longest, line.size());
    ++count;
  });
  const qsizetype around = block.length() - 1;
  if (longest + around <= kLongLine && (count == 1 || !IsPiece(block))) {
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    KeepCaretParagraphShaped();
    return;
  }

  // The paragraph the text goes into is laid out again with it, so that the pieces of a long line
  // start where its rows do.
  const QString blockText = block.text();
  QList<QString> lines;
  ForEachLine(text, [&](QStringView line) { lines.push_back(line.toString()); });
  lines.first().prepend(blockText.left(at));
  const qsizetype tailLength = blockText.size() - at;
  lines.last().append(QStringView(blockText).mid(at));
  cursor.setPosition(block.position());
  cursor.setPosition(block.position() + int(blockText.size()), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();

  QTextBlockFormat lineFormat = block.blockFormat();
  lineFormat.clearProperty(kContinuesLine);
  QTextBlockFormat pieceFormat = lineFormat;
  pieceFormat.setProperty(kContinuesLine, true);
  int caret = cursor.position();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (i > 0) cursor.insertBlock(lineFormat);
    const bool last = i + 1 == lines.size();
    const qsizetype caretInLine = line.size() - tailLength;
    qsizetype from = 0;
    for (qsizetype start : PieceStarts(line)) {
      cursor.insertText(line.mid(from, start - from));
      if (last && caretInLine >= from && caretInLine < start) {
        caret = cursor.position() - int(start - caretInLine);
      }
      cursor.insertBlock(pieceFormat);
      m_mayHoldPieces = true;
      from = start;
    }
    cursor.insertText(line.mid(from));
    if (last && caretInLine >= from) caret = cursor.position() - int(line.size() - caretInLine);
  }
  cursor.endEditBlock();
  cursor.setPosition(caret);
  setTextCursor(cursor);
  ensureCursorVisible();
  KeepCaretParagraphShaped();
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  InsertText(source->text());
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  const QTextBlock first = document()->findBlock(selection.selectionStart());
  const QTextBlock last = document()->findBlock(selection.selectionEnd());
  if (!m_mayHoldPieces || first == last) return QPlainTextEdit::createMimeDataFromSelection();
  // As QTextDocumentFragment::toPlainText gives it, without breaks between the pieces of a line.
  QString text;
  for (QTextBlock block = first;; block = block.next()) {
    const int from = qMax(selection.selectionStart() - block.position(), 0);
    const int to = qMin(selection.selectionEnd() - block.position(), block.length() - 1);
    if (block != first && !IsPiece(block)) text += u'\n';
    text += block.text().mid(from, to - from);
    if (block == last) break;
  }
  text.replace(QChar::Nbsp, u' ');
  text.replace(QChar::LineSeparator, u'\n');
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  QTextCursor cursor = textCursor();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (!isReadOnly() && !cursor.hasSelection() && modifiers == Qt::NoModifier) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && IsPiece(cursor.block())) {
      // A new line after the cursor starts a line of its own, not another piece of this one.
      QTextBlockFormat format = cursor.blockFormat();
      format.clearProperty(kContinuesLine);
      cursor.insertBlock(format);
      setTextCursor(cursor);
      ensureCursorVisible();
      return;
    }
    // Between two pieces there is no character to delete: the one beyond goes, and the pieces
    // become one.
    if ((key == Qt::Key_Backspace && cursor.atBlockStart() && IsPiece(cursor.block())) ||
        (key == Qt::Key_Delete && cursor.atBlockEnd() && IsPiece(cursor.block().next()))) {
      cursor.movePosition(
          key == Qt::Key_Backspace ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
          QTextCursor::KeepAnchor, 2);
      cursor.removeSelectedText();
      setTextCursor(cursor);
      ensureCursorVisible();
      return;
    }
  }

  QPlainTextEdit::keyPressEvent(event);

  // The end of a piece and the start of the next are one place in the line: the arrow keys step
  // over it in one go.
  const int key = event->key();
  if ((key == Qt::Key_Left || key == Qt::Key_Right) &&
      (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    cursor = textCursor();
    if (cursor.atBlockEnd() && IsPiece(cursor.block().next())) {
      cursor.movePosition(
          key == Qt::Key_Right ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
          modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
      setTextCursor(cursor);
    }
  }
  JoinEmptyPiece();
}

void TMemo::JoinEmptyPiece() {
  QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  if (!m_mayHoldPieces || block.length() != 1) return;
  if (IsPiece(block)) {
    cursor.joinPreviousEditBlock();
    cursor.deletePreviousChar();
    cursor.endEditBlock();
  } else if (IsPiece(block.next())) {
    cursor.joinPreviousEditBlock();
    cursor.deleteChar();
    cursor.endEditBlock();
  } else {
    return;
  }
  setTextCursor(cursor);
}

}  // namespace valedix
