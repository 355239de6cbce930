/*
 * Makes, writes, reads and performs scripts of edits on a plain text box. A script comes from
 * bytes (FromBytes) or from its one-line form (FromReadable, by way of TReader); InitialText gives
 * the text to start from, and ApplyAction then plays one action as key events or a caret move.
 * Script offsets count characters of the text that BoxText gives, while Qt's document positions
 * gain one more wherever a line is split into pieces. Paragraphs maps one to the other and is
 * built anew on each call, since an edit makes it stale. The readers and writers of the one-line
 * form must change together.
 */
#include "tests/ui/EditScript.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ui/BoxText.h"
#include "ui/Memo.h"

namespace valedix::test {
namespace {

// --- Made lines ----------------------------------------------------------------------------------

// The same numbers from the same seed on every compiler and system, unlike the <random>
// distributions.
class TSequence {
 public:
  // Adding one keeps seed 0 from starting at state 0; the unsigned product wraps the same way on
  // every system.
  explicit TSequence(int seed) : m_state(0x9E3779B9u * std::uint32_t(seed + 1)) {}
  // `bound` must be above zero. The shift drops the low bits, which repeat after a short period in
  // a generator that works modulo 2^32. Each call moves the state on, so adding or reordering
  // calls changes every line made after that point.
  int Below(int bound) {
    m_state = m_state * 1664525u + 1013904223u;
    return int((m_state >> 8) % std::uint32_t(bound));
  }

