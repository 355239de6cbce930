#include <QApplication>
#include <QtTest>
#include <future>

#include "ui/ProgramLanguage.h"

using namespace valedix;

// The language chosen from the user's list, and the words it brings: the program's own and Qt's.
class ProgramLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void ChoosesTheFirstLanguageItHas_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // Portuguese and Chinese readers get the variant there is, rather than English.
    QTest::newRow("European Portuguese") << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
    QTest::newRow("Traditional Chinese") << QStringList{"zh-Hant-TW", "zh-TW", "zh"} << "zh_CN";
    QTest::newRow("a language it lacks, then one it has")
        << QStringList{"sv-SE", "sv", "ja-JP", "ja"} << "ja";
    QTest::newRow("English before another") << QStringList{"en-GB", "en", "it-IT", "it"} << "en";
    QTest::newRow("the C locale") << QStringList{"C"} << "en";
    QTest::newRow("none") << QStringList{} << "en";
  }
  void ChoosesTheFirstLanguageItHas() {
    QFETCH(QStringList, languages);
    QFETCH(QString, spoken);
    QCOMPARE(SetProgramLanguage(languages), spoken);
    QCOMPARE(ProgramLocale().name().section(u'_', 0, 0), spoken.section(u'_', 0, 0));
  }

  // Italian, then back to English: each language replaces the one before, Qt's words with it.
  void BringsItsOwnWordsAndQts() {
    const auto words = [] {
      return QStringList{QCoreApplication::translate("valedix::TMainForm", "Start afresh"),
                         QCoreApplication::translate("QFileDialog", "&Open")};
    };
    const QStringList english{"Start afresh", "&Open"};
    QCOMPARE(SetProgramLanguage({"it-IT", "it"}), QString("it"));
    // Qt's translation is read when Qt first asks for one of its words, here from another thread,
    // as a page being read on a worker may.
    const QString openOnWorker = std::async(std::launch::async, [] {
                                   return QCoreApplication::translate("QFileDialog", "&Open");
                                 }).get();
    const QStringList italian = words();
    QCOMPARE(openOnWorker, italian[1]);
    QVERIFY2(italian[0] != english[0], qPrintable(italian[0]));
    QVERIFY2(italian[1] != english[1], qPrintable(italian[1]));
    QCOMPARE(SetProgramLanguage({"en-US"}), QString("en"));
    QCOMPARE(words(), english);
  }
};

QTEST_MAIN(ProgramLanguageTest)
#include "ProgramLanguageTest.moc"
