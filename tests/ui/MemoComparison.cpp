#include "tests/ui/MemoComparison.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/BoxText.h"
#include "ui/Memo.h"

namespace valedix::test {
namespace {

// A plain box whose copy keeps every character: Qt's own turns no-break spaces into spaces and
// line separators into line breaks, which a TMemo's copy must not be measured against. Its undo
// and redo take a step the user sees, as the TMemo's do.
class TReferenceBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool undoes = event->matches(QKeySequence::Undo);
    if (isReadOnly() || (!undoes && !event->matches(QKeySequence::Redo))) {
      QPlainTextEdit::keyPressEvent(event);
      return;
    }
    // Raw, as plain text would read a line separator as a line break.
    const auto text = [this] { return document()->toRawText(); };
    undoes ? UndoSeenStep(*this, text) : RedoSeenStep(*this, text);
    event->accept();
  }

  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    return data;
  }
};

// Lines as '\n' apart, whether a box gives U+2029 or '\n' between them.
QString Lines(QString text) { return text.replace(QChar::ParagraphSeparator, u'\n'); }

struct TState {
  QString text;
  QString clipboard;
  QString accessibleText;
  TCaretPlace caret;
  QList<qsizetype> rows;
};

TState StateOf(const QPlainTextEdit& box, bool accessibleText) {
  TState state{Lines(BoxText(box)),
               QGuiApplication::clipboard()->text(),
               {},
               CaretPlace(box),
               RowStarts(box)};
  if (accessibleText) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QPlainTextEdit*>(&box));
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    state.accessibleText = text ? Lines(text->text(0, text->characterCount()))
                                : QStringLiteral("(no accessible text)");
  }
  return state;
}

// The box as the window's design has the sales page's.
void SetUp(QPlainTextEdit& box) {
  box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box.setTabChangesFocus(true);
  box.setGeometry(24, 16, 649, 297);
  box.setTabStopDistance(box.fontMetrics().averageCharWidth() * 8);
  box.show();
  box.setFocus();
}

// Runs the script on the box from its first text, telling `visit` the state after setting the
// text (step 0) and after each action, until `visit` returns false. With `follow`, the box then
// takes the caret and anchor it gives for that step.
void Run(QPlainTextEdit& box, const TEditScript& script, bool accessibleText,
         const std::function<bool(int, const TState&)>& visit,
         const QList<TCaretPlace>* follow = nullptr) {
  QGuiApplication::clipboard()->setText(TMemoComparison::kClipboardText);
  for (int step = 0; step <= script.actions.size(); ++step) {
    if (step > 0) ApplyAction(box, script.actions[step - 1]);
    if (!visit(step, StateOf(box, accessibleText))) return;
    if (follow && step < follow->size()) {
      const int end = box.document()->characterCount() - 1;
      QTextCursor cursor = box.textCursor();
      cursor.setPosition(int(std::min<qsizetype>((*follow)[step].anchor, end)));
      cursor.setPosition(int(std::min<qsizetype>((*follow)[step].caret, end)),
                         QTextCursor::KeepAnchor);
      box.setTextCursor(cursor);
    }
  }
}

QString After(const TEditScript& script, int step) {
  if (step == 0) return QStringLiteral("after setting the text");
  return QStringLiteral("after action %1 of %2 (%3)")
      .arg(step)
      .arg(script.actions.size())
      .arg(script.actions[step - 1].Readable());
}

// Both texts around where they first differ.
QString TextDifference(const QString& what, const QString& box, const QString& plain) {
  qsizetype at = 0;
  while (at < box.size() && at < plain.size() && box[at] == plain[at]) ++at;
  const qsizetype from = std::max<qsizetype>(at - 30, 0);
  auto around = [&](const QString& text) {
    return (from > 0 ? QStringLiteral("...") : QString()) +
           Quoted(QStringView(text).mid(from, 60)) +
           (from + 60 < text.size() ? QStringLiteral("...") : QString());
  };
  return QStringLiteral(
             "%1 differs at offset %2 (%3 characters in the TMemo, %4 in the plain box)"
             ":\n  TMemo:     %5\n  plain box: %6")
      .arg(what)
      .arg(at)
      .arg(box.size())
      .arg(plain.size())
      .arg(around(box), around(plain));
}

QString CaretDifference(const TCaretPlace& box, const TCaretPlace& plain) {
  return QStringLiteral(
             "the caret is at %1 (anchor %2) in the TMemo, at %3 (anchor %4) in the "
             "plain box")
      .arg(box.caret)
      .arg(box.anchor)
      .arg(plain.caret)
      .arg(plain.anchor);
}