 private:
  std::uint32_t m_state;
};

// Some entries hold characters beyond Latin-1, and the emoji is a surrogate pair, so a line cut at
// a given length can end in the middle of a character.
constexpr QStringView kWords[] = {
    u"offer",   u"Caf\u00e9",          u"deal",       u"now",   u"only",
    u"\u20ac9", u"\u4e2d\u6587\u5b57", u"\U0001F525", u"price", u"buy"};
constexpr QStringView kTags[] = {u"<p>", u"</p>", u"<div class=\"a\">",      u"</div>",
                                 u"<b>", u"</b>", u"<a href=\"/buy?id=7\">", u"</a>"};
// Repeats set the weights: three picks in five give one plain space, one gives two spaces and one
// the no-break space.
constexpr QStringView kSpaces[] = {u" ", u" ", u" ", u"  ", u"\u00a0"};

template <typename T, std::size_t n>
const T& Pick(TSequence& sequence, const T (&choices)[n]) {
  return choices[sequence.Below(int(n))];
}

// Appends random parts until the line is long enough, then cuts it. Of 10,000 rolls, 3,000 give a
// word, 1,500 a tag, 5,350 spaces, 30 a line separator and 60 a tab; 6 give a picture when
// `withRuns` is set, and the rest a word with a space. Without `withRuns` those 6 fall through to
// the last case, so both forms agree until the first picture is rolled.
QString MadeLine(qsizetype length, int seed, bool withRuns) {
  TSequence sequence(seed);
  QString line;
  // Room for the last part to overshoot: the longest picture is 32 + 2,999 + 2 = 3,033 characters.
  line.reserve(length + 3100);
  while (line.size() < length) {
    const int roll = sequence.Below(10000);
    if (roll < 3000) {
      line += Pick(sequence, kWords);
    } else if (roll < 4500) {
      line += Pick(sequence, kTags);
    } else if (roll < 9850) {
      line += Pick(sequence, kSpaces);
    } else if (roll < 9880) {
      line += QChar::LineSeparator;
    } else if (roll < 9940) {
      line += u'\t';
    } else if (roll < 9946 && withRuns) {
      // An inline picture: a run that the box must break anywhere.
      line += u"<img src=\"data:image/png;base64,";
      line += QString(200 + sequence.Below(2800), u'Q');
      line += u"\">";
    } else {
      line += Pick(sequence, kWords);
      line += u' ';
    }
  }
  line.truncate(length);
  // The cut may have parted a surrogate pair; a plain letter takes the place of the half left
  // over, so the length stays as asked.
  if (length > 0 && line.back().isHighSurrogate()) line.back() = u'x';
  return line;
}

// --- Keys ----------------------------------------------------------------------------------------

struct TKeyName {
  Qt::Key key;
  QStringView name;
};
// Read in both directions: KeyName writes these names and ReadAction looks them up.
constexpr TKeyName kKeyNames[] = {
    {Qt::Key_Return, u"enter"},  {Qt::Key_Backspace, u"backspace"}, {Qt::Key_Delete, u"delete"},
    {Qt::Key_Left, u"left"},     {Qt::Key_Right, u"right"},         {Qt::Key_Up, u"up"},
    {Qt::Key_Down, u"down"},     {Qt::Key_Home, u"home"},           {Qt::Key_End, u"end"},
    {Qt::Key_PageUp, u"pageup"}, {Qt::Key_PageDown, u"pagedown"},
};

// Ctrl is written before Shift, so Ctrl+Shift+End gives "ctrl+shift+end". A key that is neither in
// the table nor a letter becomes "key" and its number, a form ReadAction does not accept; the keys
// FromBytes chooses all have names.
QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QString name;
  if (modifiers & Qt::ControlModifier) name += u"ctrl+";
  if (modifiers & Qt::ShiftModifier) name += u"shift+";
  for (const TKeyName& known : kKeyNames) {
    if (known.key == key) return name + known.name.toString();
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return name + QChar(u'a' + (key - Qt::Key_A));
  return name + "key" + QString::number(int(key));
}

struct TKeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// The keys that change the text or the clipboard, and those that move the caret; the bytes
// choose from each as often.
const TKeyPress kEditingKeys[] = {
    {Qt::Key_Return, {}},
    {Qt::Key_Return, Qt::ShiftModifier},  // a line separator, U+2028
    {Qt::Key_Backspace, {}},
    {Qt::Key_Backspace, Qt::ShiftModifier},
    {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, {}},
    {Qt::Key_Delete, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
};
// PageUp and PageDown are left out: they move by the viewport's height from where the box is
// scrolled, and a box holding a line in pieces scrolls to a caret a row differently from one
// holding it whole, so the two would part on where the page ends, not on what they hold.
constexpr Qt::Key kMovingKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
constexpr Qt::KeyboardModifiers::Int kMovingModifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                           Qt::ControlModifier,
                                                           Qt::ControlModifier | Qt::ShiftModifier};

// What the fuzzer types: ASCII, characters beyond Latin-1, a surrogate pair, and the no-break
// space and the line separator, which a copy must keep.
constexpr QStringView kTyped[] = {u"X",      u"ab",           u" ",          u"\u00e9",
                                  u"\u20ac", u"\u4e2d\u6587", u"\U0001F600", u"\u00a0",
                                  u"\u2028", u"<p>",          u"x y",        u"  "};

// --- The readable form ---------------------------------------------------------------------------

bool WrittenAsIs(QChar c) {
  // The plain space is the one space let through; the no-break space and the line separator count
  // as spaces and get escaped, so they can be told apart. The quote, backslash and bar have
  // meaning in the notation, and half a surrogate pair can't stand alone.
  return (c.isPrint() && !c.isSpace() && c != u'"' && c != u'\\' && c != u'|' &&
          !c.isSurrogate()) ||
         c == u' ';
}

// A cursor over a text it doesn't own, which must outlive it. Take and Number leave the cursor
// where it was when they fail, so callers can try one form after another.
class TReader {
 public:
  explicit TReader(QStringView text) : m_text(text) {}
  bool AtEnd() const { return m_at >= m_text.size(); }
  void SkipSpaces() {
    while (!AtEnd() && m_text[m_at] == u' ') ++m_at;
  }
  bool Take(QStringView word) {
    if (!m_text.mid(m_at).startsWith(word)) return false;
    m_at += word.size();
    return true;
  }
  // Takes no sign, so a negative number is refused, as are a missing number and one too large for
  // 64 bits.
  std::optional<qsizetype> Number() {
    qsizetype end = m_at;
    while (end < m_text.size() && m_text[end].isDigit()) ++end;
    bool ok = false;
    const qsizetype value = m_text.mid(m_at, end - m_at).toLongLong(&ok);
    if (!ok) return std::nullopt;
    m_at = end;
    return value;
  }
  // Up to the next space or '|'.
  QStringView Word() {
    const qsizetype from = m_at;
    while (!AtEnd() && m_text[m_at] != u' ' && m_text[m_at] != u'|') ++m_at;
    return m_text.mid(from, m_at - from);
  }
  std::optional<QString> QuotedString() {
    if (!Take(u"\"")) return std::nullopt;
    QString text;
    while (!AtEnd()) {
      const QChar c = m_text[m_at++];
      if (c == u'"') return text;
      if (c != u'\\') {
        text += c;
        continue;
      }
      if (AtEnd()) return std::nullopt;
      const QChar escaped = m_text[m_at++];
      if (escaped == u'n') {
        text += u'\n';
      } else if (escaped == u't') {
        text += u'\t';
      } else if (escaped == u'u') {
        bool ok = false;
        const uint code = m_text.mid(m_at, 4).toUInt(&ok, 16);
        // Near the end of the text mid() returns fewer than four characters, which may still parse
        // as hex, so the length is checked too.
        if (!ok || m_text.mid(m_at, 4).size() != 4) return std::nullopt;
        text += QChar(char16_t(code));
        m_at += 4;
      } else {
        // Any other escaped character stands for itself, which covers the quote, the backslash and
        // the bar.
        text += escaped;
      }
    }
    return std::nullopt;
  }

