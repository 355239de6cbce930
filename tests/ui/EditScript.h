#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <Qt>
#include <optional>

class QPlainTextEdit;

namespace valedix::test {

// One line of a script's first text. Short and long lines are made from a small repertoire of
// words, tags, spaces, tabs and characters beyond Latin-1 (é, €, CJK, an emoji, the no-break
// space, U+2028), so that rows wrap at spaces; long ones now and then hold a run of a few thousand
// characters without a space, which wraps anywhere. The seed picks another mix of the same.
struct TScriptLine {
  enum class TKind { Short, Long, Literal };
  TKind kind = TKind::Short;
  qsizetype length = 0;  // Short and Long
  int seed = 0;          // Short and Long
  QString literal;       // Literal

  QString Text() const;
  bool operator==(const TScriptLine&) const = default;
};

// What the user does next, with real key events.
struct TEditAction {
  enum class TKind {
    Type,  // types `text`, a character at a time, as a keyboard layout sends it
    Key,   // presses `key` with `modifiers`
    // Puts the caret at `offset` of the box's text (clamped to its end); a place where the box
    // holds a line in pieces is the start of the later piece, where a click at the row's start
    // puts it.
    At,
    AtRow,     // at the start of the first row that starts at or after `offset`
    AtRowEnd,  // the same place, as the end of the row before it (where End leaves the caret)
  };
  TKind kind = TKind::Type;
  QString text;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
  qsizetype offset = 0;

  // As the readable form of a script writes it: "type X", "ctrl+shift+end", "at row 4096".
  QString Readable() const;
  bool operator==(const TEditAction&) const = default;
};

// A first text and what the user does to it. Its readable form is one line, the first text and
// then the actions, each after " | ":
//
//   text=long(20000) short(40,2) empty "<p>end</p>" | ctrl+a | type "X\u00a0" | at row 4096 end
//
// short(n[,seed]) and long(n[,seed]) are made lines n characters long, empty an empty one, and
// a quoted string the line as written (\n, \t, \", \\ and \uXXXX escaped). An action is
// "type" with a word or a quoted string, a key with its modifiers (enter, backspace, delete,
// left, right, up, down, home, end, pageup, pagedown or a letter, after ctrl+ and shift+), or
// "at N", "at row N", "at row N end" (see TEditAction).
struct TEditScript {
  QList<TScriptLine> lines;
  QList<TEditAction> actions;

  // The lines joined with '\n'.
  QString InitialText() const;
  QString Readable() const;
  static std::optional<TEditScript> FromReadable(QStringView readable);
  // Any bytes make a script: one to four lines, then up to kMaxActions actions. Offsets are
  // mostly chosen near where the box would cut a long line of the first text into pieces (about
  // every 4,096 characters from its start) and near line ends.
  static TEditScript FromBytes(QByteArrayView bytes);

  static constexpr int kMaxActions = 20;
  bool operator==(const TEditScript&) const = default;
};

// Does `action` to the box, which must be shown and have the focus.
void ApplyAction(QPlainTextEdit& box, const TEditAction& action);

// Where the caret and the anchor of the box's selection are, as offsets of its text (BoxText),
// so that a box holding a line in pieces reads as one holding it whole.
struct TCaretPlace {
  qsizetype caret = -1;
  qsizetype anchor = -1;
  bool operator==(const TCaretPlace&) const = default;
};
TCaretPlace CaretPlace(const QPlainTextEdit& box);

// Where the rows that the box shows start, as offsets of its text.
QList<qsizetype> RowStarts(const QPlainTextEdit& box);

// `text` quoted and escaped as the readable form writes it, so that no-break spaces, line
// separators and line breaks can be told apart.
QString Quoted(QStringView text);

}  // namespace valedix::test
