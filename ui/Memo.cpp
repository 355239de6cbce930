#include "ui/Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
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

#include "ui/AccessibleMemo.h"

namespace valedix {
namespace {

// What a paragraph separator stands for in the box's text, when it is not a line break: the
// object type of the separator's character format is kMarkBase plus the character, or plus
// kPiece where it stands for nothing. Qt clears the object type from the format of all it types
// or inserts itself (QTextCursor::insertText, insertBlock), so no mark is copied into the user's
// own characters or line breaks; a separator's format is its own, deleted and brought back with
// it.
constexpr int kMarkBase = QTextFormat::UserObject + 0x7160000;
constexpr int kPiece = 0;       // between two pieces of one line
constexpr int kLineBreak = -1;  // no mark: a line break
constexpr int kEndOfText = -2;  // after the last line of a text

// Characters a row must leave after its start in the laid-out window, so that the row before it
// was broken as it is in the whole line (a break looks ahead over the spaces that follow it).
constexpr qsizetype kLookahead = 256;

// The part of a line laid out to find the next cut: enough for the rows up to the first that
// starts kPieceLength in, and the look-ahead after it. Laying out less of the line costs less.
constexpr qsizetype kWindow = TMemo::kPieceLength + 4 * kLookahead;

// The mark of the separator before `block`, which must not be the first.
int MarkBefore(const QTextBlock& block) {
  // A block's character format is that of the separator before it.
  const int type = block.charFormat().objectType();
  return type >= kMarkBase && type <= kMarkBase + 0xFFFF ? type - kMarkBase : kLineBreak;
}

bool IsPiece(const QTextBlock& block) {
  return block.isValid() && block.position() > 0 && MarkBefore(block) == kPiece;
}

QTextCharFormat SeparatorFormat(QTextCharFormat format, int mark) {
  if (mark == kLineBreak) {
    format.clearProperty(QTextFormat::ObjectType);
  } else {
    format.setObjectType(kMarkBase + mark);
  }
  return format;
}

// The characters that a QTextDocument turns into a paragraph separator, besides line breaks.
bool IsHeldAsSeparator(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The lines of `text`, split where QTextCursor::insertText starts a paragraph, each with the mark
// of the separator after it: kLineBreak at '\n', '\r' and CR LF, the character itself at those
// that IsHeldAsSeparator, kEndOfText after the last line. There is always at least one.
template <typename Visit>
void ForEachLine(const QString& text, Visit visit) {
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    int mark = kLineBreak;
    if (IsHeldAsSeparator(c)) {
      mark = c.unicode();
    } else if (c != u'\n' && c != u'\r') {
      continue;
    }
    visit(QStringView(text).mid(from, i - from), mark);
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    from = i + 1;
  }
  visit(QStringView(text).mid(from), kEndOfText);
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
  static const bool accessible = (QAccessible::installFactory(&TAccessibleMemo::Create), true);
  Q_UNUSED(accessible);
  // Only Fusion, the style on Linux, fills its grooves with a gradient.
  if (QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {
    verticalScrollBar()->setStyle(new TBandedScrollBarStyle(QStyleFactory::create("fusion"), this));
  }
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TMemo::KeepCaretParagraphShaped);
  // The caret put elsewhere than typing puts it ends the run of typing.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!m_typingKey && !m_mending) EndTypingRun();
  });
  connect(document(), &QTextDocument::contentsChange, this, &TMemo::NoteChange);
}

void UndoSeenStep(QPlainTextEdit& box, const std::function<QString()>& text) {
  const QString before = text();
  do {
    box.undo();
  } while (text() == before && box.document()->isUndoAvailable());
}

void RedoSeenStep(QPlainTextEdit& box, const std::function<QString()>& text) {
  const QString before = text();
  do {
    box.redo();
  } while (text() == before && box.document()->isRedoAvailable());
  // The steps after it that change no text go with it, as undo took them.
  while (box.document()->isRedoAvailable()) {
    const QString now = text();
    box.redo();
    if (text() != now) {
      box.undo();
      break;
    }
  }
}