 private:
  QStringView m_text;
  qsizetype m_at = 0;
};

// Tries each form in turn. "empty" gives the default line, a Short one of length 0 and seed 0;
// "short(40,2)" gives length 40 and seed 2, and "short(40)" leaves the seed at 0.
std::optional<TScriptLine> ReadLine(TReader& reader) {
  TScriptLine line;
  if (reader.Take(u"empty")) return line;
  if (std::optional<QString> literal = reader.QuotedString()) {
    line.kind = TScriptLine::TKind::Literal;
    line.literal = *literal;
    return line;
  }
  if (reader.Take(u"short(")) {
    line.kind = TScriptLine::TKind::Short;
  } else if (reader.Take(u"long(")) {
    line.kind = TScriptLine::TKind::Long;
  } else {
    return std::nullopt;
  }
  const std::optional<qsizetype> length = reader.Number();
  if (!length) return std::nullopt;
  line.length = *length;
  if (reader.Take(u",")) {
    const std::optional<qsizetype> seed = reader.Number();
    if (!seed) return std::nullopt;
    line.seed = int(*seed);
  }
  if (!reader.Take(u")")) return std::nullopt;
  return line;
}

std::optional<TEditAction> ReadAction(TReader& reader) {
  TEditAction action;
  if (reader.Take(u"type ")) {
    action.kind = TEditAction::TKind::Type;
    if (std::optional<QString> text = reader.QuotedString()) {
      action.text = *text;
    } else {
      // A bare word ends at a space or a bar, so text holding either has to be quoted.
      action.text = reader.Word().toString();
    }
    return action.text.isEmpty() ? std::nullopt : std::optional(action);
  }
  if (reader.Take(u"at ")) {
    action.kind = TEditAction::TKind::At;
    if (reader.Take(u"row ")) action.kind = TEditAction::TKind::AtRow;
    const std::optional<qsizetype> offset = reader.Number();
    if (!offset) return std::nullopt;
    action.offset = *offset;
    // "at row 4096 end" passes through At and AtRow before " end" makes it AtRowEnd; the offset is
    // read the same way for all three.
    if (action.kind == TEditAction::TKind::AtRow && reader.Take(u" end")) {
      action.kind = TEditAction::TKind::AtRowEnd;
    }
    return action;
  }
  action.kind = TEditAction::TKind::Key;
  // Accepts the modifiers in either order, though KeyName writes Ctrl first.
  for (;;) {
    if (reader.Take(u"ctrl+")) {
      action.modifiers |= Qt::ControlModifier;
    } else if (reader.Take(u"shift+")) {
      action.modifiers |= Qt::ShiftModifier;
    } else {
      break;
    }
  }
  const QStringView name = reader.Word();
  for (const TKeyName& known : kKeyNames) {
    if (name == known.name) {
      action.key = known.key;
      return action;
    }
  }
  if (name.size() == 1 && name[0] >= u'a' && name[0] <= u'z') {
    // Qt's letter keys have consecutive codes, so "c" gives Key_A + 2, which is Key_C.
    action.key = Qt::Key(Qt::Key_A + (name[0].unicode() - u'a'));
    return action;
  }
  return std::nullopt;
}

// --- Bytes ---------------------------------------------------------------------------------------

// Reads the fuzzer's bytes; past their end, zeros.
class TByteReader {
 public:
  explicit TByteReader(QByteArrayView bytes) : m_bytes(bytes) {}
  bool AtEnd() const { return m_at >= m_bytes.size(); }
  // The cast keeps bytes from 0x80 up from turning negative where char is signed; a negative value
  // would spoil the remainders used as indexes.
  int Next() { return AtEnd() ? 0 : std::uint8_t(m_bytes[m_at++]); }

