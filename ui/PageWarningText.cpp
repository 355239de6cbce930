#include "ui/PageWarningText.h"

#include <QCoreApplication>
#include <string>
#include <string_view>

#include "ui/ProgramLanguage.h"

namespace valedix {
namespace {

// One box's sentences for what the check can find in it.
struct TBoxSentences {
  // What the box leaves open takes in the code that a feature needs. The sentences for a tag come
  // twice, once for each English article, as the tag is spoken: "a <script>", "an <iframe>".
  struct TLeftOpen {
    const char* element;
    const char* elementAn;
    const char* tag;  // a start tag, its ">" or a quote missing
    const char* tagAn;
    const char* comment;
    const char* markup;
  };
  TLeftOpen popUp;
  TLeftOpen inPageBox;
  const char* ownId;
  const char* newPageTextEnded;
  const char* elementInExitDive;
  const char* strayDivEnd;
  const char* ownOnBeforeUnload;
  const char* policyForbidsScripts;
  const char* policyForbidsStyles;
  const char* scriptUsesPopUp;
};

constexpr TBoxSentences kPage = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves a <%1> element open, so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves an <%1> element open, so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves a <%1> tag unfinished, so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves an <%1> tag unfinished, so the exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves a comment (<!--) open, so the exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves its markup unfinished, so the exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves a <%1> element open, so the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves an <%1> element open, so the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves a <%1> tag unfinished, so the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The page leaves an <%1> tag unfinished, so the in-page "
                                       "message box will not work."),
            .comment = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves a comment (<!--) open, so the in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The page leaves its markup unfinished, so the in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The page holds an element of its own with the id %1, so the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The page ends the text that the new page travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The page puts an element of its own into ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The page closes a <div> element that it did not open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The page gives the page an onbeforeunload of its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The page declares a Content-Security-Policy that forbids inline "
                          "scripts, so the exit pop-up will not work."),
    .policyForbidsStyles =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The page declares a Content-Security-Policy that forbids inline styles, "
                          "so the in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning", "The page has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kPopUpMessage = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP(
                "PageWarning",
                "The pop-up message leaves a <%1> element open, so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The pop-up message leaves an <%1> element open, so the "
                                           "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The pop-up message leaves a <%1> tag unfinished, so the exit "
                                     "pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The pop-up message leaves an <%1> tag unfinished, so the "
                                       "exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The pop-up message leaves a comment (<!--) open, so the "
                                         "exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The pop-up message leaves its markup unfinished, so the "
                                        "exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The pop-up message leaves a <%1> element open, so the "
                                         "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The pop-up message leaves an <%1> element open, so the "
                                           "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The pop-up message leaves a <%1> tag unfinished, so the "
                                     "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The pop-up message leaves an <%1> tag unfinished, so the "
                                       "in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The pop-up message leaves a comment (<!--) open, so the "
                                         "in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The pop-up message leaves its markup unfinished, so the "
                                        "in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "The pop-up message holds an element of its own with the id %1, so "
                               "the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "The pop-up message ends the text that the new page "
                                          "travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "The pop-up message puts an element of its own into "
                                           "ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "The pop-up message closes a <div> element that it did not "
                                     "open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP("PageWarning",
                                           "The pop-up message gives the page an onbeforeunload of "
                                           "its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The pop-up message declares a Content-Security-Policy that forbids "
                          "inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The pop-up message declares a Content-Security-Policy that forbids inline styles, so the "
        "in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The pop-up message has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kSalesPageTitle = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page title leaves a <%1> element open, so the "
                                         "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page title leaves an <%1> element open, so "
                                           "the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page title leaves a <%1> tag unfinished, so the "
                                     "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The sales page title leaves an <%1> tag unfinished, so the "
                                       "exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page title leaves a comment (<!--) open, so "
                                         "the exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The sales page title leaves its markup unfinished, so the "
                                        "exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page title leaves a <%1> element open, so the "
                                         "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page title leaves an <%1> element open, so "
                                           "the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page title leaves a <%1> tag unfinished, so the "
                                     "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The sales page title leaves an <%1> tag unfinished, so the "
                                       "in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page title leaves a comment (<!--) open, so "
                                         "the in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The sales page title leaves its markup unfinished, so the "
                                        "in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "The sales page title holds an element of its own with the id %1, "
                               "so the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "The sales page title ends the text that the new page "
                                          "travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page title puts an element of its own into "
                                           "ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page title closes a <div> element that it did not "
                                     "open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page title gives the page an onbeforeunload "
                                           "of its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The sales page title declares a Content-Security-Policy that forbids "
                          "inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The sales page title declares a Content-Security-Policy that forbids inline styles, so "
        "the in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The sales page title has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kSalesPageHead = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page head leaves a <%1> element open, so the "
                                         "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page head leaves an <%1> element open, so "
                                           "the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page head leaves a <%1> tag unfinished, so the "
                                     "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The sales page head leaves an <%1> tag unfinished, so the "
                                       "exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page head leaves a comment (<!--) open, so the "
                                         "exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The sales page head leaves its markup unfinished, so the "
                                        "exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page head leaves a <%1> element open, so the "
                                         "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page head leaves an <%1> element open, so "
                                           "the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page head leaves a <%1> tag unfinished, so the "
                                     "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The sales page head leaves an <%1> tag unfinished, so the "
                                       "in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page head leaves a comment (<!--) open, so the "
                                         "in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The sales page head leaves its markup unfinished, so the "
                                        "in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "The sales page head holds an element of its own with the id %1, so "
                               "the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "The sales page head ends the text that the new page "
                                          "travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page head puts an element of its own into "
                                           "ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page head closes a <div> element that it did not "
                                     "open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page head gives the page an onbeforeunload "
                                           "of its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The sales page head declares a Content-Security-Policy that forbids "
                          "inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The sales page head declares a Content-Security-Policy that forbids inline styles, so the "
        "in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The sales page head has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kSalesPageBody = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page body leaves a <%1> element open, so the "
                                         "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page body leaves an <%1> element open, so "
                                           "the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page body leaves a <%1> tag unfinished, so the "
                                     "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The sales page body leaves an <%1> tag unfinished, so the "
                                       "exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page body leaves a comment (<!--) open, so the "
                                         "exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The sales page body leaves its markup unfinished, so the "
                                        "exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page body leaves a <%1> element open, so the "
                                         "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page body leaves an <%1> element open, so "
                                           "the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page body leaves a <%1> tag unfinished, so the "
                                     "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The sales page body leaves an <%1> tag unfinished, so the "
                                       "in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The sales page body leaves a comment (<!--) open, so the "
                                         "in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The sales page body leaves its markup unfinished, so the "
                                        "in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "The sales page body holds an element of its own with the id %1, so "
                               "the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "The sales page body ends the text that the new page "
                                          "travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page body puts an element of its own into "
                                           "ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "The sales page body closes a <div> element that it did not "
                                     "open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP("PageWarning",
                                           "The sales page body gives the page an onbeforeunload "
                                           "of its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The sales page body declares a Content-Security-Policy that forbids "
                          "inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The sales page body declares a Content-Security-Policy that forbids inline styles, so the "
        "in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The sales page body has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kNewPageTitle = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's title leaves a <%1> element open, so the "
                                         "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's title leaves an <%1> element open, so "
                                           "the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The new page's title leaves a <%1> tag unfinished, so the "
                                     "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The new page's title leaves an <%1> tag unfinished, so the "
                                       "exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's title leaves a comment (<!--) open, so "
                                         "the exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The new page's title leaves its markup unfinished, so the "
                                        "exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's title leaves a <%1> element open, so the "
                                         "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's title leaves an <%1> element open, so "
                                           "the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The new page's title leaves a <%1> tag unfinished, so the "
                                     "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The new page's title leaves an <%1> tag unfinished, so the "
                                       "in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's title leaves a comment (<!--) open, so "
                                         "the in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The new page's title leaves its markup unfinished, so the "
                                        "in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "The new page's title holds an element of its own with the id %1, "
                               "so the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "The new page's title ends the text that the new page "
                                          "travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's title puts an element of its own into "
                                           "ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "The new page's title closes a <div> element that it did not "
                                     "open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's title gives the page an onbeforeunload "
                                           "of its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The new page's title declares a Content-Security-Policy that forbids "
                          "inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The new page's title declares a Content-Security-Policy that forbids inline styles, so "
        "the in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The new page's title has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kNewPageBody = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's body leaves a <%1> element open, so the "
                                         "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's body leaves an <%1> element open, so "
                                           "the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The new page's body leaves a <%1> tag unfinished, so the "
                                     "exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The new page's body leaves an <%1> tag unfinished, so the "
                                       "exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's body leaves a comment (<!--) open, so the "
                                         "exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The new page's body leaves its markup unfinished, so the "
                                        "exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's body leaves a <%1> element open, so the "
                                         "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's body leaves an <%1> element open, so "
                                           "the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "The new page's body leaves a <%1> tag unfinished, so the "
                                     "in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "The new page's body leaves an <%1> tag unfinished, so the "
                                       "in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "The new page's body leaves a comment (<!--) open, so the "
                                         "in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "The new page's body leaves its markup unfinished, so the "
                                        "in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "The new page's body holds an element of its own with the id %1, so "
                               "the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "The new page's body ends the text that the new page "
                                          "travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's body puts an element of its own into "
                                           "ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "The new page's body closes a <div> element that it did not "
                                     "open, so the exit pop-up will not work."),
    .ownOnBeforeUnload = QT_TRANSLATE_NOOP("PageWarning",
                                           "The new page's body gives the page an onbeforeunload "
                                           "of its own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "The new page's body declares a Content-Security-Policy that forbids "
                          "inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The new page's body declares a Content-Security-Policy that forbids inline styles, so the "
        "in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP(
        "PageWarning",
        "The new page's body has a script that uses %1, so the exit pop-up may not work."),
};

