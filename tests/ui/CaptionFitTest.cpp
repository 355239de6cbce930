// Every caption fits its control in every language the program speaks: the real window, walked
// through its steps in each, with each visible control's caption measured in its font and style,
// and no control over a neighbour or outside its panel or the window. A throw-away translation
// with every text made longer proves the layout rules without waiting for any language's words.
// The walk leaves a picture of each step per language and scale, and an index.html of them.
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>

#include "tests/ui/UiTestSupport.h"
#include "ui/CaptionFit.h"
#include "ui/KeptWork.h"
#include "ui/PanelSurface.h"
#include "ui/ProgramLanguage.h"
#include "ui/StepPanel.h"

using namespace valedix;

namespace {

const QString kShotsFolder = QStringLiteral(VALEDIX_CAPTION_SHOTS_DIR);

// The languages shipped: one translation file each.
QStringList ShippedLanguages() {
  QStringList languages;
  for (const QString& file :
       QDir(VALEDIX_TRANSLATIONS_DIR).entryList({"valedix_*.ts"}, QDir::Files, QDir::Name)) {
    languages += file.mid(int(sizeof "valedix_") - 1).chopped(3);
  }
  return languages;
}

QString WithoutMnemonic(QString text) {
  static const QRegularExpression mnemonic(QStringLiteral("&(?=[^&])"));
  return text.remove(mnemonic).replace("&&", "&");
}

// A translation file with every text of the program translated by `translate`, made into a .qm
// by lrelease and loaded; empty where `translate` returns nothing.
std::unique_ptr<QTranslator> MadeTranslation(const QString& name,
                                             const std::function<QString(QString)>& translate) {
  QFile source(QStringLiteral(VALEDIX_TRANSLATIONS_DIR "/valedix_de.ts"));
  if (!source.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(source.fileName()));
  QDir().mkpath(kShotsFolder + "/translations");
  const QString ts = kShotsFolder + "/translations/" + name + ".ts";
  QFile made(ts);
  if (!made.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("cannot write %s", qPrintable(ts));
  QXmlStreamReader in(&source);
  QXmlStreamWriter out(&made);
  out.setAutoFormatting(true);
  out.writeStartDocument();
  out.writeDTD("<!DOCTYPE TS>");
  out.writeStartElement("TS");
  out.writeAttribute("version", "2.1");
  out.writeAttribute("language", "de");
  QString context;
  while (!in.atEnd()) {
    if (in.readNext() != QXmlStreamReader::StartElement) continue;
    if (in.name() == u"context") {
      if (!context.isNull()) out.writeEndElement();
      out.writeStartElement("context");
      context = QString();
    } else if (in.name() == u"name" && context.isNull()) {
      context = in.readElementText();
      out.writeTextElement("name", context);
    } else if (in.name() == u"source") {
      const QString text = in.readElementText();
      const QString translation = translate(text);
      out.writeStartElement("message");
      out.writeTextElement("source", text);
      out.writeStartElement("translation");
      if (translation.isEmpty()) out.writeAttribute("type", "unfinished");
      out.writeCharacters(translation);
      out.writeEndElement();
      out.writeEndElement();
    }
  }
  if (!context.isNull()) out.writeEndElement();
  out.writeEndDocument();
  made.close();
  const QString qm = kShotsFolder + "/translations/" + name + ".qm";
  QProcess lrelease;
  lrelease.start(QStringLiteral(VALEDIX_LRELEASE), {"-silent", ts, "-qm", qm});
  if (!lrelease.waitForFinished() || lrelease.exitCode() != 0) {
    qFatal("lrelease failed: %s", lrelease.readAllStandardError().constData());
  }
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(qm)) qFatal("cannot load %s", qPrintable(qm));
  return translator;
}

// Every text twice over, with one mnemonic: longer than any language's words need.
QString Longer(const QString& text) { return text + ' ' + WithoutMnemonic(text); }

// The German and French words that were measured too long for the design, and nothing else.
QString SampleWords(const QString& text) {
  static const std::map<QString, QString> words{
      {"Also show this message inside the page when a visitor is about to leave",
       "Diese Nachricht auch in der Seite zeigen, wenn ein Besucher die Seite verlassen will"},
      {"Select this if you wish to have new HTML load on the page behind your exit popup",
       "Wählen Sie diese Option, wenn neues HTML hinter Ihrem Exit-Pop-up geladen werden soll"},
      {"Open page file...", "Seitendatei öffnen..."},
      {"Paste from Clipboard", "Aus der Zwischenablage einfügen"},
      {"Clear text box", "Textfeld leeren"},
  };
  const auto found = words.find(text);
  return found == words.end() ? QString() : found->second;
}
QString FrenchSample(const QString& text) {
  return text == "Also show this message inside the page when a visitor is about to leave"
             ? "Afficher aussi ce message dans la page quand un visiteur s'apprête à la quitter"
             : QString();
}

// The controls the window shows now: those on the window itself and on its panels.
QList<QWidget*> VisibleControls(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    QWidget* parent = control->parentWidget();
    if (!control->isVisible() || control->isWindow() || qobject_cast<TPanelSurface*>(control) ||
        (parent != &window && !qobject_cast<TStepPanel*>(parent))) {
      continue;
    }
    controls += control;
  }
  return controls;
}