 private:
  QByteArrayView m_bytes;
  qsizetype m_at = 0;
};

// --- The box's text and its paragraphs -----------------------------------------------------------

bool IsLineBreak(QChar c) { return c == u'\n' || c == QChar::ParagraphSeparator; }

// A paragraph of the box's document, and where its text starts in the box's text. A paragraph
// that goes on with the line before it (a piece of a long line) has no line break before it.
struct TParagraph {
  QTextBlock block;
  qsizetype start = 0;
  bool continues = false;
};

// Walks the blocks alongside the box's text to see where a real line break parts them. If
// "abcdef\ngh" is held as the blocks "abcd", "ef" and "gh", they start at 0, 4 and 7, and the
// second one continues the first.
QList<TParagraph> Paragraphs(const QPlainTextEdit& box) {
  const QString text = BoxText(box);
  QList<TParagraph> paragraphs;
  qsizetype at = 0;
  for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
    TParagraph paragraph{block, at, false};
    if (!paragraphs.isEmpty()) {
      if (at < text.size() && IsLineBreak(text[at])) {
        paragraph.start = ++at;
      } else {
        paragraph.continues = true;
      }
    }
    paragraphs.push_back(paragraph);
    // A block's length counts its separator, which is not part of its text.
    at += block.length() - 1;
  }
  return paragraphs;
}

// Needs at least one paragraph, which Paragraphs gives, since a document has at least one block.
// In the example there, 7 + 3 - 1 = 9.
qsizetype TextLength(const QList<TParagraph>& paragraphs) {
  return paragraphs.back().start + paragraphs.back().block.length() - 1;
}

// The place in the document of `offset` of the text; where two pieces meet, the start of the
// later one, or with `earlier` the end of the one before.
int Position(const QList<TParagraph>& paragraphs, qsizetype offset, bool earlier) {
  offset = std::clamp<qsizetype>(offset, 0, TextLength(paragraphs));
  // Finds the last paragraph that starts at or before the offset. The first one starts at 0 and
  // the offset is clamped, so there is always one to step back to. With "abcd" and "ef" as pieces
  // of one line, offset 4 gives document position 5, the start of "ef", or with `earlier` position
  // 4, the end of "abcd".
  auto later = std::prev(std::upper_bound(
      paragraphs.begin(), paragraphs.end(), offset,
      [](qsizetype at, const TParagraph& paragraph) { return at < paragraph.start; }));
  if (earlier && later->continues && later->start == offset) {
    const QTextBlock before = std::prev(later)->block;
    return before.position() + before.length() - 1;
  }
  return later->block.position() + int(offset - later->start);
}

// The reverse of Position: both sides of a join between pieces give the same offset. Block numbers
// index the list, so it must have been built from this document since its last edit.
qsizetype Offset(const QList<TParagraph>& paragraphs, const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  return paragraphs[block.blockNumber()].start + (position - block.position());
}

// The starts come out in ascending order, which the binary search in RowPosition relies on. Line
// starts are relative to their block, hence the paragraph's start is added.
QList<qsizetype> RowStarts(const QPlainTextEdit& box, const QList<TParagraph>& paragraphs) {
  QList<qsizetype> starts;
  for (const TParagraph& paragraph : paragraphs) {
    box.document()->documentLayout()->blockBoundingRect(paragraph.block);  // lays it out
    const QTextLayout* layout = paragraph.block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      starts.push_back(paragraph.start + layout->lineAt(i).textStart());
    }
  }
  return starts;
}