QString RowsDifference(const QList<qsizetype>& box, const QList<qsizetype>& plain) {
  qsizetype row = 0;
  while (row < box.size() && row < plain.size() && box[row] == plain[row]) ++row;
  auto start = [row](const QList<qsizetype>& rows) {
    return row < rows.size() ? QStringLiteral("at offset %1").arg(rows[row])
                             : QStringLiteral("nowhere");
  };
  return QStringLiteral("row %1 starts %2 in the TMemo, %3 in the plain box (%4 rows against %5)")
      .arg(row)
      .arg(start(box), start(plain))
      .arg(box.size())
      .arg(plain.size());
}

// Where the boxes first differ in one respect: after which step, and how.
struct TDivergence {
  int step = -1;
  QString how;

  void Note(int at, QString difference) {
    if (step >= 0) return;
    step = at;
    how = std::move(difference);
  }
};

}  // namespace

const QString TMemoComparison::kClipboardText =
    QStringLiteral("<b>pasted</b>\u00a0text\nand a second line");

TMemoComparison::TMemoComparison(TMemoChecks compared)
    : m_compared(compared), m_window(std::make_unique<QWidget>()) {
  m_window->setFont(QFont(QStringLiteral("Arial"), 8));
  m_window->resize(697, 329);
  m_window->show();
  m_window->activateWindow();
  (void)QTest::qWaitForWindowActive(m_window.get());
}

TMemoComparison::~TMemoComparison() = default;

QString TMemoComparison::Difference(const TEditScript& script) {
  const QString initialText = script.InitialText();
  // The TMemo goes first; the plain box then does the same edits where the TMemo did them. A key
  // that moves the caret by rows may land elsewhere in the two, since a piece that was edited
  // wraps on its own; what an edit does at the same place must be the same.
  QList<TState> memoStates;
  QList<TCaretPlace> memoCarets;
  {
    TMemo memo(m_window.get());
    SetUp(memo);
    memo.SetPlainText(initialText);
    Run(memo, script, m_compared.accessibleText, [&](int, const TState& state) {
      memoStates.push_back(state);
      memoCarets.push_back(state.caret);
      return true;
    });
  }

  // A difference in the text or the clipboard ends the run; the others are told when nothing
  // else differs, or as having come first.
  TDivergence text, readAloud, rows, caret;
  {
    TReferenceBox box(m_window.get());
    SetUp(box);
    box.setPlainText(initialText);
    Run(
        box, script, false,
        [&](int at, const TState& plain) {
          const TState& state = memoStates[at];
          if (m_compared.text && state.text != plain.text) {
            text.Note(at, TextDifference(QStringLiteral("the text"), state.text, plain.text));
          } else if (m_compared.clipboard && state.clipboard != plain.clipboard) {
            text.Note(at, TextDifference(QStringLiteral("the clipboard's text"), state.clipboard,
                                         plain.clipboard));
          }
          if (m_compared.accessibleText && state.accessibleText != plain.text) {
            readAloud.Note(at, TextDifference(QStringLiteral("the accessible text"),
                                              state.accessibleText, plain.text));
          }
          if (state.rows != plain.rows) rows.Note(at, RowsDifference(state.rows, plain.rows));
          if (state.caret != plain.caret) {
            caret.Note(at, CaretDifference(state.caret, plain.caret));
          }
          return text.step < 0;
        },
        m_compared.caret ? nullptr : &memoCarets);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  TDivergence told = text;
  for (const auto& [divergence, compared] :
       {std::pair(readAloud, true), std::pair(rows, m_compared.rows),
        std::pair(caret, m_compared.caret)}) {
    if (compared && told.step < 0) told = divergence;
  }
  if (told.step < 0) return {};
  QString difference = After(script, told.step) + QStringLiteral(", ") + told.how +
                       QStringLiteral("\n  script: ") + script.Readable();
  for (const auto& [divergence, what] :
       {std::pair(rows, QStringLiteral("rows")), std::pair(caret, QStringLiteral("carets"))}) {
    if (divergence.step >= 0 && divergence.step < told.step) {
      difference += QStringLiteral("\n  (the %1 differed before that, %2: %3)")
                        .arg(what, After(script, divergence.step), divergence.how);
    }
  }
  return difference;
}

}  // namespace valedix::test