QString Size(QSize s) { return QString("%1 x %2").arg(s.width()).arg(s.height()); }

// What a control's caption needs beside what it has, or nothing where it fits.
QString Misfit(QWidget& control) {
  const auto text = [&](QSize need, QSize has) {
    return need.width() <= has.width() && need.height() <= has.height()
               ? QString()
               : QString("needs %1, has %2").arg(Size(need), Size(has));
  };
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    if (!label->wordWrap()) return text(label->sizeHint(), label->size());
    const QRect words = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                          Qt::TextWordWrap, label->text());
    return text(QSize(words.width(), label->heightForWidth(label->width())), label->size());
  }
  auto* button = qobject_cast<QAbstractButton*>(&control);
  if (!button) return {};
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (auto* push = qobject_cast<QPushButton*>(button); push && push->autoDefault()) {
    option.features |= QStyleOptionButton::AutoDefaultButton;
  } else if (qobject_cast<QCheckBox*>(button)) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<QRadioButton*>(button)) {
    contents = QStyle::SE_RadioButtonContents;
  }
  // The caption in the style's place for it; a push button's smallest width (80 pixels in
  // Fusion) is the style's taste, which Back and Next at 75 do without by design.
  const QRect room = button->style()->subElementRect(contents, &option, button);
  return text(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()), room.size());
}

// Every fault of the window as it stands: captions that do not fit, controls over each other or
// outside their panel or the window, the window off the screen.
QStringList Faults(QWidget& window) {
  QStringList faults;
  const QList<QWidget*> controls = VisibleControls(window);
  for (QWidget* control : controls) {
    const QString misfit = Misfit(*control);
    if (!misfit.isEmpty()) faults += control->objectName() + " " + misfit;
    const QWidget& parent = *control->parentWidget();
    if (!parent.rect().contains(control->geometry())) {
      faults += QString("%1 at (%2, %3) %4 leaves %5 of %6")
                    .arg(control->objectName())
                    .arg(control->x())
                    .arg(control->y())
                    .arg(Size(control->size()), parent.objectName(), Size(parent.size()));
    }
    for (QWidget* other : controls) {
      if (other <= control || other->parentWidget() != control->parentWidget()) continue;
      // A shared edge pixel, as Back and Next have by design, is no overlap.
      const QRect common = control->geometry().intersected(other->geometry());
      if (common.width() > 1 && common.height() > 1) {
        faults += QString("%1 and %2 overlap by %3")
                      .arg(control->objectName(), other->objectName(), Size(common.size()));
      }
    }
  }
  const QRect screen = window.screen()->availableGeometry();
  if (!screen.contains(window.frameGeometry())) {
    faults += QString("the window (%1 at %2, %3) leaves the screen (%4)")
                  .arg(Size(window.frameGeometry().size()))
                  .arg(window.frameGeometry().x())
                  .arg(window.frameGeometry().y())
                  .arg(Size(screen.size()));
  }
  return faults;
}

// Each visible text of each control shown, by step and control: caption, tooltip, accessible
// name and description, the panel's tab caption.
using TTexts = std::map<QString, QString>;
void ReadTexts(QWidget& window, const QString& step, TTexts& texts) {
  for (QWidget* control : VisibleControls(window)) {
    const QString at = step + " " + control->objectName() + " ";
    if (auto* label = qobject_cast<QLabel*>(control)) texts[at + "text"] = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      texts[at + "caption"] = ReadCaption(*button);
    }
    if (auto* panel = qobject_cast<TStepPanel*>(control)) texts[at + "tab"] = panel->Caption();
    texts[at + "tooltip"] = control->toolTip();
    texts[at + "accessible name"] = control->accessibleName();
    texts[at + "accessible description"] = control->accessibleDescription();
  }
}

}  // namespace

class CaptionFitTest : public QObject {
  Q_OBJECT