// The first row that starts at or after `offset`: its place in the document, as the start of
// its row or, with `asEnd`, as the end of the row before it.
int RowPosition(const QPlainTextEdit& box, qsizetype offset, bool asEnd) {
  const QList<TParagraph> paragraphs = Paragraphs(box);
  const QList<qsizetype> starts = RowStarts(box, paragraphs);
  const auto row = std::lower_bound(starts.begin(), starts.end(), offset);
  // With rows starting at 0, 80 and 160, offset 81 gives 160, and an offset past 160 gives the end
  // of the text. `asEnd` changes the result only where the row begins a later piece; inside one
  // block the end of a row and the start of the next share a position.
  return Position(paragraphs, row == starts.end() ? TextLength(paragraphs) : *row, asEnd);
}

// Types as a keyboard does: ASCII as its keys, anything else as the text of a key event, as a
// keyboard layout or input method sends it (a surrogate pair in one event).
void TypeText(QPlainTextEdit& box, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(&box, char(c.unicode()));
    } else {
      const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
      // Steps over the low half of a pair that has just been sent.
      i += length - 1;
    }
  }
}

}  // namespace

QString TScriptLine::Text() const {
  switch (kind) {
    case TKind::Short: return MadeLine(length, seed, false);
    case TKind::Long: return MadeLine(length, seed, true);
    case TKind::Literal: return literal;
  }
  return {};
}

QString Quoted(QStringView text) {
  QString quoted(u'"');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      quoted += text.mid(i, 2);
      ++i;
    } else if (c == u'\n') {
      quoted += u"\\n";
    } else if (c == u'\t') {
      quoted += u"\\t";
    } else if (c == u'"' || c == u'\\' || c == u'|') {
      quoted += u'\\';
      quoted += c;
    } else if (WrittenAsIs(c)) {
      quoted += c;
    } else {
      quoted += "\\u" + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    }
  }
  return quoted + u'"';
}

QString TEditAction::Readable() const {
  switch (kind) {
    case TKind::Type: {
      // Text goes unquoted only if Word would read all of it back; an empty text, one with a space
      // or one with an emoji is quoted.
      const bool asIs = !text.isEmpty() && text[0] != u'"' &&
                        std::all_of(text.begin(), text.end(),
                                    [](QChar c) { return WrittenAsIs(c) && c != u' '; });
      return "type " + (asIs ? text : Quoted(text));
    }
    case TKind::Key: return KeyName(key, modifiers);
    case TKind::At: return "at " + QString::number(offset);
    case TKind::AtRow: return "at row " + QString::number(offset);
    case TKind::AtRowEnd: return "at row " + QString::number(offset) + " end";
  }
  return {};
}

QString TEditScript::InitialText() const {
  QStringList texts;
  for (const TScriptLine& line : lines) texts.push_back(line.Text());
  return texts.join(u'\n');
}