constexpr TBoxSentences kYourEdit = {
    .popUp =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "Your edit of the finished page leaves a <%1> element "
                                         "open, so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "Your edit of the finished page leaves an <%1> element "
                                           "open, so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "Your edit of the finished page leaves a <%1> tag unfinished, "
                                     "so the exit pop-up will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "Your edit of the finished page leaves an <%1> tag "
                                       "unfinished, so the exit pop-up will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "Your edit of the finished page leaves a comment (<!--) "
                                         "open, so the exit pop-up will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "Your edit of the finished page leaves its markup "
                                        "unfinished, so the exit pop-up will not work."),
        },
    .inPageBox =
        {
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .element = QT_TRANSLATE_NOOP("PageWarning",
                                         "Your edit of the finished page leaves a <%1> element "
                                         "open, so the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .elementAn = QT_TRANSLATE_NOOP("PageWarning",
                                           "Your edit of the finished page leaves an <%1> element "
                                           "open, so the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "a" in English, as script.
            .tag = QT_TRANSLATE_NOOP("PageWarning",
                                     "Your edit of the finished page leaves a <%1> tag unfinished, "
                                     "so the in-page message box will not work."),
            //: %1 is the name of an HTML element that takes "an" in English, as iframe.
            .tagAn = QT_TRANSLATE_NOOP("PageWarning",
                                       "Your edit of the finished page leaves an <%1> tag "
                                       "unfinished, so the in-page message box will not work."),
            .comment = QT_TRANSLATE_NOOP("PageWarning",
                                         "Your edit of the finished page leaves a comment (<!--) "
                                         "open, so the in-page message box will not work."),
            .markup = QT_TRANSLATE_NOOP("PageWarning",
                                        "Your edit of the finished page leaves its markup "
                                        "unfinished, so the in-page message box will not work."),
        },
    //: %1 is the id of one of the page's own elements, MainBody or ExitDive.
    .ownId = QT_TRANSLATE_NOOP("PageWarning",
                               "Your edit of the finished page holds an element of its own with "
                               "the id %1, so the exit pop-up will not work."),
    .newPageTextEnded = QT_TRANSLATE_NOOP("PageWarning",
                                          "Your edit of the finished page ends the text that the "
                                          "new page travels in, so the exit pop-up will not work."),
    .elementInExitDive = QT_TRANSLATE_NOOP("PageWarning",
                                           "Your edit of the finished page puts an element of its "
                                           "own into ExitDive, so the exit pop-up will not work."),
    .strayDivEnd = QT_TRANSLATE_NOOP("PageWarning",
                                     "Your edit of the finished page closes a <div> element that "
                                     "it did not open, so the exit pop-up will not work."),
    .ownOnBeforeUnload =
        QT_TRANSLATE_NOOP("PageWarning",
                          "Your edit of the finished page gives the page an onbeforeunload of its "
                          "own, so the exit pop-up will not work."),
    .policyForbidsScripts =
        QT_TRANSLATE_NOOP("PageWarning",
                          "Your edit of the finished page declares a Content-Security-Policy that "
                          "forbids inline scripts, so the exit pop-up will not work."),
    .policyForbidsStyles = QT_TRANSLATE_NOOP(
        "PageWarning",
        "Your edit of the finished page declares a Content-Security-Policy that forbids inline "
        "styles, so the in-page message box will show without its own look."),
    //: %1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.
    .scriptUsesPopUp = QT_TRANSLATE_NOOP("PageWarning",
                                         "Your edit of the finished page has a script that uses "
                                         "%1, so the exit pop-up may not work."),
};

