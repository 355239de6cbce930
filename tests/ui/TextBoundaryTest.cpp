#include <QtTest>
#include <random>
#include <string>
#include <vector>

#include "ui/TextBoundary.h"

using namespace valedix;

namespace {

// Windows-1252 bytes, or "-" when the text has none there.
QByteArray CodePage(const std::optional<std::string>& bytes) {
  return bytes ? QByteArray::fromStdString(*bytes) : QByteArray("-");
}

}  // namespace

class TextBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: the text, its Windows-1252 bytes ("-" when it has none there) and its UTF-8.
  void ToBytesByTable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("ascii") << "plain <b>" << QByteArray("plain <b>") << QByteArray("plain <b>");
    QTest::newRow("LF") << "a\nb" << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("CR LF stays one break")
        << "a\r\nb" << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("lone CR") << "a\rb" << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    // A script's string may hold them, where a line break would end it.
    QTest::newRow("paragraph separator kept")
        << QString("a") + QChar(0x2029) + "b" << QByteArray("-")
        << QByteArray(
               "a\xe2\x80\xa9"
               "b");
    QTest::newRow("line separator kept") << QString("a") + QChar(0x2028) + "b" << QByteArray("-")
                                         << QByteArray(
                                                "a\xe2\x80\xa8"
                                                "b");
    QTest::newRow("latin-1") << QString::fromUtf8("caf\u00e9 \u00a0\u00ff")
                             << QByteArray("caf\xe9 \xa0\xff")
                             << QByteArray("caf\xc3\xa9 \xc2\xa0\xc3\xbf");
    QTest::newRow("windows-1252 extras")
        << QString::fromUtf8("\u20ac\u201c\u2014\u0153") << QByteArray("\x80\x93\x97\x9c")
        << QByteArray("\xe2\x82\xac\xe2\x80\x9c\xe2\x80\x94\xc5\x93");
    QTest::newRow("undefined byte kept")
        << QString(QChar(0x81)) << QByteArray("\x81") << QByteArray("\xc2\x81");
    QTest::newRow("C1 control without a byte")
        << QString(QChar(0x80)) << QByteArray("-") << QByteArray("\xc2\x80");
    QTest::newRow("emoji") << QString::fromUtf8("hot \U0001F525!") << QByteArray("-")
                           << QByteArray("hot \xf0\x9f\x94\xa5!");
    QTest::newRow("greek") << QString::fromUtf8("\u03b1\u03b2") << QByteArray("-")
                           << QByteArray("\xce\xb1\xce\xb2");
    QTest::newRow("chinese") << QString::fromUtf8("\u4ef7") << QByteArray("-")
                             << QByteArray("\xe4\xbb\xb7");
    QTest::newRow("arrow after a fitting text")
        << QString::fromUtf8("\u20ac 5 \u2192") << QByteArray("-")
        << QByteArray("\xe2\x82\xac 5 \xe2\x86\x92");
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) + "x" << QByteArray("-") << QByteArray("\xef\xbf\xbdx");
    QTest::newRow("lone low surrogate")
        << QString(QChar(0xDC00)) + "x" << QByteArray("-") << QByteArray("\xef\xbf\xbdx");
  }
  void ToBytesByTable() {
    QFETCH(QString, text);
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, utf8);
    QCOMPARE(CodePage(ToWindows1252(text)), codePage);
    QCOMPARE(QByteArray::fromStdString(ToUtf8(text)), utf8);
  }

  // Long texts are converted sixteen characters at a time. Each case above, at every place in and
  // around such a block of plain text, must come out as it does on its own.
  void ToBytesInLongText_data() { ToBytesByTable_data(); }
  void ToBytesInLongText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, utf8);
    for (int before = 0; before <= 33; ++before) {
      const QString plain(before, u'x');
      const QString long_ = plain + text + QString(80, u'y');
      const auto around = [before](const QByteArray& bytes) {
        return QByteArray(before, 'x') + bytes + QByteArray(80, 'y');
      };
      QCOMPARE(CodePage(ToWindows1252(long_)), codePage == "-" ? codePage : around(codePage));
      QCOMPARE(QByteArray::fromStdString(ToUtf8(long_)), around(utf8));
    }
  }

  // The bytes are handed on a few kilobytes at a time; none may be lost or doubled there.
  void ToBytesOfManyKilobytes() {
    const QString line = QString::fromUtf8("<p>caf\u00e9 \u4ef7\u683c \u201cnow\u201d</p>\n");
    const QString fitting = QString::fromUtf8("<p>caf\u00e9 \u201cnow\u201d</p>\n");
    QString text, fittingText;
    std::string expected, expectedFitting;
    for (int k = 0; k < 3000; ++k) {
      text += line;
      expected += ToUtf8(line);
      fittingText += fitting;
      expectedFitting += *ToWindows1252(fitting);
    }
    QCOMPARE(ToUtf8(text), expected);
    QCOMPARE(ToWindows1252(fittingText), expectedFitting);
    // One character that does not fit, at the very end of it all, is enough.
    QCOMPARE(ToWindows1252(fittingText + QChar(0x2192)), std::nullopt);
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
        QChar(0xD800), QChar(0x81), QChar(0x4EF7)};
    const std::string bytePieces[] = {"a", "\r\n", "\r", "\n", "\x80", "\x9f", "\xe9", "\x81"};
    std::mt19937 random(1222);
    for (int round = 0; round < 300; ++round) {
      // Every other round keeps to characters that Windows-1252 has.
      const size_t pieceCount = round % 2 ? std::size(pieces) : 8;
      QString text;
      std::string expected, expectedUtf8, bytes;
      QString expectedText, expectedEditorText;
      const int count = int(random() % 200);
      for (int k = 0; k < count; ++k) {
        if (random() % 3 == 0) {
          const QString& piece = pieces[random() % pieceCount];
          // A lone CR followed by LF would join with it: keep pieces apart with a letter.
          text += piece + u'z';
          expected += ToWindows1252(piece).value_or("-") + 'z';
          expectedUtf8 += ToUtf8(piece) + 'z';
        } else {
          const qsizetype run = random() % 20;
          text += QString(run, u'p');
          expected += std::string(size_t(run), 'p');
          expectedUtf8 += std::string(size_t(run), 'p');
        }
        const std::string& piece = bytePieces[random() % std::size(bytePieces)];
        bytes += piece + 'q';
        expectedText += FromCodePage(piece) + u'q';
        expectedEditorText += FromCodePageForEditor(piece) + u'q';
      }
      const bool fits = expected.find('-') == std::string::npos;
      QCOMPARE(CodePage(ToWindows1252(text)), fits ? QByteArray::fromStdString(expected) : "-");
      QCOMPARE(ToUtf8(text), expectedUtf8);
      QCOMPARE(FromCodePage(bytes), expectedText);
      QCOMPARE(FromCodePageForEditor(bytes), expectedEditorText);
      // UTF-8 back to the text: what the editor holds, lone surrogates aside.
      QString editorText = text;
      editorText.replace("\r\n", "\n").replace(u'\r', u'\n').replace(QChar(0xD800), QChar(0xFFFD));
      QCOMPARE(FromBytesForEditor(expectedUtf8, TTextEncoding::Utf8), editorText);
    }
  }

  void EveryByteSurvivesTheRoundTrip() {
    std::string all;
    for (int b = 0; b < 256; ++b) {
      if (b != '\r' && b != '\n') all += char(b);
    }
    QCOMPARE(ToWindows1252(FromCodePage(all)), all);
    QCOMPARE(FromCodePage("\x80\x9f").at(0), QChar(0x20AC));
    QCOMPARE(FromCodePage("\x80\x9f").at(1), QChar(0x0178));
  }

  void EditorTextHasOneBreakPerLineEnd() {
    for (const TTextEncoding encoding : {TTextEncoding::Windows1252, TTextEncoding::Utf8}) {
      QCOMPARE(FromBytesForEditor("a\r\nb\rc\nd\r\r\n", encoding), QString("a\nb\nc\nd\n\n"));
      QCOMPARE(FromBytes("a\r\nb", encoding), QString("a\r\nb"));
    }
    QCOMPARE(FromBytes("\xe2\x86\x92\xf0\x9f\x94\xa5", TTextEncoding::Utf8),
             QString::fromUtf8("\u2192\U0001F525"));
  }
};

QTEST_MAIN(TextBoundaryTest)
#include "TextBoundaryTest.moc"