QString TEditScript::Readable() const {
  QStringList written;
  for (const TScriptLine& line : lines) {
    switch (line.kind) {
      // This `continue` goes on to the next line of the script, past the seed and bracket added
      // below the switch.
      case TScriptLine::TKind::Literal: written.push_back(Quoted(line.literal)); continue;
      case TScriptLine::TKind::Short:
        // An empty line with another seed is written as "short(0,3)", so that reading it back
        // gives an equal line.
        if (line.length == 0 && line.seed == 0) {
          written.push_back(QStringLiteral("empty"));
          continue;
        }
        written.push_back("short(" + QString::number(line.length));
        break;
      case TScriptLine::TKind::Long: written.push_back("long(" + QString::number(line.length));
    }
    if (line.seed != 0) written.back() += "," + QString::number(line.seed);
    written.back() += u")";
  }
  QString readable = "text=" + written.join(u' ');
  for (const TEditAction& action : actions) readable += " | " + action.Readable();
  return readable;
}

std::optional<TEditScript> TEditScript::FromReadable(QStringView readable) {
  TReader reader(readable.trimmed());
  if (!reader.Take(u"text=")) return std::nullopt;
  TEditScript script;
  // Reads at least one line and stops at the end or after the first "| ", which starts the
  // actions. A bar with nothing after it is refused: trimming has removed its space, so it doesn't
  // match "| " and is no line either.
  do {
    std::optional<TScriptLine> line = ReadLine(reader);
    if (!line) return std::nullopt;
    script.lines.push_back(*line);
    reader.SkipSpaces();
  } while (!reader.AtEnd() && !reader.Take(u"| "));
  while (!reader.AtEnd()) {
    std::optional<TEditAction> action = ReadAction(reader);
    if (!action) return std::nullopt;
    script.actions.push_back(*action);
    reader.SkipSpaces();
    // Whatever follows an action must be a separator, so leftover characters refuse the whole
    // script.
    if (!reader.AtEnd() && !reader.Take(u"| ")) return std::nullopt;
  }
  return script;
}

