#include <QtTest>
#include <memory>
#include <optional>

#include "tests/ui/MemoComparison.h"

using namespace valedix::test;

// What the user does to a TMemo, with real keys, must leave it holding, showing, copying and
// reading out to a screen reader what a plain QPlainTextEdit holds after the same keys. Each row
// is an edit script in its readable form (tests/ui/EditScript.h), most of them as the fuzzer
// (tests/fuzz/MemoFuzzer.cpp) found them: long(n) is a line long enough to be held in pieces, cut
// about every 4,096 characters where a row starts; "at row 4096" puts the caret at the start of
// the first piece after the first, "at row 4096 end" at the end of the piece before it.
class MemoEditTest : public QObject {
  Q_OBJECT

 private:
  // The plain box edits where the TMemo did, or (for the rows about where keys move the caret)
  // goes its own way from the same start, the carets compared.
  std::unique_ptr<TMemoComparison> m_following, m_carets;

 private slots:
  void initTestCase() {
    m_following = std::make_unique<TMemoComparison>();
    TMemoChecks carets;
    carets.caret = true;
    m_carets = std::make_unique<TMemoComparison>(carets);
  }
  void cleanupTestCase() {
    m_following.reset();
    m_carets.reset();
  }

  void DoesWhatAPlainBoxDoes_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("carets");

    // The text the box holds.
    QTest::newRow("select all over a long first line, then type")
        << "text=long(20000) | ctrl+a | type X" << false;
    QTest::newRow("select all over a long first line, then Enter")
        << "text=long(20000) | ctrl+a | enter" << false;
    QTest::newRow("select all over a long first line, then paste")
        << "text=long(20000) | ctrl+a | ctrl+v" << false;
    QTest::newRow("select from a later piece to the start, then Delete")
        << "text=long(20000) | at row 8192 | ctrl+shift+home | delete" << false;
    QTest::newRow("Enter at the end of a line's first piece")
        << "text=long(20000) | at row 4096 end | enter" << false;
    QTest::newRow("Enter at the end of a later piece, then any key")
        << "text=long(20000) | at row 8192 end | enter | ctrl+a" << false;
    QTest::newRow("Enter over a selection in a later piece")
        << "text=long(20000) | at 10000 | shift+right | enter" << false;
    QTest::newRow("Enter, then Backspace, at the start of a piece")
        << "text=long(20000) | at row 4096 | enter | backspace" << false;
    QTest::newRow("Shift+Backspace at the start of a piece")
        << "text=long(20000) | at row 4096 | shift+backspace" << false;
    QTest::newRow("Ctrl+Backspace at the start of a piece")
        << "text=long(20000) | at row 4096 | ctrl+backspace" << false;
    QTest::newRow("Ctrl+Delete at the end of a piece")
        << "text=long(20000) | at row 4096 end | ctrl+delete" << false;
    QTest::newRow("Ctrl+Delete in a word that runs on into the next piece")
        << "text=long(24924) | at 15100 | ctrl+delete" << false;
    QTest::newRow("select all over pieces and a line after them, Enter, then undo")
        << "text=long(20000) empty | ctrl+a | enter | ctrl+z" << false;
    // Typing is undone as one step, also where it starts a piece.
    QTest::newRow("type at the start of a piece, then undo")
        << "text=long(24924,7) empty | enter | at row 4098 | type \" \U0001F600\U0001F600\" | "
           "ctrl+z | ctrl+shift+up | shift+right | ctrl+right | ctrl+x"
        << false;
    // A plain box undoes a paste and the typing after it as one step.
    QTest::newRow("paste, type, then undo") << "text=empty | ctrl+v | type XX | ctrl+z" << false;
    // The last key of the run makes the line long enough to cut: the run is still one step.
    QTest::newRow("type a line past the long-line limit, then undo")
        << "text=long(8190,1) | at 8190 | type \u20acXX | ctrl+z | ctrl+shift+z | ctrl+z" << false;
    QTest::newRow("deletes and a cut at a piece's end, then undo")
        << "text=long(19737) | at row 12288 end | shift+backspace | ctrl+backspace | ctrl+x | "
           "shift+left | ctrl+z"
        << false;

    // What a copy puts on the clipboard: every character as the box holds it.
    QTest::newRow("copy pieces with no-break spaces")
        << "text=long(20000) | ctrl+a | ctrl+c" << false;
    QTest::newRow("copy a no-break space and a line separator in a short line")
        << "text=empty | type \"a\\u00a0b\" | shift+enter | ctrl+a | ctrl+c" << false;

    // What a screen reader gets.
    QTest::newRow("a long line read out") << "text=long(20000)" << false;

    // Where the keys move the caret, seen by typing there.
    QTest::newRow("End on the last row of a piece, then type")
        << "text=long(12033,4) | at row 4093 | up | end | type X" << true;
    QTest::newRow("Right at the end of a piece, then type")
        << "text=long(20000) | at row 4096 end | right | type X" << true;
    QTest::newRow("Ctrl+Left at the start of a piece, then type")
        << "text=long(20000) | at row 4096 | ctrl+left | type X" << true;
    QTest::newRow("Ctrl+Right at the end of a piece, then type")
        << "text=long(20000) | at row 4096 end | ctrl+right | type X" << true;
    QTest::newRow("Shift+Enter at the start of a piece")
        << "text=long(20269) empty | down | at row 4096 | shift+enter | shift+up | ctrl+backspace "
           "| "
           "enter | shift+left | at row 12284"
        << false;
    QTest::newRow("cut, undo, redo over pieces, then paste")
        << "text=short(39) long(11393,2) short(7,1) | at row 4132 | shift+end | shift+end | ctrl+x "
           "| "
           "ctrl+z | ctrl+shift+z | ctrl+v | ctrl+z"
        << true;
    QTest::newRow("paste, undo, then type") << "text=short(4) | ctrl+v | ctrl+z | type X" << true;
    QTest::newRow("type across the long-line limit, then undo the whole run")
        << "text=long(8190,1) | at 8190 | type \"  \u00e9ab\" | ctrl+z | enter" << false;
    QTest::newRow("type across the limit, type elsewhere, undo and redo")
        << "text=long(8190,1) | at 8190 | type \u20acXab | at 8190 | type \u20acXX | ctrl+z | "
           "ctrl+shift+z"
        << false;
    QTest::newRow("type an emoji across the long-line limit, then undo the whole run")
        << "text=long(8190,1) | at 8190 | type \"\u4e2d\u6587\U0001f600 \" | ctrl+z | enter"
        << false;

    // Where the rows start: as in the one line the pieces make, until a piece is edited.
    QTest::newRow("Down over a piece cut just after a line separator")
        << "text=long(24126,5) | at 16450 | down | down | type X" << true;
  }
  void DoesWhatAPlainBoxDoes() {
    QFETCH(QString, script);
    QFETCH(bool, carets);
    const std::optional<TEditScript> edits = TEditScript::FromReadable(script);
    QVERIFY2(edits, qPrintable("Not an edit script: " + script));
    const QString difference = (carets ? m_carets : m_following)->Difference(*edits);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

QTEST_MAIN(MemoEditTest)
#include "MemoEditTest.moc"
