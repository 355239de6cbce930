#include <QAccessible>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "ui/BoxText.h"
#include "ui/Memo.h"

using namespace valedix;

namespace {

const QChar kBreak = u'\n';

// A page body as minified HTML: one line of tags and words, with characters beyond Latin-1 and a
// long run without a place to break (an inline picture), which the box must break anywhere.
QString MinifiedLine(qsizetype size) {
  QString line;
  for (int k = 0; line.size() < size; ++k) {
    line += QString::fromUtf8(
                "<div class=\"offer-%1\"><p>Caf\u00e9 \u201cdeal\u201d \U0001F525 now&nbsp;only "
                "\u20ac%1</p><a href=\"/buy?id=%1\">Buy</a></div>")
                .arg(k);
    if (k % 97 == 5) line += "<img src=\"data:image/png;base64," + QString(3000, u'Q') + "\">";
  }
  return line;
}

// The rows the box shows, each as the text it holds.
QStringList Rows(QPlainTextEdit& box) {
  QStringList rows;
  for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
    box.document()->documentLayout()->blockBoundingRect(block);  // lays the paragraph out
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      rows << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
  }
  return rows;
}

// The text with its line breaks as the box gives them back.
QString Held(QString text) { return text.replace("\r\n", "\n").replace(u'\r', u'\n'); }

}  // namespace

// The place in the box's document of the character at `index` of `held`, the text it holds;
// places between pieces count once, at the start of the later piece.
int Place(QPlainTextEdit& box, const QString& held, qsizetype index) {
  qsizetype consumed = 0;
  for (QTextBlock block = box.document()->firstBlock();; block = block.next()) {
    const qsizetype length = block.length() - 1;
    if (index < consumed + length || !block.next().isValid()) {
      return block.position() + int(index - consumed);
    }
    consumed += length;
    if (index == consumed && held.mid(consumed, 1) != QString(kBreak)) {
      return block.next().position();
    }
    if (held.mid(consumed, 1) == QString(kBreak)) {
      if (index == consumed) return block.position() + int(length);
      ++consumed;
    }
  }
}

class MemoTest : public QObject {
  Q_OBJECT

 private:
  // The box as the window's design has the sales page's, beside a plain QPlainTextEdit made the
  // same way, which holds every line as one paragraph.
  std::unique_ptr<QWidget> m_window;
  TMemo* m_memo = nullptr;
  QPlainTextEdit* m_plain = nullptr;