const TBoxSentences& SentencesOf(TPageSource source) {
  switch (source) {
    case TPageSource::Template: return kPage;
    case TPageSource::DialogText: return kPopUpMessage;
    case TPageSource::SalesPageTitle: return kSalesPageTitle;
    case TPageSource::SalesPageHead: return kSalesPageHead;
    case TPageSource::SalesPageMemo: return kSalesPageBody;
    case TPageSource::NewHTMLTitle: return kNewPageTitle;
    case TPageSource::NewHTMLBody: return kNewPageBody;
    case TPageSource::Edited: return kYourEdit;
  }
  return kPage;
}

QString Translated(const char* sentence) {
  return QCoreApplication::translate("PageWarning", sentence);
}

// Whether English says "an" before the tag: before a vowel letter, as "an <iframe>".
bool TakesAn(const std::string& tag) {
  return !tag.empty() && std::string_view("aeiou").find(tag.front()) != std::string_view::npos;
}

}  // namespace

QString PageWarningText(const TPageWarning& warning) {
  const QString detail = QString::fromStdString(warning.detail);
  const TBoxSentences& box = SentencesOf(warning.source);
  const TBoxSentences::TLeftOpen& open =
      warning.breaks == TPageFeature::InPageBox ? box.inPageBox : box.popUp;
  const bool an = TakesAn(warning.detail);
  switch (warning.finding) {
    case TPageFinding::ElementLeftOpen:
      return Translated(an ? open.elementAn : open.element).arg(detail);
    case TPageFinding::TagUnfinished: return Translated(an ? open.tagAn : open.tag).arg(detail);
    case TPageFinding::CommentLeftOpen: return Translated(open.comment);
    case TPageFinding::MarkupUnfinished: return Translated(open.markup);
    case TPageFinding::OwnId: return Translated(box.ownId).arg(detail);
    case TPageFinding::NewPageTextEnded: return Translated(box.newPageTextEnded);
    case TPageFinding::ElementInExitDive: return Translated(box.elementInExitDive);
    case TPageFinding::StrayDivEnd: return Translated(box.strayDivEnd);
    case TPageFinding::OwnOnBeforeUnload: return Translated(box.ownOnBeforeUnload);
    case TPageFinding::PolicyForbidsScripts: return Translated(box.policyForbidsScripts);
    case TPageFinding::PolicyForbidsStyles: return Translated(box.policyForbidsStyles);
    case TPageFinding::ScriptUsesPopUp: return Translated(box.scriptUsesPopUp).arg(detail);
    // The check finds these in one box alone, or blames none.
    case TPageFinding::PopUpCodeChanged:
      return QCoreApplication::translate("PageWarning",
                                         "Your edit of the finished page changes the exit pop-up's "
                                         "own code, so the exit pop-up may not work.");
    case TPageFinding::CharsetLabelHidden:
      return QCoreApplication::translate("PageWarning",
                                         "The sales page head hides the page's charset label from "
                                         "browsers, so they may show its characters wrongly.");
    case TPageFinding::PopUpMissing:
      return QCoreApplication::translate("PageWarning",
                                         "The page no longer holds the exit pop-up.");
    case TPageFinding::StructureLost:
      return QCoreApplication::translate(
          "PageWarning",
          "The page is no longer built the way the exit pop-up needs, so it will not work.");
    case TPageFinding::TooComplex:
      switch (warning.limit.limit) {
        case TLimitReached::TLimit::Depth:
          //: %1 is the deepest nesting checked, as 512.
          return QCoreApplication::translate(
                     "PageWarning",
                     "The page is too complex to check (elements nested more than %1 deep), so "
                     "whether the exit pop-up works was not checked.")
              .arg(LimitAmountText(warning.limit));
        case TLimitReached::TLimit::Memory:
          //: %1 is the memory the check may take, in MiB, as 20.
          return QCoreApplication::translate(
                     "PageWarning",
                     "The page is too complex to check (more than %1 MiB of memory to read), so "
                     "whether the exit pop-up works was not checked.")
              .arg(LimitAmountText(warning.limit));
        case TLimitReached::TLimit::Time:
          //: %1 is the time the check may take, in seconds, as 0.4.
          return QCoreApplication::translate(
                     "PageWarning",
                     "The page is too complex to check (more than %1 seconds to read), so "
                     "whether the exit pop-up works was not checked.")
              .arg(LimitAmountText(warning.limit));
      }
  }
  return {};
}

QString LimitAmountText(const TLimitReached& reached) {
  if (reached.limit == TLimitReached::TLimit::Time) {
    return ProgramLocale().toString(double(reached.amount) / 10, 'f', 1);
  }
  return ProgramLocale().toString(qulonglong(reached.amount));
}

}  // namespace valedix