// What a byte means depends on those read before it, so adding, dropping or reordering a read
// changes the script that the same bytes make.
TEditScript TEditScript::FromBytes(QByteArrayView bytes) {
  TByteReader reader(bytes);
  TEditScript script;
  // Offsets in the joined text, line breaks counted: lines of 0 and 300 characters start at 0 and
  // 1 and end at 0 and 301.
  QList<qsizetype> starts, ends;  // of the first text's lines
  const int lineCount = 1 + reader.Next() % 4;
  qsizetype length = 0;
  for (int n = 0; n < lineCount; ++n) {
    TScriptLine line;
    const int kind = reader.Next() % 8;
    const int size = reader.Next();
    if (kind < 3) {
      // One kind in eight is an empty line, two are 0 to 298 characters long.
      line.length = kind == 0 ? 0 : size * 300 / 256;
    } else if (kind == 3) {
      line.kind = TScriptLine::TKind::Long;  // just short enough to be held whole
      // From 40 characters below kLongLine up to kLongLine itself.
      line.length = TMemo::kLongLine - 40 + size % 41;
    } else {
      // By size, the length passes kLongLine by 1 to 32, by 1 to 4,065 in steps of 32, or by 4,097
      // to 16,732 in steps of 133.
      line.kind = TScriptLine::TKind::Long;
      // Mostly just long enough to be held in pieces, as a line of the reference box costs a
      // layout of all of it at each key.
      line.length = TMemo::kLongLine + 1 +
                    (size < 32    ? size
                     : size < 160 ? (size - 32) * 32
                                  : 4096 + (size - 160) * 133);
    }
    // An empty line of kind 0 takes no seed byte and keeps seed 0, so it is written as "empty".
    if (kind != 0) line.seed = reader.Next() % 8;
    script.lines.push_back(line);
    starts.push_back(length);
    length += line.length;
    ends.push_back(length);
    ++length;  // the line break
  }
  // No break follows the last line, so this leaves the length of the whole first text.
  --length;

  while (!reader.AtEnd() && script.actions.size() < kMaxActions) {
    TEditAction action;
    // Of 32 choices, 6 press an editing key, 6 a moving key, 6 type, and 14 place the caret: 9
    // near a piece's start, 3 near a line's end and 2 anywhere.
    const int choice = reader.Next() % 32;
    if (choice < 6) {
      const TKeyPress& press = kEditingKeys[reader.Next() % std::size(kEditingKeys)];
      action.kind = TEditAction::TKind::Key;
      action.key = press.key;
      action.modifiers = press.modifiers;
    } else if (choice < 12) {
      const int which = reader.Next();
      action.kind = TEditAction::TKind::Key;
      // One byte picks both key and modifiers: 13 gives key 13 % 6 = 1, Right, and modifier 13 / 6
      // = 2, Ctrl.
      action.key = kMovingKeys[which % std::size(kMovingKeys)];
      action.modifiers = Qt::KeyboardModifiers(
          kMovingModifiers[(which / std::size(kMovingKeys)) % std::size(kMovingModifiers)]);
    } else if (choice < 18) {
      action.kind = TEditAction::TKind::Type;
      const int count = 1 + reader.Next() % 3;
      for (int k = 0; k < count; ++k) action.text += kTyped[reader.Next() % std::size(kTyped)];
    } else {
      // Near where a piece of a line starts: kPieceLength characters or a multiple of it into a
      // line of the first text; or near a line's end; or anywhere.
      const int where = reader.Next();
      const int line = where % lineCount;
      const qsizetype piece = starts[line] + (where / 4 % 7) * TMemo::kPieceLength;
      if (choice < 27) {
        action.kind = choice < 23   ? TEditAction::TKind::AtRow
                      : choice < 25 ? TEditAction::TKind::AtRowEnd
                                    : TEditAction::TKind::At;
        // Up to four characters either side of that start.
        action.offset = piece + reader.Next() % 9 - 4;
      } else if (choice < 30) {
        action.kind = TEditAction::TKind::At;
        action.offset = ends[line] - reader.Next() % 5;
      } else {
        action.kind = TEditAction::TKind::At;
        const int high = reader.Next();
        const int middle = reader.Next();
        // The first two bytes are read in statements of their own, because the order in which one
        // expression would make the three calls is unspecified. The remainder by length + 1 lets
        // the very end of the text be chosen.
        action.offset = (high << 16 | middle << 8 | reader.Next()) % (length + 1);
      }
      // Four before the start of the first line would be -4, which the readable form has no way to
      // write.
      action.offset = std::max<qsizetype>(action.offset, 0);
    }
    script.actions.push_back(action);
  }
  return script;
}

void ApplyAction(QPlainTextEdit& box, const TEditAction& action) {
  int position = -1;
  switch (action.kind) {
    case TEditAction::TKind::Type: TypeText(box, action.text); return;
    case TEditAction::TKind::Key: QTest::keyClick(&box, action.key, action.modifiers); return;
    // The place is worked out against the box as it is now, since earlier actions may have changed
    // its text and its pieces.
    case TEditAction::TKind::At: position = Position(Paragraphs(box), action.offset, false); break;
    case TEditAction::TKind::AtRow: position = RowPosition(box, action.offset, false); break;
    case TEditAction::TKind::AtRowEnd: position = RowPosition(box, action.offset, true); break;
  }
  QTextCursor cursor = box.textCursor();
  // Moves the anchor along with the caret, so a selection is dropped as by a plain click.
  // textCursor() returns a copy, hence the cursor is set back on the box.
  cursor.setPosition(position);
  box.setTextCursor(cursor);
  box.ensureCursorVisible();  // where the user scrolled to click
}

// Offsets hide the joins between pieces, so a caret at the end of one piece and a caret at the
// start of the next compare equal.
TCaretPlace CaretPlace(const QPlainTextEdit& box) {
  const QList<TParagraph> paragraphs = Paragraphs(box);
  const QTextCursor cursor = box.textCursor();
  return {Offset(paragraphs, *box.document(), cursor.position()),
          Offset(paragraphs, *box.document(), cursor.anchor())};
}

QList<qsizetype> RowStarts(const QPlainTextEdit& box) { return RowStarts(box, Paragraphs(box)); }

}  // namespace valedix::test