 private:
  // Picture of the window as it stands, for the table.
  void Shoot(QWidget& window, const QString& language, const QString& step) {
    const int scale = qRound(window.devicePixelRatioF() * 100);
    QDir().mkpath(kShotsFolder);
    const QString file =
        QString("%1/%2-step%3-%4.png").arg(kShotsFolder, language, step).arg(scale);
    QVERIFY(window.grab().save(file));
  }

  // Makes the program speak a language it ships, or one of the throw-away translations.
  void Speak(const QString& language) {
    const std::map<QString, std::function<QString(QString)>> madeUp{
        {"longer", Longer},
        // Next's caption stays as written, which has the steps built when first shown.
        {"longer-built-when-shown",
         [](const QString& text) { return text == "&Next >" ? QString() : Longer(text); }},
        {"longer-but-support",
         [](const QString& text) { return text == "Support" ? QString() : Longer(text); }},
        {"de-sample", SampleWords},
        {"fr-sample", FrenchSample},
    };
    const auto made = madeUp.find(language);
    SetProgramLanguage({made == madeUp.end() ? language : QString("en")});
    if (made == madeUp.end()) return;
    std::unique_ptr<QTranslator> translator = MadeTranslation(language, made->second);
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(qApp);  // the next SetProgramLanguage removes it
  }

  // Walks the window through every step, as a user with work kept from the last time sees it
  // (so the Start afresh button stands along the top), and returns the faults found on the way,
  // each with its step; `texts` gets what each step shows.
  QStringList Walk(const QString& language, TTexts* texts = nullptr) {
    test::ProgramWindows windows;
    TMainForm& form = *windows.mainForm;
    const QString kept = windows.settings.filePath("kept-work");
    TKeptWork work;
    work.dialogText = "Wait!";
    if (!KeepWork(kept, work)) return {"cannot keep work in " + kept};
    form.KeepWorkIn(kept);
    if (!windows.Show()) return {"the window was not shown"};
    QStringList faults;
    const auto look = [&](const QString& step) {
      for (const QString& fault : Faults(form)) faults += "step " + step + ": " + fault;
      if (texts) ReadTexts(form, "step " + step, *texts);
      Shoot(form, language, step);
    };
    auto* next = form.findChild<QPushButton*>("NextButton");
    for (int step = 1; step <= kStepCount; ++step) {
      if (step > 1) QTest::mouseClick(next, Qt::LeftButton);
      if (form.CurrentStep() != step) return faults << QString("Next did not reach %1").arg(step);
      look(QString::number(step));
      if (step == 4) {
        QTest::mouseClick(form.findChild<QRadioButton*>("NewHTML"), Qt::LeftButton, {},
                          QPoint(8, 8));
        look("4-new-page");
      }
    }
    if (language == "en" && form.size() != QSize(729, 503)) {
      faults += "the window is " + Size(form.size()) + ", not its design's 729 x 503";
    }
    return faults;
  }

 private slots:
  void initTestCase() {
    // The measures hold for the fonts a user has: Arial's metrics, and a font for each script.
    for (const auto script : {QFontDatabase::Latin, QFontDatabase::Cyrillic,
                              QFontDatabase::SimplifiedChinese, QFontDatabase::Japanese}) {
      if (QFontDatabase::families(script).isEmpty()) {
        QWARN(qPrintable("no font for " + QFontDatabase::writingSystemName(script) +
                         ": its captions are measured in boxes"));
      }
    }
  }

