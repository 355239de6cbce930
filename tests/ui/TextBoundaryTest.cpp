#include <QtTest>
#include <random>
#include <string>
#include <vector>

#include "ui/TextBoundary.h"

using namespace valedix;

class TextBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  void ToCodePageByTable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "plain <b>" << QByteArray("plain <b>");
    QTest::newRow("LF") << "a\nb" << QByteArray("a\r\nb");
    QTest::newRow("CR LF stays one break") << "a\r\nb" << QByteArray("a\r\nb");
    QTest::newRow("lone CR") << "a\rb" << QByteArray("a\r\nb");
    QTest::newRow("paragraph separator")
        << QString("a") + QChar(0x2029) + "b" << QByteArray("a\r\nb");
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << QByteArray("a\r\nb");
    QTest::newRow("latin-1") << QString::fromUtf8("caf\u00e9 \u00a0\u00ff")
                             << QByteArray("caf\xe9 \xa0\xff");
    QTest::newRow("windows-1252 extras")
        << QString::fromUtf8("\u20ac\u201c\u201d\u2014\u2122\u0153")
        << QByteArray("\x80\x93\x94\x97\x99\x9c");
    QTest::newRow("emoji") << QString::fromUtf8("hot \U0001F525!") << QByteArray("hot &#128293;!");
    QTest::newRow("greek") << QString::fromUtf8("\u03b1\u03b2") << QByteArray("&#945;&#946;");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << QByteArray("&#65533;x");
    QTest::newRow("undefined byte kept") << QString(QChar(0x81)) << QByteArray("\x81");
  }
  void ToCodePageByTable() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ToCodePage(text)), bytes);
  }

  // Long texts are converted sixteen characters at a time. Each case above, at every place in and
  // around such a block of plain text, must come out as it does on its own.
  void ToCodePageInLongText_data() { ToCodePageByTable_data(); }
  void ToCodePageInLongText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    for (int before = 0; before <= 33; ++before) {
      const QString plain(before, u'x');
      const QByteArray expected = QByteArray(before, 'x') + bytes + QByteArray(80, 'y');
      QCOMPARE(QByteArray::fromStdString(ToCodePage(plain + text + QString(80, u'y'))), expected);
    }
  }

  // The bytes are handed on a few kilobytes at a time; none may be lost or doubled there.
  void ToCodePageOfManyKilobytes() {
    const QString line =
        QString::fromUtf8("<p>caf\u00e9 \U0001F525 \u201cnow\u201d</p>") + QChar(0x2029);
    QString text;
    std::string expected;
    for (int k = 0; k < 3000; ++k) {
      text += line;
      expected += ToCodePage(line);
    }
    QCOMPARE(ToCodePage(text), expected);
  }

  void FromCodePageInLongText() {
    const std::string cases[] = {"\r\n", "\r", "\n", "\r\r\n", "\n\r"};
    std::vector<std::string> all(std::begin(cases), std::end(cases));
    for (int b = 0; b < 256; ++b) all.push_back(std::string(1, char(b)));
    for (const std::string& bytes : all) {
      for (int before = 0; before <= 33; ++before) {
        const std::string text = std::string(before, 'x') + bytes + std::string(40, 'y');
        const QString plain(before, u'x'), tail(40, u'y');
        QCOMPARE(FromCodePage(text), plain + FromCodePage(bytes) + tail);
        QCOMPARE(FromCodePageForEditor(text), plain + FromCodePageForEditor(bytes) + tail);
      }
    }
    // A CR that ends a long text is a line break of its own.
    for (int before = 15; before <= 48; ++before) {
      QCOMPARE(FromCodePageForEditor(std::string(before, 'x') + "\r"),
               QString(before, u'x') + u'\n');
    }
  }

  // Random mixes, dense with everything that leaves the fast path, against the same conversion
  // done one character at a time.
  void LongMixedTextsConvertAsTheirCharactersDo() {
    const QString pieces[] = {
        "a",           "\r\n",      "\r",          "\n",         QChar(0x2029),
        QChar(0x2028), QChar(0xE9), QChar(0x20AC), QChar(0x3B1), QString::fromUtf8("\U0001F525"),
        QChar(0xD800), QChar(0x81)};
    const std::string bytePieces[] = {"a", "\r\n", "\r", "\n", "\x80", "\x9f", "\xe9", "\x81"};
    std::mt19937 random(1222);
    for (int round = 0; round < 300; ++round) {
      QString text;
      std::string expected, bytes;
      QString expectedText, expectedEditorText;
      const int count = int(random() % 200);
      for (int k = 0; k < count; ++k) {
        if (random() % 3 == 0) {
          const QString& piece = pieces[random() % std::size(pieces)];
          // A lone CR followed by LF would join with it: keep pieces apart with a letter.
          text += piece + u'z';
          expected += ToCodePage(piece) + 'z';
        } else {
          const qsizetype run = random() % 20;
          text += QString(run, u'p');
          expected += std::string(size_t(run), 'p');
        }
        const std::string& piece = bytePieces[random() % std::size(bytePieces)];
        bytes += piece + 'q';
        expectedText += FromCodePage(piece) + u'q';
        expectedEditorText += FromCodePageForEditor(piece) + u'q';
      }
      QCOMPARE(ToCodePage(text), expected);
      QCOMPARE(FromCodePage(bytes), expectedText);
      QCOMPARE(FromCodePageForEditor(bytes), expectedEditorText);
    }
  }

  void EveryByteSurvivesTheRoundTrip() {
    std::string all;
    for (int b = 0; b < 256; ++b) {
      if (b != '\r' && b != '\n') all += char(b);
    }
    QCOMPARE(ToCodePage(FromCodePage(all)), all);
    QCOMPARE(FromCodePage("\x80\x9f").at(0), QChar(0x20AC));
    QCOMPARE(FromCodePage("\x80\x9f").at(1), QChar(0x0178));
  }

  void EditorTextHasOneBreakPerLineEnd() {
    QCOMPARE(FromCodePageForEditor("a\r\nb\rc\nd\r\r\n"), QString("a\nb\nc\nd\n\n"));
    QCOMPARE(FromCodePage("a\r\nb"), QString("a\r\nb"));
  }
};

QTEST_MAIN(TextBoundaryTest)
#include "TextBoundaryTest.moc"