  void Show() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  }
  void PutCaret(qsizetype index) {
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(Place(*m_memo, m_memo->Text(), index));
    m_memo->setTextCursor(cursor);
  }
  // The index in RawText of the first piece after the first, where the line goes on.
  qsizetype SecondPieceStart() { return m_memo->document()->firstBlock().next().position() - 1; }

 private slots:
  void init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(700, 650);
    m_window->setFont(QFont("Arial", 8));
    m_memo = new TMemo(m_window.get());
    m_plain = new QPlainTextEdit(m_window.get());
    for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(m_memo), m_plain}) {
      box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setTabChangesFocus(true);
    }
    m_memo->setGeometry(24, 16, 649, 297);
    m_plain->setGeometry(24, 330, 649, 297);
  }
  void cleanup() { m_window.reset(); }

  // Set before the box is first shown, as the wizard fills boxes on panels not shown yet.
  void WrapsLongLinesAsOneParagraphWould_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one long line") << MinifiedLine(100'000);
    QTest::newRow("long and short lines, CR LF")
        << "<html>\r\n" + MinifiedLine(30'000) + "\r\n\r\n<p>short</p>\r\n" + MinifiedLine(20'000);
    QTest::newRow("a long word only") << QString(40'000, u'x');
    QTest::newRow("tabs") << MinifiedLine(20'000).replace("<p>", "\t<p>");
  }
  void WrapsLongLinesAsOneParagraphWould() {
    QFETCH(QString, text);
    m_memo->SetPlainText(text);
    Show();
    m_plain->setPlainText(text);
    QVERIFY(m_memo->blockCount() > m_plain->blockCount());  // held in pieces
    QCOMPARE(Rows(*m_memo), Rows(*m_plain));
    QCOMPARE(m_memo->Text(), Held(text));
    QVERIFY(!m_memo->document()->isUndoAvailable());
  }

  // Pasted into the middle of a long line, at its start, over a selection; undone in one step.
  void PasteReadsBackAsPastedAndUndoesAtOnce_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("pasted");
    const QString line = MinifiedLine(50'000);
    QTest::newRow("lines into a long line") << line << 30'000 << 30'000 << "a\r\nb\nc\rd";
    QTest::newRow("short lines into short ones") << "first\nsecond" << 3 << 8 << "a\r\nb";
    QTest::newRow("a long line into short ones")
        << "first\nsecond" << 3 << 3 << "x" + MinifiedLine(60'000) + "\ny";
    QTest::newRow("over pieces") << line << 5'000 << 45'000 << "new";
    QTest::newRow("at the start") << line << 0 << 0 << "<!-- -->\n";
    QTest::newRow("at the end") << line << 50'000 << 50'000 << "\n";
  }
  void PasteReadsBackAsPastedAndUndoesAtOnce() {
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, pasted);
    Show();
    m_memo->SetPlainText(before);
    const QString held = m_memo->Text();
    to = std::min<int>(to, held.size());
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(Place(*m_memo, held, from));
    cursor.setPosition(Place(*m_memo, held, to), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(pasted);
    m_memo->paste();

    const QString expected = held.left(from) + Held(pasted) + held.mid(to);
    QCOMPARE(m_memo->Text(), expected);
    QCOMPARE(Place(*m_memo, expected, from + Held(pasted).size()), m_memo->textCursor().position());
    m_plain->setPlainText(expected);
    QCOMPARE(Rows(*m_memo), Rows(*m_plain));
    m_memo->undo();
    QCOMPARE(m_memo->Text(), held);
  }

  // At the place where one piece of a line ends and the next begins, each key does what it does
  // anywhere else in a line: the user never sees the pieces.
  void KeysAtThePlaceBetweenPieces_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("offset");  // where the caret goes, from that place
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("deleted");       // characters gone before the place (< 0: after it)
    QTest::addColumn<QString>("inserted");  // what the text gains there
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "" << 1 << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "" << -1 << "";
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "" << 0 << QString(kBreak);
    QTest::newRow("Left, then type") << int(Qt::Key_Left) << 0 << "Z" << 0 << "";
    QTest::newRow("Right, then type") << int(Qt::Key_Right) << -1 << "Z" << 0 << "";
  }
  void KeysAtThePlaceBetweenPieces() {
    QFETCH(int, key);
    QFETCH(int, offset);
    QFETCH(QString, typed);
    QFETCH(int, deleted);
    QFETCH(QString, inserted);
    Show();
    const QString line = MinifiedLine(30'000);
    m_memo->SetPlainText(line);
    m_memo->setFocus();
    const qsizetype at = SecondPieceStart();
    PutCaret(at + offset);
    QTest::keyClick(m_memo, Qt::Key(key));
    QTest::keyClicks(m_memo, typed);

    QString expected = line;
    if (deleted > 0) expected.remove(at - deleted, deleted);
    if (deleted < 0) expected.remove(at, -deleted);
    if (key == Qt::Key_Left) expected.insert(at - 1, typed);
    if (key == Qt::Key_Right) expected.insert(at, typed);
    expected.insert(at - std::max(deleted, 0), inserted);
    QCOMPARE(m_memo->Text(), expected);
  }

  // A piece whose characters are all deleted would show as an empty row.
  void DeletingAWholePieceLeavesNoEmptyRow() {
    Show();
    const QString line = MinifiedLine(30'000);
    m_memo->SetPlainText(line);
    m_memo->setFocus();
    const qsizetype at = SecondPieceStart();
    const QTextBlock second = m_memo->document()->firstBlock().next();
    const int length = second.length() - 1;
    QTextCursor cursor(second);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    QTest::keyClick(m_memo, Qt::Key_Delete);
    const QString expected = line.left(at) + line.mid(at + length);
    QCOMPARE(m_memo->Text(), expected);
    for (QTextBlock block = m_memo->document()->firstBlock(); block.isValid();
         block = block.next()) {
      QVERIFY(block.length() > 1);
    }
  }

  void CopyGivesTheLineWithoutBreaks() {
    Show();
    const QString text = MinifiedLine(30'000) + "\n<p>end</p>";
    m_memo->SetPlainText(text);
    m_memo->selectAll();
    m_memo->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
  }

  // Whatever the box holds is what it gives back, what it copies, what a paste of that copy puts
  // back, and what screen readers read: no-break spaces, line and paragraph separators and the
  // characters a QTextDocument keeps as paragraph breaks, in short lines and long ones.
  void EveryCharacterReadsBackAsHeld_data() {
    QTest::addColumn<QString>("text");
    const QString special = QString("a") + QChar(QChar::Nbsp) + "b" + QChar(QChar::LineSeparator) +
                            "c" + QChar(QChar::ParagraphSeparator) + "d" + QChar(0xFDD0) + "e" +
                            QChar(0xFDD1) + "\nf";
    QTest::newRow("short lines") << special;
    QTest::newRow("in a long line") << MinifiedLine(20'000) + special + MinifiedLine(20'000);
    QTest::newRow("a long line after a paragraph separator")
        << QChar(QChar::ParagraphSeparator) + MinifiedLine(20'000);
  }
  void EveryCharacterReadsBackAsHeld() {
    QFETCH(QString, text);
    Show();
    m_memo->SetPlainText(text);
    QCOMPARE(m_memo->Text(), text);
    QCOMPARE(BoxText(*m_memo), text);
    QAccessibleTextInterface* accessible =
        QAccessible::queryAccessibleInterface(m_memo)->textInterface();
    QCOMPARE(accessible->text(0, accessible->characterCount()), text);

    m_memo->selectAll();
    m_memo->cut();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(m_memo->Text(), QString());
    m_memo->paste();
    QCOMPARE(m_memo->Text(), text);
    m_memo->undo();
    m_memo->undo();
    QCOMPARE(m_memo->Text(), text);
    QCOMPARE(accessible->text(0, accessible->characterCount()), text);

    // A part of a line, copied from the middle of the text.
    const qsizetype from = text.size() / 3, to = 2 * text.size() / 3;
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(m_memo->Position(from));
    cursor.setPosition(m_memo->Position(to), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    m_memo->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text.mid(from, to - from));
    int start = 0, end = 0;
    accessible->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(int(from), int(to)));
  }

  // The scroll bar is drawn in bands of rows, to keep Qt from sharing the groove's fill among
  // threads; it looks as a plain box's does, whatever the text and state.
  void ScrollBarLooksAsAPlainBoxs_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dragged");
    QTest::newRow("empty") << 0 << true << false;
    QTest::newRow("scrolled") << 400 << true << false;
    QTest::newRow("handle dragged") << 400 << true << true;
    QTest::newRow("disabled") << 400 << false << false;
  }
  void ScrollBarLooksAsAPlainBoxs() {
    QFETCH(int, lines);
    QFETCH(bool, enabled);
    QFETCH(bool, dragged);
    QStringList text;
    for (int n = 0; n < lines; ++n) text.append(QString("line %1").arg(n));
    Show();
    for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(m_memo), m_plain}) {
      box->setPlainText(text.join('\n'));
      box->setEnabled(enabled);
      box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 3);
      box->verticalScrollBar()->setSliderDown(dragged);
    }
    const QImage banded = m_memo->verticalScrollBar()->grab().toImage();
    QVERIFY(banded.height() > 200);
    QCOMPARE(banded, m_plain->verticalScrollBar()->grab().toImage());
  }

  // Short lines stay one paragraph each, as in any QPlainTextEdit.
  void ShortLinesAreHeldAsTheyAre() {
    const QString text = "a\r\nb\rc\n\n" + QString(TMemo::kLongLine, u'x');
    m_memo->SetPlainText(text);
    QCOMPARE(m_memo->blockCount(), 5);
    QCOMPARE(m_memo->Text(), Held(text));
    QCOMPARE(m_memo->Text(), m_memo->document()->toPlainText());
  }

  // Each Ctrl+Z takes back an edit the user sees, and each Ctrl+Shift+Z puts one back: Qt makes
  // Enter two steps, one of which changes nothing, and a paste of the selection's own text
  // changes nothing.
  void EachUndoAndRedoIsAnEditTheUserSees() {
    Show();
    m_memo->setFocus();
    m_memo->SetPlainText("first");
    m_memo->moveCursor(QTextCursor::End);
    QTest::keyClick(m_memo, Qt::Key_Return);
    QTest::keyClick(m_memo, Qt::Key_Return);
    m_memo->selectAll();
    m_memo->copy();
    m_memo->paste();
    QTest::keyClick(m_memo, Qt::Key_Return);
    QTest::keyClicks(m_memo, "last");
    const QStringList states{"first", "first\n", "first\n\n", "first\n\n\n", "first\n\n\nlast"};
    QCOMPARE(m_memo->Text(), states.back());
    for (qsizetype n = states.size() - 2; n >= 0; --n) {
      QTest::keySequence(m_memo, QKeySequence::Undo);
      QCOMPARE(m_memo->Text(), states[n]);
    }
    for (qsizetype n = 1; n < states.size(); ++n) {
      QTest::keySequence(m_memo, QKeySequence::Redo);
      QCOMPARE(m_memo->Text(), states[n]);
    }
  }
};

QTEST_MAIN(MemoTest)
#include "MemoTest.moc"