// Nothing is mended while undo and redo go over steps, so that no new step comes between them.
void TMemo::Undo() {
  EndTypingRun();
  m_mending = true;
  UndoSeenStep(*this, [this] { return Text(); });
  m_mending = false;
}

void TMemo::Redo() {
  EndTypingRun();
  m_mending = true;
  RedoSeenStep(*this, [this] { return Text(); });
  m_mending = false;
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  for (QAction* action : menu->actions()) {
    const bool undoes = action->objectName() == QLatin1String("edit-undo");
    if (undoes || action->objectName() == QLatin1String("edit-redo")) {
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, undoes ? &TMemo::Undo : &TMemo::Redo);
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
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
      // A row after a line separator would show an empty row at the end of the piece before.
      if (row.textStart() >= kPieceLength &&
          line[from + row.textStart() - 1] != QChar::LineSeparator) {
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
  bool asItIs = true;  // no long line, no character held as a separator
  ForEachLine(text, [&](QStringView line, int mark) {
    asItIs = asItIs && line.size() <= kLongLine && mark < 0;
  });
  if (asItIs) {
    setPlainText(text);
    m_mayHoldMarks = false;
    m_changedFrom = m_changedTo = -1;
    KeepCaretParagraphShaped();
    return;
  }

  QString held;  // the text with a paragraph separator at every place that is to hold one
  held.reserve(text.size() + text.size() / kPieceLength + 1);
  QList<std::pair<int, int>> marks;  // where a separator is to carry a mark, and which
  ForEachLine(text, [&](QStringView line, int mark) {
    qsizetype from = 0;
    for (qsizetype start : PieceStarts(line)) {
      held += line.mid(from, start - from);
      marks.emplace_back(int(held.size()), kPiece);
      held += QChar::ParagraphSeparator;
      from = start;
    }
    held += line.mid(from);
    if (mark == kEndOfText) return;
    if (mark != kLineBreak) marks.emplace_back(int(held.size()), mark);
    held += QChar::ParagraphSeparator;
  });
  setPlainText(held);
  m_mayHoldMarks = !marks.isEmpty();

  // Marking the separators is part of setting the text, not an edit to undo.
  QTextDocument* doc = document();
  if (m_mayHoldMarks) {
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (const auto& [at, mark] : marks) {
      cursor.setPosition(at);
      cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(SeparatorFormat(QTextCharFormat(), mark));
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
  }
  m_changedFrom = m_changedTo = -1;
  KeepCaretParagraphShaped();
}

QString TMemo::Text() const { return Text(0, document()->characterCount() - 1); }

QString TMemo::Text(int from, int to) const {
  QTextCursor range(document());
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  QString held = range.selectedText();  // with a paragraph separator for every separator
  if (!m_mayHoldMarks) return held.replace(QChar::ParagraphSeparator, u'\n');
  QString text;
  text.reserve(held.size());
  qsizetype done = 0;  // of held
  for (QTextBlock block = document()->findBlock(from).next();
       block.isValid() && block.position() <= to; block = block.next()) {
    const qsizetype at = block.position() - 1 - from;
    text += QStringView(held).mid(done, at - done);
    const int mark = MarkBefore(block);
    if (mark == kLineBreak) {
      text += u'\n';
    } else if (mark != kPiece) {
      text += QChar(char16_t(mark));
    }
    done = at + 1;
  }
  text += QStringView(held).mid(done);
  return text;
}

qsizetype TMemo::Offset(int position) const {
  qsizetype offset = position;
  if (!m_mayHoldMarks) return offset;
  for (QTextBlock block = document()->firstBlock().next();
       block.isValid() && block.position() <= position; block = block.next()) {
    if (IsPiece(block)) --offset;
  }
  return offset;
}

int TMemo::Position(qsizetype offset) const {
  qsizetype pieces = 0;  // before the place
  if (m_mayHoldMarks) {
    for (QTextBlock block = document()->firstBlock().next(); block.isValid();
         block = block.next()) {
      if (!IsPiece(block)) continue;
      if (block.position() - 1 - pieces > offset) break;
      ++pieces;
    }
  }
  return int(std::clamp<qsizetype>(offset + pieces, 0, document()->characterCount() - 1));
}

void TMemo::InsertText(const QString& text) {
  const bool heldAsSeparator = std::any_of(text.begin(), text.end(), IsHeldAsSeparator);
  if (text.isEmpty()) {
    // Qt pastes nothing at all for an empty text, not even over a selection.
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
  } else if (!heldAsSeparator && !textCursor().charFormat().hasProperty(QTextFormat::ObjectType)) {
    // Qt's own paste, with its own steps to undo; a long line it makes is cut into pieces
    // afterwards, in the same step.
    QMimeData data;
    data.setText(text);
    QPlainTextEdit::insertFromMimeData(&data);
  } else {
    // The characters held as separators go in with their marks. (The caret cannot stand in an
    // empty piece between two edits, so that Qt's paste never takes a mark for its format.)
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(QTextFormat::ObjectType);
    ForEachLine(text, [&](QStringView line, int mark) {
      if (!line.isEmpty()) cursor.insertText(line.toString(), format);
      if (mark == kEndOfText) return;
      if (mark != kLineBreak) m_mayHoldMarks = true;
      cursor.insertBlock(cursor.blockFormat(), SeparatorFormat(format, mark));
    });
    cursor.endEditBlock();
    setTextCursor(cursor);
  }
  MendPieces();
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
  // Every character as the box holds it: Qt's own copy would turn no-break spaces into spaces
  // and line separators into line breaks.
  const QTextCursor selection = textCursor();
  auto* data = new QMimeData;
  data->setText(Text(selection.selectionStart(), selection.selectionEnd()));
  return data;
}

std::optional<int> TMemo::WordPlace(int position, bool forward) const {
  const QTextBlock block = document()->findBlock(position);
  if (!IsPiece(block) && !IsPiece(block.next())) return std::nullopt;
  // The pieces around the place, laid out together for their word boundaries; more of the line
  // only when a word runs through all of them.
  QTextBlock first = IsPiece(block) ? block.previous() : block;
  QTextBlock last = IsPiece(block.next()) ? block.next() : block;
  while (true) {
    QString text;
    qsizetype at = 0;  // the place in text
    for (QTextBlock b = first;; b = b.next()) {
      if (b == block) at = text.size() + (position - b.position());
      text += b.text();
      if (b == last) break;
    }
    QTextLayout layout(text);
    const qsizetype target = forward
                                 ? layout.nextCursorPosition(int(at), QTextLayout::SkipWords)
                                 : layout.previousCursorPosition(int(at), QTextLayout::SkipWords);
    if (forward && target == text.size() && IsPiece(last.next())) {
      last = last.next();
      continue;
    }
    if (!forward && target == 0 && IsPiece(first)) {
      first = first.previous();
      continue;
    }
    // At the line's own start or end a word move crosses its line break, as Qt's does.
    if (target == at) {
      return std::clamp(position + (forward ? 1 : -1), 0, document()->characterCount() - 1);
    }
    qsizetype before = 0;  // characters of text in the blocks before b
    for (QTextBlock b = first;; b = b.next()) {
      const qsizetype length = b.length() - 1;
      if (target < before + length || b == last) return b.position() + int(target - before);
      before += length;
    }
  }
}

bool TMemo::WordKey(QKeyEvent* event) {
  const bool deletes = event->matches(QKeySequence::DeleteStartOfWord) ||
                       event->matches(QKeySequence::DeleteEndOfWord);
  const bool selects = event->matches(QKeySequence::SelectPreviousWord) ||
                       event->matches(QKeySequence::SelectNextWord);
  const bool moves = event->matches(QKeySequence::MoveToPreviousWord) ||
                     event->matches(QKeySequence::MoveToNextWord);
  if (!deletes && !selects && !moves) return false;
  const bool forward = event->matches(QKeySequence::DeleteEndOfWord) ||
                       event->matches(QKeySequence::SelectNextWord) ||
                       event->matches(QKeySequence::MoveToNextWord);
  QTextCursor cursor = textCursor();
  // Right to left, the arrow keys move the other way; Qt's own handling does that right.
  if (!deletes && cursor.block().textDirection() != Qt::LeftToRight) return false;
  if (deletes && isReadOnly()) return false;
  if (deletes && cursor.hasSelection()) {
    cursor.removeSelectedText();
  } else {
    const std::optional<int> target = WordPlace(cursor.position(), forward);
    if (!target) return false;
    cursor.setPosition(*target,
                       deletes || selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    if (deletes) cursor.removeSelectedText();
  }
  setTextCursor(cursor);
  ensureCursorVisible();
  return true;
}

bool TMemo::NewLineKey(QKeyEvent* event) {
  // Qt's own Enter resets the formats of a selection it replaces, and its undo then brings the
  // separators back without their marks: the pieces would come back as lines of their own.
  if (!event->matches(QKeySequence::InsertParagraphSeparator) || isReadOnly()) return false;
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  cursor.insertBlock();
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
  return true;
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
    event->matches(QKeySequence::Undo) ? Undo() : Redo();
    event->accept();
    return;
  }
  // A key that types a character goes on with the run of typing; any other ends it first, so that
  // the cut the run may need joins the run's own step.
  const Qt::KeyboardModifiers held = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  // A character past U+FFFF, an emoji say, comes as two UTF-16 units: the first alone is no
  // printable character.
  const bool types = !isReadOnly() && !event->text().isEmpty() &&
                     QChar::isPrint(event->text().toUcs4().front()) &&
                     (held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier)) &&
                     !textCursor().hasSelection();
  if (!types) EndTypingRun();
  m_typingKey = types;
  m_typing = m_typing || types;
  if (!m_mayHoldMarks) {
    QPlainTextEdit::keyPressEvent(event);
    m_typingKey = false;
    MendPieces();
    return;
  }
  // A caret at the end of a piece, where a click past a row's end puts it, acts from the start of
  // the next, where a wrapped line has that place.
  QTextCursor caret = textCursor();
  if (caret.atBlockEnd() && IsPiece(caret.block().next())) {
    caret.setPosition(caret.position() + 1,
                      caret.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(caret);
  }
  if (WordKey(event) || NewLineKey(event)) {
    MendPieces();
    PlaceCaretBetweenPieces(event);
    return;
  }
  // The end of a piece and the start of the next are one place in the line. A key that acts
  // backwards there acts from the end of the piece before, one that acts forwards from the start
  // of the piece after, so that each does what it does anywhere else in a line.
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const int key = event->key();
  QTextCursor cursor = textCursor();
  const bool backward = key == Qt::Key_Left || key == Qt::Key_Backspace;
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Delete;
  const bool deletes = key == Qt::Key_Backspace || key == Qt::Key_Delete;
  if ((backward || forward) && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) &&
      (deletes ? !cursor.hasSelection() : !cursor.hasSelection() || shift)) {
    int position = cursor.position();
    if (backward && cursor.atBlockStart() && IsPiece(cursor.block())) --position;
    if (forward && cursor.atBlockEnd() && IsPiece(cursor.block().next())) ++position;
    if (position != cursor.position()) {
      cursor.setPosition(position,
                         shift && !deletes ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
      setTextCursor(cursor);
    }
  }

  QPlainTextEdit::keyPressEvent(event);
  m_typingKey = false;
  MendPieces();
  PlaceCaretBetweenPieces(event);
}

void TMemo::EndTypingRun() {
  if (!m_typing) return;
  m_typing = false;
  MendPieces();
}

void TMemo::PlaceCaretBetweenPieces(const QKeyEvent* event) {
  // A caret left at the end of a piece stands at the start of the next, where a wrapped line has
  // it; End stops short of a row's last space there, as it does on any wrapped row.
  QTextCursor cursor = textCursor();
  if (!cursor.atBlockEnd() || !IsPiece(cursor.block().next())) return;
  int position = cursor.position() + 1;
  const QString row = cursor.block().text();
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (event->key() == Qt::Key_End && modifiers == Qt::NoModifier && !row.isEmpty() &&
      row.back().isSpace()) {
    position = cursor.position() - 1;
  }
  cursor.setPosition(position,
                     cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
  setTextCursor(cursor);
}

bool TMemo::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusOut:
    case QEvent::InputMethod:
    case QEvent::Hide: EndTypingRun(); break;
    default: break;
  }
  const bool done = QPlainTextEdit::event(event);
  MendPieces();
  return done;
}

bool TMemo::viewportEvent(QEvent* event) {
  const bool done = QPlainTextEdit::viewportEvent(event);
  MendPieces();
  return done;
}

void TMemo::NoteChange(int from, int removed, int added) {
  if (m_mending) return;
  // A change that no key typed (a paste, the program's own) is no part of the run.
  if (!m_typingKey) m_typing = false;
  if (m_changedFrom < 0) {
    m_changedFrom = from;
    m_changedTo = from + added;
    return;
  }
  if (m_changedTo >= from) m_changedTo = std::max(from, m_changedTo + added - removed);
  m_changedFrom = std::min(m_changedFrom, from);
  m_changedTo = std::max(m_changedTo, from + added);
}

void TMemo::MendPieces() {
  const int from = m_changedFrom;
  int to = m_changedTo;
  m_changedFrom = m_changedTo = -1;
  if (from < 0 || m_mending) return;
  QTextDocument* doc = document();
  QTextBlock block = doc->findBlock(from);
  if (m_typing) {
    // Typing on: the range waits for the run's end.
    m_changedFrom = from;
    m_changedTo = to;
    return;
  }
  // Without marks there is nothing to mend unless the edit made a long line.
  if (!m_mayHoldMarks) {
    bool longLine = false;
    for (QTextBlock b = block; b.isValid() && b.position() <= to && !longLine; b = b.next()) {
      longLine = b.length() - 1 > kLongLine;
    }
    if (!longLine) return;
  }
  if (block.previous().isValid()) block = block.previous();
  QTextCursor cursor(doc);
  bool mended = false;
  m_mending = true;
  // Mending changes where the text is held, never the text: it may stop short, as it does after
  // this many changes, which only a line of nothing but line separators could need.
  int budget = 64 + 4 * (doc->findBlock(to).blockNumber() - block.blockNumber());
  const auto edit = [&] {
    if (!mended) cursor.joinPreviousEditBlock();
    mended = true;
    --budget;
  };
  // The paragraphs of the changed part, and the one before it. An edited piece keeps its place:
  // its rows wrap afresh, and its last row may end short of the edge, as a paragraph's last row
  // does. Cutting it again at each keystroke would split Qt's one undo step for a run of typing.
  while (block.isValid() && budget > 0 && block.position() <= to + 1) {
    if (block.length() - 1 > kLongLine) {
      // A paragraph grown past the long-line limit is cut at its rows, from the end back, so
      // that the places still to cut stay where they were.
      const QList<qsizetype> starts = PieceStarts(block.text());
      if (!starts.isEmpty()) {
        edit();
        QTextCharFormat format = QTextCursor(block).charFormat();
        for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
          cursor.setPosition(block.position() + int(*start));
          cursor.insertBlock(cursor.blockFormat(), SeparatorFormat(format, kPiece));
          ++to;
        }
        m_mayHoldMarks = true;
      }
    }
    const QTextBlock next = block.next();
    if (block.length() == 1 && (IsPiece(block) || IsPiece(next))) {
      // An empty piece: the separator on the piece's side goes; the line's own break stays.
      edit();
      cursor.setPosition(IsPiece(block) ? block.position() - 1 : block.position());
      cursor.deleteChar();
      --to;
      block = doc->findBlock(cursor.position());
      continue;
    }
    if (IsPiece(next) && block.text().endsWith(QChar::LineSeparator)) {
      // A piece that ends in a line separator would show an empty row after it: it joins the
      // next, and is cut again elsewhere if that makes it long.
      edit();
      cursor.setPosition(next.position() - 1);
      cursor.deleteChar();
      --to;
      continue;
    }
    block = next;
  }
  if (mended) {
    // Redo puts the caret after the last change of its step, which is now the mending: a change of
    // nothing at the caret, last, has redo put it where the edit left it, as a plain box would.
    cursor.setPosition(textCursor().position());
    cursor.insertText(QStringLiteral(" "));
    cursor.deletePreviousChar();
    cursor.endEditBlock();
  }
  m_mending = false;
}

}  // namespace valedix