  void CaptionsFitEveryStep_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString("en");
    for (const QString& language : ShippedLanguages()) {
      QTest::newRow(qPrintable(language)) << language;
    }
    QTest::newRow("longer") << QString("longer");
    QTest::newRow("longer-built-when-shown") << QString("longer-built-when-shown");
    QTest::newRow("de-sample") << QString("de-sample");
    QTest::newRow("fr-sample") << QString("fr-sample");
  }
  void CaptionsFitEveryStep() {
    QFETCH(QString, language);
    Speak(language);
    const QStringList faults = Walk(language);
    for (const QString& fault : faults) qWarning().noquote() << "in" << language << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString("%1 faults in %2, listed above").arg(faults.size()).arg(language)));
  }

  // A text not marked for translation stays English in German, the language whose translation
  // the lead keeps complete; the same check finds the one text a throw-away translation leaves.
  void EveryTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("de") << QString("de") << QStringList();
    QTest::newRow("all but Support")
        << QString("longer-but-support")
        << QStringList{"step 1 Button7 caption: \"Support\" in this language too",
                       "step 2 Button7 caption: \"Support\" in this language too",
                       "step 3 Button7 caption: \"Support\" in this language too",
                       "step 4 Button7 caption: \"Support\" in this language too",
                       "step 4-new-page Button7 caption: \"Support\" in this language too",
                       "step 5 Button7 caption: \"Support\" in this language too"};
  }
  void EveryTextIsTranslated() {
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    if (language == "de") {
      SetProgramLanguage({"de"});
      if (TMainForm::tr("&Next >") == "&Next >") {
        QSKIP("valedix_de.ts is still untranslated; its texts are checked once it is translated");
      }
    }
    TTexts english, translated;
    SetProgramLanguage({"en"});
    QVERIFY(Walk("en", &english).isEmpty());
    Speak(language);
    QVERIFY(Walk(language, &translated).isEmpty());
    // Words that no language translates, and those that German has taken from English.
    QStringList same{"Valedix", "OK"};
    if (language == "de")
      same << "Support"
           << "Upgrade";
    QStringList untranslated;
    for (const auto& [at, text] : english) {
      if (text.isEmpty() || same.contains(text) || text.contains("://") ||
          text.startsWith("www.")) {
        continue;
      }
      if (!translated.count(at)) {
        untranslated += at + ": shown in English, not in this language";
      } else if (translated.at(at) == text) {
        untranslated += at + ": \"" + text + "\" in this language too";
      }
    }
    if (untranslated != expected) {
      for (const QString& text : untranslated) qWarning().noquote() << text;
    }
    QCOMPARE(untranslated, expected);
  }

  // A wrapped caption is still one caption to a screen reader, and its mnemonic still works.
  void WrappedCaptionKeepsItsNameAndMnemonic_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("Latin") << "Show this message &inside the page when a visitor leaves it"
                           << "Show this message inside the page when a visitor leaves it"
                           << int(Qt::Key_I);
    QTest::newRow("CJK without spaces")
        << "訪問者がページを離れようとしたときにこのメッセージをページ内にも表示する(&P)"
        << "訪問者がページを離れようとしたときにこのメッセージをページ内にも表示する(P)"
        << int(Qt::Key_P);
  }
  void WrappedCaptionKeepsItsNameAndMnemonic() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(int, key);
    QWidget panel;
    panel.resize(300, 200);
    auto* box = new QCheckBox(caption, &panel);
    box->setGeometry(16, 16, 160, 17);
    auto* below = new QPushButton("Below", &panel);
    below->setGeometry(16, 40, 80, 25);
    FitCaptions(panel);
    QVERIFY2(box->text().contains('\n'), qPrintable(box->text()));
    QCOMPARE(box->width(), 160);
    const int grown = box->height() - 17;
    QVERIFY(grown >= box->fontMetrics().height());
    QCOMPARE(below->y(), 40 + grown);
    QVERIFY2(Misfit(*box).isEmpty(), qPrintable(Misfit(*box)));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(read->text(QAccessible::Name), name);
    // Fitted again (a panel made wider), the caption is wrapped from the one as written.
    FitCaptions(panel);
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), name);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    below->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(box->isChecked());  // a mnemonic clicks after showing the button pressed
  }

  // The layout rule on its own: designed places in, places and the container's size out. Each
  // control is a button (b: as large as `least`), a box (x) or a caption that wraps (w: a line
  // more wherever it must wrap).
  void PlacesMakeRoom_data() {
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QList<QRect>>("designed");
    QTest::addColumn<QList<QSize>>("least");
    QTest::addColumn<QList<QRect>>("placed");
    QTest::addColumn<QSize>("container");  // designed 400 x 200
    using R = QRect;
    using S = QSize;
    QTest::newRow("all fit: nothing moves")
        << "bb" << QList<R>{{16, 16, 100, 25}, {124, 16, 100, 25}} << QList<S>{{100, 25}, {100, 25}}
        << QList<R>{{16, 16, 100, 25}, {124, 16, 100, 25}} << S(400, 200);
    QTest::newRow("a button grows and its row moves along")
        << "bb" << QList<R>{{16, 16, 100, 25}, {124, 16, 100, 25}} << QList<S>{{150, 25}, {100, 25}}
        << QList<R>{{16, 16, 150, 25}, {174, 16, 100, 25}} << S(400, 200);
    QTest::newRow("the row passes the margin: the container widens")
        << "bb" << QList<R>{{16, 16, 100, 25}, {124, 16, 100, 25}} << QList<S>{{300, 25}, {100, 25}}
        << QList<R>{{16, 16, 300, 25}, {324, 16, 100, 25}} << S(440, 200);
    QTest::newRow("the row passes the margin: it moves left into the room there, then widens")
        << "bbb" << QList<R>{{16, 60, 80, 25}, {150, 60, 100, 25}, {258, 60, 100, 25}}
        << QList<S>{{80, 25}, {150, 25}, {150, 25}}
        << QList<R>{{16, 60, 80, 25}, {104, 60, 150, 25}, {262, 60, 150, 25}} << S(428, 200);
    QTest::newRow("a row grows into one at the right margin: it moves left first")
        << "bb" << QList<R>{{176, 12, 89, 25}, {300, 12, 84, 25}} << QList<S>{{150, 25}, {84, 25}}
        << QList<R>{{142, 12, 150, 25}, {300, 12, 84, 25}} << S(400, 200);
    QTest::newRow("at the right margin a button grows to the left; the caption beside it wraps")
        << "wb" << QList<R>{{16, 16, 250, 17}, {274, 12, 110, 25}} << QList<S>{{}, {140, 25}}
        << QList<R>{{16, 16, 220, 31}, {244, 12, 140, 25}} << S(400, 200);
    QTest::newRow("flush with a box's right edge a button grows to the left")
        << "bx" << QList<R>{{272, 16, 84, 25}, {16, 48, 340, 22}} << QList<S>{{120, 25}, {340, 22}}
        << QList<R>{{236, 16, 120, 25}, {16, 48, 340, 22}} << S(400, 200);
    QTest::newRow(
        "Back joined to Next grows to the left, up to the picture, then the window widens")
        << "xbb" << QList<R>{{16, 160, 200, 30}, {249, 160, 75, 25}, {323, 160, 61, 25}}
        << QList<S>{{200, 30}, {110, 25}, {61, 25}}
        << QList<R>{{16, 160, 200, 30}, {224, 160, 110, 25}, {333, 160, 61, 25}} << S(410, 200);
    QTest::newRow("what wraps grows down, what is below moves down, the container grows")
        << "wxb" << QList<R>{{16, 16, 300, 17}, {16, 40, 300, 140}, {16, 184, 80, 8}}
        << QList<S>{{}, {300, 140}, {80, 8}}
        << QList<R>{{16, 16, 300, 31}, {16, 54, 300, 140}, {16, 198, 80, 8}} << S(400, 214);
  }
  void PlacesMakeRoom() {
    QFETCH(QString, kinds);
    QFETCH(QList<QRect>, designed);
    QFETCH(QList<QSize>, least);
    QFETCH(QList<QRect>, placed);
    QFETCH(QSize, container);
    std::vector<TFitItem> items;
    for (qsizetype i = 0; i < designed.size(); ++i) {
      TFitItem item;
      item.designed = designed[i];
      item.least = least[i];
      item.box = kinds[i] == u'x';
      if (kinds[i] == u'w') {
        item.least = QSize(0, 0);
        item.heightAt = [height = designed[i].height()](int) { return height + 14; };
      }
      items.push_back(item);
    }
    QCOMPARE(PlaceItems(items, QSize(400, 200)), container);
    QList<QRect> result;
    for (const TFitItem& item : items) result += item.placed;
    QCOMPARE(result, placed);
  }

  void cleanupTestCase() {
    // The table of every picture taken so far, at every scale: a row per language and scale.
    std::map<QString, std::map<QString, QString>> rows;  // language-scale -> step -> file
    QStringList steps;
    for (const QString& file : QDir(kShotsFolder).entryList({"*.png"}, QDir::Files, QDir::Name)) {
      static const QRegularExpression name(R"((.+)-step(.+)-(\d+)\.png)");
      const QRegularExpressionMatch match = name.match(file);
      if (!match.hasMatch()) continue;
      rows[match.captured(1) + " at " + match.captured(3) + " %"][match.captured(2)] = file;
      if (!steps.contains(match.captured(2))) steps += match.captured(2);
    }
    steps.sort();
    QFile index(kShotsFolder + "/index.html");
    QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream html(&index);
    html << "<!DOCTYPE html><meta charset=utf-8><title>Valedix in every language</title>\n"
            "<style>img{width:364px}td{vertical-align:top}</style><table>\n<tr><th>";
    for (const QString& step : steps) html << "<th>step " << step;
    for (const auto& [row, files] : rows) {
      html << "\n<tr><th>" << row;
      for (const QString& step : steps) {
        const auto file = files.find(step);
        html << "<td>";
        if (file != files.end())
          html << "<a href=\"" << file->second << "\"><img src=\"" << file->second << "\"></a>";
      }
    }
    html << "\n</table>\n";
    qInfo().noquote() << "The pictures of every step:" << index.fileName();
  }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
