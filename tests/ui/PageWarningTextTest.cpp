// The sentence the window shows for what the page check found: a whole one for every finding,
// box and feature, and in English the warnings as they have always read.
#include <QRegularExpression>
#include <QtTest>
#include <cstring>
#include <utility>

#include "ui/PageWarningText.h"

using namespace valedix;

namespace {

using Finding = TPageFinding;
using Source = TPageSource;
using Feature = TPageFeature;

constexpr Finding kFindings[] = {
    Finding::ElementLeftOpen,
    Finding::TagUnfinished,
    Finding::CommentLeftOpen,
    Finding::MarkupUnfinished,
    Finding::OwnId,
    Finding::NewPageTextEnded,
    Finding::ElementInExitDive,
    Finding::StrayDivEnd,
    Finding::OwnOnBeforeUnload,
    Finding::PolicyForbidsScripts,
    Finding::PolicyForbidsStyles,
    Finding::ScriptUsesPopUp,
    Finding::PopUpCodeChanged,
    Finding::PopUpMissing,
    Finding::StructureLost,
    Finding::TooComplex,
    Finding::CharsetLabelHidden,
};

// Each box with the words its sentences start with in English.
constexpr std::pair<Source, const char*> kBoxes[] = {
    {Source::Template, "The page"},
    {Source::DialogText, "The pop-up message"},
    {Source::SalesPageTitle, "The sales page title"},
    {Source::SalesPageHead, "The sales page head"},
    {Source::SalesPageMemo, "The sales page body"},
    {Source::NewHTMLTitle, "The new page's title"},
    {Source::NewHTMLBody, "The new page's body"},
    {Source::Edited, "Your edit of the finished page"},
};

constexpr Feature kFeatures[] = {Feature::ExitPopUp, Feature::InPageBox, Feature::Characters};

// The findings that the check finds in one box alone, or blames on none: one sentence each.
bool WordedForOneBox(Finding finding) {
  return finding == Finding::PopUpCodeChanged || finding == Finding::CharsetLabelHidden ||
         finding == Finding::PopUpMissing || finding == Finding::StructureLost ||
         finding == Finding::TooComplex;
}

QString Text(Finding finding, Source source, const char* detail = "",
             Feature breaks = Feature::ExitPopUp) {
  return PageWarningText({finding, source, detail, breaks});
}

}  // namespace

class PageWarningTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Whatever the check reports, the window has a whole sentence for it, with nothing left to fill
  // in; each box's sentences are the page's own with the box named instead, so that none of them
  // names another box or another feature, or says another thing.
  void EveryFindingHasAWholeSentenceForEveryBox() {
    const QRegularExpression unfilled("%\\d");
    for (const Finding finding : kFindings) {
      for (const auto& [source, boxName] : kBoxes) {
        for (const Feature breaks : kFeatures) {
          // A tag with either English article.
          for (const char* detail : {"script", "iframe"}) {
            const QString text = Text(finding, source, detail, breaks);
            const QString row = QString("finding %1, source %2, feature %3, detail %4: \"%5\"")
                                    .arg(int(finding))
                                    .arg(int(source))
                                    .arg(int(breaks))
                                    .arg(detail, text);
            QVERIFY2(text.endsWith('.'), qPrintable(row));
            QVERIFY2(!text.contains(unfilled), qPrintable(row));
            const QString page = Text(finding, Source::Template, detail, breaks);
            if (WordedForOneBox(finding)) {
              QVERIFY2(text == page, qPrintable(row));
            } else {
              QVERIFY2(text.startsWith(QString(boxName) + ' '), qPrintable(row));
              QVERIFY2("The page" + text.mid(qsizetype(strlen(boxName))) == page, qPrintable(row));
            }
          }
        }
      }
    }
  }

  void EnglishAsTheWarningsRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    const auto row = [](const char* name, const QString& text, const char* english) {
      QTest::newRow(name) << text << QString(english);
    };
    row("element left open", Text(Finding::ElementLeftOpen, Source::SalesPageMemo, "script"),
        "The sales page body leaves a <script> element open, so the exit pop-up will not work.");
    row("element left open, \"an\"",
        Text(Finding::ElementLeftOpen, Source::SalesPageMemo, "iframe"),
        "The sales page body leaves an <iframe> element open, so the exit pop-up will not work.");
    row("the in-page box taken in",
        Text(Finding::ElementLeftOpen, Source::Edited, "style", Feature::InPageBox),
        "Your edit of the finished page leaves a <style> element open, so the in-page message box "
        "will not work.");
    row("tag unfinished", Text(Finding::TagUnfinished, Source::SalesPageMemo, "img"),
        "The sales page body leaves an <img> tag unfinished, so the exit pop-up will not work.");
    row("comment left open", Text(Finding::CommentLeftOpen, Source::SalesPageTitle),
        "The sales page title leaves a comment (<!--) open, so the exit pop-up will not work.");
    row("markup unfinished", Text(Finding::MarkupUnfinished, Source::SalesPageHead),
        "The sales page head leaves its markup unfinished, so the exit pop-up will not work.");
    row("an id of its own", Text(Finding::OwnId, Source::SalesPageMemo, "MainBody"),
        "The sales page body holds an element of its own with the id MainBody, so the exit pop-up "
        "will not work.");
    row("the new page's text ended", Text(Finding::NewPageTextEnded, Source::Edited),
        "Your edit of the finished page ends the text that the new page travels in, so the exit "
        "pop-up will not work.");
    row("an element in ExitDive", Text(Finding::ElementInExitDive, Source::Edited),
        "Your edit of the finished page puts an element of its own into ExitDive, so the exit "
        "pop-up will not work.");
    row("a <div> closed", Text(Finding::StrayDivEnd, Source::Edited),
        "Your edit of the finished page closes a <div> element that it did not open, so the exit "
        "pop-up will not work.");
    row("an onbeforeunload", Text(Finding::OwnOnBeforeUnload, Source::SalesPageHead),
        "The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will "
        "not work.");
    row("inline scripts forbidden", Text(Finding::PolicyForbidsScripts, Source::SalesPageHead),
        "The sales page head declares a Content-Security-Policy that forbids inline scripts, so "
        "the exit pop-up will not work.");
    row("inline styles forbidden",
        Text(Finding::PolicyForbidsStyles, Source::SalesPageHead, "", Feature::InPageBox),
        "The sales page head declares a Content-Security-Policy that forbids inline styles, so the "
        "in-page message box will show without its own look.");
    row("a script using the pop-up",
        Text(Finding::ScriptUsesPopUp, Source::NewHTMLBody, "PreventExitPop"),
        "The new page's body has a script that uses PreventExitPop, so the exit pop-up may not "
        "work.");
    row("the pop-up's code edited", Text(Finding::PopUpCodeChanged, Source::Edited),
        "Your edit of the finished page changes the exit pop-up's own code, so the exit pop-up may "
        "not work.");
    row("no pop-up", Text(Finding::PopUpMissing, Source::Template),
        "The page no longer holds the exit pop-up.");
    row("no longer built so", Text(Finding::StructureLost, Source::Template),
        "The page is no longer built the way the exit pop-up needs, so it will not work.");
    for (const auto& [limit, amount, english] :
         {std::tuple{TLimitReached::TLimit::Depth, 512, "elements nested more than 512 deep"},
          std::tuple{TLimitReached::TLimit::Memory, 20, "more than 20 MiB of memory to read"},
          std::tuple{TLimitReached::TLimit::Time, 4, "more than 0.4 seconds to read"}}) {
      TPageWarning warning{Finding::TooComplex, Source::Template};
      warning.limit = {limit, size_t(amount)};
      row(english, PageWarningText(warning),
          QString("The page is too complex to check (%1), so whether the exit pop-up works was "
                  "not checked.")
              .arg(english)
              .toUtf8()
              .constData());
    }
    row("charset label hidden",
        Text(Finding::CharsetLabelHidden, Source::SalesPageHead, "", Feature::Characters),
        "The sales page head hides the page's charset label from browsers, so they may show its "
        "characters wrongly.");
  }
  void EnglishAsTheWarningsRead() {
    QFETCH(QString, text);
    QFETCH(QString, english);
    QCOMPARE(text, english);
  }
};

QTEST_GUILESS_MAIN(PageWarningTextTest)
#include "PageWarningTextTest.moc"
