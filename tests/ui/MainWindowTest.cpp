/*
 * Tests the wizard's main window from its start to the finished page: layout, fonts, focus order,
 * stepping, and what the boxes, buttons and links do. The usual path is to type or paste into the
 * boxes of steps 1 to 4, click Next until step 5, and compare the text of UnitedOutput with what
 * BuildPage makes of a TPageInputs filled in by hand. The same-page preview is one of those
 * inputs, so the expected one is built from the others before the page is. Boxes are compared as
 * bytes with CR LF line ends, in Windows-1252 unless a character needs UTF-8. The page check
 * reports some time after the page is shown or edited, so its warning is waited for.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include "core/PageAssembly.h"
#include "core/TextEncoding.h"
#include "tests/SamePageInputs.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BoxText.h"
#include "ui/IconPicture.h"
#include "ui/LinkSettings.h"
#include "ui/PictureBytes.h"
#include "ui/StepPanel.h"
#include "ui/TextBoundary.h"

using namespace valedix;

namespace {

// The contrast of two colours as WCAG 2 defines it, from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b) {
  // Weights the three channels, each from 0 to 1, by how bright the eye finds them. The weights
  // add up to 1, so black gives 0 and white gives 1.
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      // Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5
      // becomes (0.555 / 1.055) ^ 2.4, about 0.214.
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double x = luminance(a), y = luminance(b);
  // Putting the lighter colour on top makes the order of the arguments irrelevant. White on black
  // gives 1.05 / 0.05 = 21, two equal colours give 1, and the 0.05 keeps the divisor above zero.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

// The tests reach controls of later steps through `ui` while still at step 1, so they need a
// window whose steps are all built. LaterStepsAreBuiltWhenFirstShown makes a window of its own for
// that reason.
class MainWindowTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  // Goes through each step between with a real click, so whatever the wizard does on entering or
  // leaving one happens. Callers count from the present step: four clicks lead from step 1 to step
  // 5.
  void ClickNext(int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(ui->NextButton, Qt::LeftButton);
  }
  // The way back from step 5 to step 1 is four clicks as well. Stepping back and forth is how the
  // tests make the wizard decide whether to build the page again.
  void ClickBack(int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(ui->BackButton, Qt::LeftButton);
  }
  // Gives the panels in step order. Qt counts a widget as visible only when its parents are shown
  // too, so the window must be on screen.
  std::vector<QWidget*> VisiblePanels() const {
    std::vector<QWidget*> visible;
    for (QWidget* panel : {ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4, ui->Panel5}) {
      if (panel->isVisible()) visible.push_back(panel);
    }
    return visible;
  }

 private slots:
  void StartsAtStepOneWithTheSamePagePreview() {
    QCOMPARE(m_form->CurrentStep(), 1);
    QCOMPARE(VisiblePanels(), std::vector<QWidget*>{ui->Panel1});
    QVERIFY(!ui->BackButton->isEnabled());
    QVERIFY(ui->NextButton->isEnabled());
    QCOMPARE(ui->NextButton->text(), QString("&Next >"));
    const QList<TStepPanel*> panels = {ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4, ui->Panel5};
    for (int n = 1; n <= 5; ++n) QCOMPARE(panels[n - 1]->Caption(), QString("Step %1.").arg(n));
    QCOMPARE(QApplication::focusWidget(), ui->DialogText);
    QCOMPARE(m_form->windowTitle(), QString("Valedix"));
    const QImage icon = IconImage(BuiltInPictureBytes(":/pictures/MAINICON.ico"));
    const QImage shown = m_form->windowIcon().pixmap(icon.size()).toImage();
    // QIcon gives a smaller pixmap when it has no picture as large as asked for, so equal sizes
    // show that the window's icon holds the full one. The images are then brought to one pixel
    // format, as they compare equal only in the same format.
    QCOMPARE(shown.size(), icon.size());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(ui->SameHTML->isChecked());
    // Nothing has been typed yet, so the preview has to be the one made from default inputs.
    QCOMPARE(ReadBox(*ui->CopyOfStep2Html), BuildSamePagePreview(TPageInputs{}));
    QVERIFY(!ui->CopyOfStep2Html->isEnabled());
    // The preview box is disabled, so the disabled colour group is the one that is drawn.
    QCOMPARE(ui->CopyOfStep2Html->palette().color(QPalette::Disabled, QPalette::Base),
             QApplication::palette().color(QPalette::Button));
    // Readable (WCAG's 4.5 : 1 for text) on its grey face, which no box to type in has.
    const QPalette preview = ui->CopyOfStep2Html->palette();
    const double contrast = ContrastRatio(preview.color(QPalette::Disabled, QPalette::Text),
                                          preview.color(QPalette::Disabled, QPalette::Base));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    QVERIFY(preview.color(QPalette::Disabled, QPalette::Base) !=
            ui->UnitedOutput->palette().color(QPalette::Active, QPalette::Base));
    QVERIFY(ui->UnitedOutput->isEnabled() && !ui->UnitedOutput->isReadOnly());
  }

  void WindowIsFixedInSizeAndPlace() {
    // Equal least and greatest sizes are what keep the user from resizing the window.
    QCOMPARE(m_form->size(), QSize(729, 503));
    QCOMPARE(m_form->minimumSize(), QSize(729, 503));
    QCOMPARE(m_form->maximumSize(), QSize(729, 503));
    QCOMPARE(m_form->pos(), QPoint(296, 262));
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(m_form->font().family(), QString("Arial"));
    QCOMPARE(m_form->font().pointSize(), 8);
    // Built under its own font, the window leaves the system's to the dialogs and message boxes.
    const QFont before = QApplication::font();
    { TMainForm another; }
    // A second window was built and destroyed just above, and the application's font has to be the
    // same after it. The next check would fail if this window's own font were the application's,
    // as then the first would prove little.
    QCOMPARE(QApplication::font(), before);
    QVERIFY(QApplication::font() != m_form->font());
  }

  // A row is named after the control's object name, which the test looks up. Positions are
  // relative to the parent named in the row, not to the window.
  void ControlsMatchTheDesign_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The text is left out for controls without a caption; the test compares it only for labels
    // and buttons.
    const auto row = [](const char* name, const char* parent, QRect rect, const char* text = "") {
      QTest::newRow(name) << QString(parent) << rect << QString(text);
    };
    row("Banner", "TMainForm", {16, 456, 539, 40});
    row("BGImage", "TMainForm", {576, 8, 41, 25});
    // The five panels share one rectangle, since only one of them is shown at a time.
    for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5"}) {
      row(panel, "TMainForm", {16, 40, 697, 409});
    }
    // Back covers x from 564 to 638 and Next starts at 638, so their edges share one column of
    // pixels.
    row("BackButton", "TMainForm", {564, 456, 75, 25}, "< &Back");
    row("NextButton", "TMainForm", {638, 456, 75, 25}, "&Next >");
    row("Button6", "TMainForm", {176, 12, 89, 25}, "Instructions");
    row("Button7", "TMainForm", {272, 12, 89, 25}, "Support");
    row("Button8", "TMainForm", {368, 12, 89, 25}, "Upgrade");
    row("Button9", "TMainForm", {464, 12, 85, 25}, "About");
    row("Label8", "Panel2", {104, 176, 489, 14},
        "Copy and paste the title of your main HTML sales page from between the <title> and "
        "</title> tags here:");
    row("SalesPageTitle", "Panel2", {104, 192, 481, 22});
    row("OpenSalesPageButton", "Panel2", {488, 146, 97, 25}, "Open page file...");
    row("Label10", "Panel2", {104, 232, 489, 28},
        "Optional: paste everything before the body of your sales page here, from <!DOCTYPE> to "
        "the <body> tag, so that the page keeps its styles and settings:");
    row("SalesPageHead", "Panel2", {104, 264, 481, 105});
    row("Label2", "Panel1", {128, 104, 409, 28},
        "Enter the text here that you wish to show in the initial popup box. This is text only so "
        "there is no formatting except line brakes");
    row("DialogText", "Panel1", {128, 144, 417, 169});
    row("InPageMessage", "Panel1", {128, 320, 417, 17},
        "Also show this message inside the page when a visitor is about to leave");
    row("InPageOptionsButton", "Panel1", {552, 316, 129, 25}, "In-page box options...");
    row("Label4", "Panel4", {240, 32, 190, 14}, "Please select one of the options below:");
    row("Label1", "Panel4", {104, 128, 180, 14}, "Place your new HTML page title here:");
    row("Label6", "Panel4", {104, 176, 188, 14}, "Place your new HTML page body here:");
    // This box lies over the place of the new page's title and body: it ends at y = 128 + 257 =
    // 385, as NewHTMLBody does at 192 + 193. The chosen option decides which of them is visible.
    row("CopyOfStep2Html", "Panel4", {104, 128, 481, 257});
    row("SameHTML", "Panel4", {96, 72, 441, 17},
        "Select this option if you wish your same html page to remain behind the popup");
    row("NewHTML", "Panel4", {96, 96, 441, 17},
        "Select this if you wish to have new HTML load on the page behind your exit popup");
    row("NewHTMLTitle", "Panel4", {104, 144, 481, 22});
    row("NewHTMLBody", "Panel4", {104, 192, 481, 193});
    row("OpenNewHTMLButton", "Panel4", {488, 116, 97, 25}, "Open page file...");
    row("Label5", "Panel3", {24, 24, 629, 28},
        "Copy and paste everything from between the <body> and </body> tags of your main sales "
        "page. This can be any HTML you want just as you would with any other web page.");
    row("SalesPageMemo", "Panel3", {24, 96, 649, 297});
    row("Button3", "Panel3", {24, 64, 97, 25}, "Clear text box");
    row("Button4", "Panel3", {128, 64, 145, 25}, "Paste from Clipboard");
    row("Label3", "Panel5", {16, 32, 659, 28},
        "Use the \"Copy to Clipboard\" button to copy all code and then paste it into your "
        "favorite HTML editor. You can also use the \"Save to HTML File...\" button to simply save "
        "the entire page which you can then upload to your server.");
    row("Button2", "Panel5", {208, 376, 131, 25}, "Copy to Clipboard");
    row("UnitedOutput", "Panel5", {16, 72, 665, 297});
    row("Button5", "Panel5", {344, 376, 129, 25}, "Save to HTM file...");
    row("PreviewButton", "Panel5", {478, 376, 129, 25}, "Preview in Browser");
  }
  void ControlsMatchTheDesign() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto* control = m_form->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control);
    // Checking the parent as well matters because a position alone would also fit a control put on
    // the wrong panel.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      // Labels size themselves to their captions, so only the design's size is approximate.
      QCOMPARE(label->text(), text);
      // The room allowed grows with the width, in whole pixels: a label 489 wide may differ by 489
      // / 40 + 2 = 14, one 190 wide by 6.
      QVERIFY2(qAbs(label->width() - geometry.width()) <= geometry.width() / 40 + 2,
               qPrintable(QString::number(label->width())));
      QVERIFY2(qAbs(label->height() - geometry.height()) <= 2,
               qPrintable(QString::number(label->height())));
      // Labels leave here, before the exact comparison of sizes that the other controls have to
      // pass.
      return;
    }
    QCOMPARE(control->size(), geometry.size());
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text(), text);
      // Alt and a letter only for the way through the steps.
      const bool stepButton = button == ui->BackButton || button == ui->NextButton;
      // An ampersand in a caption makes the next letter an Alt shortcut. Radio buttons and the
      // check box are buttons in Qt as well, so they are held to having none.
      QCOMPARE(button->text().count('&'), stepButton ? 1 : 0);
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
      QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QVERIFY(memo->tabChangesFocus());
      // The two large boxes of step 4 never show a scroll bar; the other multi-line boxes always
      // do, so their text does not wrap anew when it grows past the box.
      const bool scrolls = memo != ui->CopyOfStep2Html && memo != ui->NewHTMLBody;
      QCOMPARE(memo->verticalScrollBarPolicy(),
               scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
  }

  // The 10 point size belongs to the buttons along the top alone; Back stands for the rest, which
  // keep the window's 8 points.
  void TopButtonsUseTheLargerFont() {
    for (QPushButton* button : {ui->Button6, ui->Button7, ui->Button8, ui->Button9}) {
      QCOMPARE(button->font().pointSize(), 10);
    }
    QCOMPARE(ui->BackButton->font().pointSize(), 8);
  }

  void TabMovesThroughTheVisibleControlsInDesignOrder() {
    // At step 1 Back is disabled and the other panels hidden, so Tab goes from the dialog text
    // to its in-page option, to Next, then along the top, and back round.
    const QList<QWidget*> order = {ui->InPageMessage, ui->NextButton, ui->Button6,   ui->Button7,
                                   ui->Button8,       ui->Button9,    ui->DialogText};
    // The focus starts in DialogText, so the seven Tabs make one full round. The in-page options
    // button is not among the stops because it is disabled while InPageMessage is clear.
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Tab is never typed into a multi-line box.
    QCOMPARE(ReadBox(*ui->DialogText), std::string());
  }

  void StepsForwardAndBack() {
    for (int step = 2; step <= 5; ++step) {
      ClickNext();
      QCOMPARE(m_form->CurrentStep(), step);
      QCOMPARE(VisiblePanels().size(), size_t(1));
      // The caption says "Produce" at step 4 only, where the click makes the page; at step 5 it is
      // "Next" again, on a button that is then disabled.
      QCOMPARE(ui->NextButton->text(), QString(step == 4 ? "&Produce >" : "&Next >"));
    }
    QVERIFY(!ui->NextButton->isEnabled());
    ClickBack(4);
    QCOMPARE(m_form->CurrentStep(), 1);
    QVERIFY(!ui->BackButton->isEnabled());
  }

  // Typed text that all fits Windows-1252 goes into the page in it, byte for byte; with a single
  // character that does not, every box goes in as UTF-8.
  void TypedInputsBecomeTheFinishedPage_data() {
    // The first text has four characters beyond ASCII that Windows-1252 still holds; the second
    // adds an emoji, which it does not.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("windows-1252") << QString::fromUtf8("Caf\u00e9 \u20ac5 \u201cnow\u201d")
                                  << false;
    QTest::newRow("utf-8") << QString::fromUtf8("Caf\u00e9 \u20ac5 \u201cnow\u201d \U0001F525")
                           << true;
  }
  void TypedInputsBecomeTheFinishedPage() {
    QFETCH(QString, typed);
    QFETCH(bool, utf8);
    QTest::keyClicks(ui->DialogText, "Wait!");
    // Return makes a new line in the box, which is read back as CR LF.
    QTest::keyClick(ui->DialogText, Qt::Key_Return);
    test::TypeText(ui->DialogText, typed);
    ClickNext();
    test::TypeText(ui->SalesPageTitle, QString::fromUtf8("My Offer \u2014 today"));
    QTest::keyClicks(ui->SalesPageHead, "<!DOCTYPE html>");
    QTest::keyClick(ui->SalesPageHead, Qt::Key_Return);
    QTest::keyClicks(ui->SalesPageHead, "<html lang=fr><body class=x>");
    ClickNext();
    QTest::keyClicks(ui->SalesPageMemo, "<p>Buy</p>");
    QTest::keyClick(ui->SalesPageMemo, Qt::Key_Return);
    QTest::keyClicks(ui->SalesPageMemo, "<p>Now</p>");
    // The second click passes through step 4, where the same-page preview is chosen without
    // further input.
    ClickNext(2);
    QCOMPARE(m_form->CurrentStep(), 5);

    TPageInputs expected;
    // The literal is split after \x80 because a hex escape takes in all the hex digits that
    // follow: joined, the 5 would become part of it.
    expected.DialogText =
        "Wait!\r\nCaf\xe9 \x80"
        "5 \x93now\x94";
    if (utf8) expected.DialogText += " ";
    expected.SalesPageTitle = "My Offer \x97 today";
    expected.SalesPageHead = "<!DOCTYPE html>\r\n<html lang=fr><body class=x>";
    expected.SalesPageMemo = "<p>Buy</p>\r\n<p>Now</p>";
    if (utf8) {
      // The fields hold Windows-1252 bytes up to here and are converted as such. The emoji's four
      // UTF-8 bytes are added only afterwards, or they would be converted a second time; the space
      // is the same in both encodings and can go in before.
      expected = InUtf8(expected);
      expected.DialogText += "\xF0\x9F\x94\xA5";
    }
    // Comes after the last change to the inputs, as the preview is made from them.
    expected.CopyOfStep2Html = BuildSamePagePreview(expected);
    const TTextEncoding encoding = expected.Encoding;
    QCOMPARE(ReadBox(*ui->DialogText, encoding), expected.DialogText);
    QCOMPARE(ReadBox(*ui->CopyOfStep2Html, encoding), expected.CopyOfStep2Html);
    QCOMPARE(ReadBox(*ui->UnitedOutput, encoding), BuildPage(expected));
  }

  // The page check runs when step 5 shows the page and after an edit of it there; its warning
  // stands above the page and goes once the page is sound again.
  void WarningNamesWhatBreaksThePopUpUntilItIsMended() {
    ClickNext(2);
    QTest::keyClicks(ui->SalesPageMemo, "<p>Buy</p><script>var price = 5;");
    // Taken while step 5 has no warning to show, as the measure for the box's full height.
    const QRect pageAlone = ui->UnitedOutput->geometry();
    ClickNext(2);
    const QString warning =
        "The sales page body leaves a <script> element open, so the exit pop-up will not work.";
    QTRY_COMPARE(ui->PageWarning->text(), warning);
    QVERIFY(ui->PageWarning->isVisible());
    // The warning takes its room from the top of the page's box, while the bottom edge stays where
    // it was.
    QVERIFY(ui->UnitedOutput->geometry().top() > ui->PageWarning->geometry().bottom());
    QCOMPARE(ui->UnitedOutput->geometry().bottom(), pageAlone.bottom());

    // Mended by hand in the finished page.
    QTextCursor cursor = ui->UnitedOutput->textCursor();
    // The 14 is the length of the text looked for, so the caret lands right after its semicolon,
    // inside the open script.
    cursor.setPosition(ui->UnitedOutput->toPlainText().indexOf("var price = 5;") + 14);
    ui->UnitedOutput->setTextCursor(cursor);
    QTest::keyClicks(ui->UnitedOutput, "</script>");
    QTRY_VERIFY(!ui->PageWarning->isVisible());
    QCOMPARE(ui->UnitedOutput->geometry(), pageAlone);

    // Entering step 5 again with the boxes as they were keeps the mended page.
    ClickBack();
    ClickNext();
    // The wait gives a check started by entering the step time to report; without it, the line
    // below could pass before a warning had the chance to appear.
    QTest::qWait(100);
    QVERIFY(!ui->PageWarning->isVisible());

    // With a box changed, the page built anew replaces the edits once the user says so; it is
    // still at fault.
    ClickBack();
    QTest::keyClicks(ui->DialogText, "Wait!");
    // The answer has to be set up before the click, because the question is modal and holds up the
    // click until it is closed.
    test::WhenModal<QMessageBox>([](QMessageBox* box) { test::Click(box, "&Replace my edits"); });
    ClickNext();
    QTRY_COMPARE(ui->PageWarning->text(), warning);
    QVERIFY(ui->PageWarning->isVisible());

    // Two steps back lead to the body box, whose caret still stands after the text typed there.
    // The page now shown has no edits of the user's, so no question is expected on the way
    // forward.
    ClickBack(2);
    QTest::keyClicks(ui->SalesPageMemo, "</script>");
    ClickNext(2);
    QTRY_VERIFY(!ui->PageWarning->isVisible());
    QCOMPARE(ui->UnitedOutput->geometry(), pageAlone);
  }

  void InPageMessageOptionStartsClearAndReachesThePage() {
    QVERIFY(!ui->InPageMessage->isChecked());
    QCOMPARE(ui->InPageMessage->font().family(), QString("Arial"));
    QCOMPARE(ui->InPageMessage->font().pointSize(), 8);
    QTest::keyClicks(ui->DialogText, "Wait!");
    // Tab leaves the message and types nothing into it, so the expected text below is just
    // "Wait!".
    QTest::keyClick(ui->DialogText, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->InPageMessage);
    QTest::keyClick(ui->InPageMessage, Qt::Key_Space);
    QVERIFY(ui->InPageMessage->isChecked());
    ClickNext(4);

    TPageInputs expected = test::SamePageInputs("Wait!", "", "");
    expected.InPageMessage = true;
    QCOMPARE(ReadBox(*ui->UnitedOutput), BuildPage(expected));

    // Cleared again, the page is the one without the box.
    ClickBack(4);
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    QVERIFY(!ui->InPageMessage->isChecked());
    // The box was not edited by hand, so the changed option alone has to make the wizard build the
    // page again.
    ClickNext(4);
    expected.InPageMessage = false;
    QCOMPARE(ReadBox(*ui->UnitedOutput), BuildPage(expected));
  }

  // The start builds the controls of the first step only; each later step's are there, holding
  // what the wizard made for them, by the time the step is first shown.
  void LaterStepsAreBuiltWhenFirstShown() {
    // A window apart from the one the other tests use, since that one has its later steps built
    // already.
    test::ProgramWindows fresh;
    TMainForm& form = *fresh.mainForm;
    for (const char* later :
         {"SalesPageTitle", "SalesPageMemo", "CopyOfStep2Html", "UnitedOutput"}) {
      QVERIFY2(!form.findChild<QWidget*>(later), later);
    }
    QVERIFY(fresh.Show());
    auto* next = form.findChild<QPushButton*>("NextButton");
    QTest::mouseClick(next, Qt::LeftButton);
    auto* title = form.findChild<QLineEdit*>("SalesPageTitle");
    QVERIFY(title && title->isVisible());
    // Showing step 2 builds step 2 alone; step 4's box has to be missing still.
    QVERIFY(!form.findChild<QWidget*>("CopyOfStep2Html"));
    QTest::keyClicks(title, "Offer");
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::keyClicks(form.findChild<TMemo*>("SalesPageMemo"), "<p>Buy</p>");
    QTest::mouseClick(next, Qt::LeftButton);
    TPageInputs typed;
    typed.SalesPageTitle = "Offer";
    typed.SalesPageMemo = "<p>Buy</p>";
    auto* preview = form.findChild<TMemo*>("CopyOfStep2Html");
    QVERIFY(preview && preview->isVisible());
    // The preview box did not exist while title and body were typed, so this shows that it is
    // filled from the present inputs when it is built.
    QCOMPARE(ReadBox(*preview), BuildSamePagePreview(typed));
    QVERIFY(form.findChild<QRadioButton*>("SameHTML")->isChecked());
    QTest::mouseClick(next, Qt::LeftButton);
    // Set only now: the page takes the preview as an input, while the preview itself is made from
    // title and body.
    typed.CopyOfStep2Html = BuildSamePagePreview(typed);
    QCOMPARE(ReadBox(*form.findChild<TMemo*>("UnitedOutput")), BuildPage(typed));
  }

  void NewPageChoiceShowsItsInputsAndFeedsThePage() {
    ClickNext(3);
    QVERIFY(ui->CopyOfStep2Html->isVisible());
    QVERIFY(!ui->NewHTMLTitle->isVisible());
    QTest::mouseClick(ui->NewHTML, Qt::LeftButton);
    QVERIFY(ui->NewHTML->isChecked());
    for (QWidget* shown : std::initializer_list<QWidget*>{ui->NewHTMLTitle, ui->NewHTMLBody,
                                                          ui->Label1, ui->Label6}) {
      QVERIFY(shown->isVisible());
    }
    QVERIFY(!ui->CopyOfStep2Html->isVisible());
    QTest::keyClicks(ui->NewHTMLTitle, "Second");
    QTest::keyClicks(ui->NewHTMLBody, "<p>Behind</p>");
    ClickNext();
    const std::string page = ReadBox(*ui->UnitedOutput);
    // Title and body of the new page travel as script elements of a type that browsers do not run,
    // one right after the other.
    QVERIFY(page.find("<script type=\"text/x-exit-dive-title\">Second</script>\r\n"
                      "<script type=\"text/x-exit-dive-body\"><p>Behind</p></script>") !=
            std::string::npos);

    // Choosing the same page again rebuilds the preview from the current title and body.
    ClickBack();
    QTest::mouseClick(ui->SameHTML, Qt::LeftButton);
    QVERIFY(ui->CopyOfStep2Html->isVisible() && !ui->NewHTMLTitle->isVisible());
    QCOMPARE(ReadBox(*ui->CopyOfStep2Html), BuildSamePagePreview(TPageInputs{}));
  }

  void ClickingTheChosenOptionRunsNothing() {
    ClickNext(3);
    // The counter goes up with each preview that is built, which tells a rebuild with the same
    // result from no rebuild at all.
    const auto builds = m_form->Wizard().State().Preview.Builds;
    QTest::mouseClick(ui->SameHTML, Qt::LeftButton);
    QVERIFY(ui->SameHTML->isChecked());
    QCOMPARE(m_form->Wizard().State().Preview.Builds, builds);
    QTest::mouseClick(ui->NewHTML, Qt::LeftButton);
    QTest::mouseClick(ui->SameHTML, Qt::LeftButton);
    // Going to the new page and back costs exactly one build; the click on the option already
    // chosen added none.
    QCOMPARE(m_form->Wizard().State().Preview.Builds, builds + 1);
  }

  void LongPastedTitlesReachThePageWhole() {
    // Longer than a line box holds unless told otherwise (32,767 characters).
    const QString title = QString(40000, 'T') + "end";
    // The text is 40,003 characters long, and its "end" would be the first thing lost if a box cut
    // it.
    QGuiApplication::clipboard()->setText(title);
    ClickNext();
    ui->SalesPageTitle->paste();
    ClickNext(2);
    QTest::mouseClick(ui->NewHTML, Qt::LeftButton);
    ui->NewHTMLTitle->paste();
    ClickNext();
    const std::string page = ReadBox(*ui->UnitedOutput);
    const std::string typed = title.toStdString();
    // The same text has to be found twice, as the title of the page itself and as that of the new
    // page behind the pop-up.
    QVERIFY(page.find("\r\n<title>" + typed + "</title>\r\n") != std::string::npos);
    QVERIFY(page.find("<script type=\"text/x-exit-dive-title\">" + typed + "</script>") !=
            std::string::npos);
  }

  void ReenteringStepFiveKeepsTheBoxWhileNoInputChanged() {
    QTest::keyClicks(ui->DialogText, "Hello");
    ClickNext(4);
    QTextCursor cursor = ui->UnitedOutput->textCursor();
    // A selection from 100 to 120 and a scrolled view are things that filling the box again would
    // reset, so finding them unchanged shows that the text was not replaced.
    cursor.setPosition(100);
    cursor.setPosition(120, QTextCursor::KeepAnchor);
    ui->UnitedOutput->setTextCursor(cursor);
    ui->UnitedOutput->verticalScrollBar()->setValue(3);
    ClickBack();
    ClickNext();
    QCOMPARE(ui->UnitedOutput->textCursor().anchor(), 100);
    QCOMPARE(ui->UnitedOutput->textCursor().position(), 120);
    QCOMPARE(ui->UnitedOutput->verticalScrollBar()->value(), 3);

    const std::string built = ReadBox(*ui->UnitedOutput);
    ui->UnitedOutput->moveCursor(QTextCursor::End);
    // Edits made by hand are kept in the same way, as none of the inputs has changed since the
    // page was built.
    QTest::keyClicks(ui->UnitedOutput, "edited");
    const std::string edited = ReadBox(*ui->UnitedOutput);
    QVERIFY(edited != built);
    ClickBack();
    ClickNext();
    QCOMPARE(ReadBox(*ui->UnitedOutput), edited);
  }

  void MultiLineBoxReadsWithCrLfAndNothingAfterTheLastLine() {
    QCOMPARE(ReadBox(*ui->DialogText), std::string());
    QTest::keyClicks(ui->DialogText, "one");
    QTest::keyClick(ui->DialogText, Qt::Key_Return);
    QTest::keyClick(ui->DialogText, Qt::Key_Return);
    // QPlainTextEdit's own plain text turns a no-break space into an ordinary one, so the \xA0
    // expected next shows that ReadBox keeps it. The two Returns before it give the empty line in
    // the middle.
    test::TypeText(ui->DialogText, QString("three ") + QChar(0xA0) + "x");
    QCOMPARE(ReadBox(*ui->DialogText), std::string("one\r\n\r\nthree \xA0x"));
    // Long lines wrap on screen only.
    ui->DialogText->clear();
    QTest::keyClicks(ui->DialogText, QString(300, 'w'));
    QCOMPARE(ReadBox(*ui->DialogText), std::string(300, 'w'));
  }

  // What the copy holds reads right wherever it is pasted, and the file keeps its encoding; the
  // line above the page says where the two differ.
  void CopyAndFileEachHoldThePageReadably_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");  // at the end of the finished page
    QTest::addColumn<QString>("copyLabel");
    QTest::addColumn<bool>("fileInUtf8");
    QTest::addColumn<QString>("note");  // what the line above the page begins with
    QTest::newRow("plain ASCII") << "Offer"
                                 << ""
                                 << "ISO-8859-1" << false << "";
    // These characters fit Windows-1252, so the file stays in it while the copy is labelled UTF-8;
    // that difference is what the note tells the user.
    QTest::newRow("Western European")
        << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("\u20ac5") << "UTF-8" << false
        << "The file is saved in Western European";
    // One arrow typed after the page moves the file to UTF-8 as well, so copy and file agree and
    // no note is due.
    QTest::newRow("a character beyond it, typed in the page")
        << "Offer" << QString::fromUtf8("\u00e9dit \u2192") << "UTF-8" << true << "";
    QTest::newRow("a title alone beyond it") << QString::fromUtf8("Offer \u2192 now") << ""
                                             << "UTF-8" << true << "The title has";
  }
  void CopyAndFileEachHoldThePageReadably() {
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, copyLabel);
    QFETCH(bool, fileInUtf8);
    QFETCH(QString, note);
    ClickNext();
    test::TypeText(ui->SalesPageTitle, title);
    ClickNext(3);
    // The typed text goes after the closing html tag, where the check further down looks for it.
    ui->UnitedOutput->moveCursor(QTextCursor::End);
    test::TypeText(ui->UnitedOutput, typed);
    QTest::mouseClick(ui->Button2, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    const QString page = BoxText(*ui->UnitedOutput);

    // Every character as the box holds it, with CR LF between lines; only the page's own label,
    // in its head, may differ.
    QString expected = QString(page).replace("\n", "\r\n");
    // The 8 is the length of "charset=", so `label` is where the encoding's name begins. The name
    // runs up to the next quote and is the one part replaced.
    const qsizetype label = expected.indexOf("charset=") + 8;
    expected.replace(label, expected.indexOf('"', label) - label, copyLabel);
    QCOMPARE(copied, expected);
    QVERIFY(copied.endsWith("</html>" + typed));
    const std::string file = PageFileBytes(page);
    // The file starts with a byte order mark exactly when it is in UTF-8. The mark is three bytes
    // long, which are skipped before the text is decoded.
    QCOMPARE(file.starts_with(kUtf8ByteOrderMark), fileInUtf8);
    QCOMPARE(FromBytes(file.substr(fileInUtf8 ? 3 : 0),
                       fileInUtf8 ? TTextEncoding::Utf8 : TTextEncoding::Windows1252),
             FromBytes(ToUtf8(page), TTextEncoding::Utf8));
    // The edited page is looked at again after a pause in typing.
    QTRY_COMPARE(ui->PageWarning->isVisible(), !note.isEmpty());
    if (!note.isEmpty()) {
      QVERIFY2(ui->PageWarning->text().startsWith(note), qPrintable(ui->PageWarning->text()));
    }
  }

  // With no page there is no label to rewrite, and nothing may be added to the copy in its place.
  void CopyOfAnEmptyPageIsEmpty() {
    ClickNext(4);
    ui->UnitedOutput->clear();
    QTest::mouseClick(ui->Button2, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void PasteReplacesTheSalesPageWithTheClipboardText() {
    ClickNext(2);
    QTest::keyClicks(ui->SalesPageMemo, "old text");
    QGuiApplication::clipboard()->setText("<h1>Offer</h1>\r\n<p>\u00e9</p>");
    QTest::mouseClick(ui->Button4, Qt::LeftButton);
    // The text had CR LF and an accented letter on the clipboard, and reads back with the same
    // line end and the letter as one Windows-1252 byte.
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string("<h1>Offer</h1>\r\n<p>\xe9</p>"));
    // One step to undo, as typing is.
    QTest::keySequence(ui->SalesPageMemo, QKeySequence::Undo);
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string("old text"));
    QTest::keySequence(ui->SalesPageMemo, QKeySequence::Redo);
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string("<h1>Offer</h1>\r\n<p>\xe9</p>"));

    QGuiApplication::clipboard()->clear();
    // An empty clipboard replaces the text too: the box ends up empty and does not keep what it
    // had.
    QTest::mouseClick(ui->Button4, Qt::LeftButton);
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string());
  }

  // Minified HTML is one long line; it goes through the wizard as it came and still wraps.
  void AOneLinePageGoesThroughTheWizardUnchanged() {
    std::string body;
    // Each piece carries its number twice, so one that is lost, repeated or out of order makes the
    // comparison fail. The literal is split before "deal" because its d, e and a would be read as
    // part of the hex escape.
    for (int k = 0; body.size() < 200'000; ++k) {
      body += "<div class=\"o" + std::to_string(k) +
              "\"><p>Caf\xe9 \x93"
              "deal\x94 \x80" +
              std::to_string(k) + "</p></div>";
    }
    ClickNext(2);
    QGuiApplication::clipboard()->setText(FromCodePage(body));
    QTest::mouseClick(ui->Button4, Qt::LeftButton);
    // A box may hold so long a line in pieces, so reading it has to join them without a line break
    // between.
    QCOMPARE(ReadBox(*ui->SalesPageMemo), body);
    ClickNext(2);
    QVERIFY(ReadBox(*ui->UnitedOutput).find(body) != std::string::npos);
    // A horizontal range of zero means that no row is wider than the box, so the line wraps.
    QVERIFY(ui->UnitedOutput->horizontalScrollBar()->maximum() == 0);
  }

  // Filling a box with a big text takes seconds; the cursor says that the program is working.
  void PasteAndStepChangeShowTheBusyCursor() {
    QList<int> shapes;
    const auto record = [&shapes] {
      // Runs at each change of the text and notes the cursor of that moment, or -1 when none is
      // set over the normal one.
      const QCursor* cursor = QGuiApplication::overrideCursor();
      shapes << (cursor ? int(cursor->shape()) : -1);
    };
    connect(ui->SalesPageMemo, &QPlainTextEdit::textChanged, this, record);
    connect(ui->UnitedOutput, &QPlainTextEdit::textChanged, this, record);
    ClickNext(2);
    QGuiApplication::clipboard()->setText("<p>offer</p>");
    QTest::mouseClick(ui->Button4, Qt::LeftButton);
    ClickNext(2);
    // At least one change comes from the paste and one from the finished page; with fewer, the
    // comparison below could pass on an empty list. Nothing is typed in this test, as typing would
    // be noted too.
    QVERIFY(shapes.size() >= 2);
    QCOMPARE(shapes, QList<int>(shapes.size(), int(Qt::WaitCursor)));
    // The busy cursor has to be gone once the work is done, or it would stay over the whole
    // program.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  void ClearEmptiesTheSalesPage() {
    ClickNext(2);
    QTest::keyClicks(ui->SalesPageMemo, "text");
    QTest::mouseClick(ui->Button3, Qt::LeftButton);
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string());
    // Clearing a box that is already empty must not add a step to undo: the single Undo below has
    // to bring the text back.
    QTest::mouseClick(ui->Button3, Qt::LeftButton);
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string());
    QTest::keySequence(ui->SalesPageMemo, QKeySequence::Undo);
    QCOMPARE(ReadBox(*ui->SalesPageMemo), std::string("text"));
  }

  void LinksOpenTheirAddresses() {
#ifdef Q_OS_WIN
    QSKIP("Windows' shell opens the address, past Qt's URL handlers (WindowsPlatformTest)");
#endif
    test::UrlCatcher catcher;
    // The handlers stand in for the browser, so the addresses are collected and none is opened.
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("http", &catcher, "Open");
    QTest::mouseClick(ui->Banner, Qt::LeftButton);
    QTest::mouseClick(ui->Button8, Qt::LeftButton);
    QTest::mouseClick(ui->Button6, Qt::LeftButton);
    QTest::mouseClick(ui->Button7, Qt::LeftButton);
    // The handlers hold for the whole process while `catcher` is local to this test, so they are
    // taken away before it is destroyed.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");

    const QUrl upgrade(QString::fromStdString(std::string(UpgradeURL)));
    // The count is checked before the list is indexed. The addresses come in the order of the
    // clicks: banner and Upgrade share one, then instructions and support.
    QCOMPARE(catcher.opened.size(), 4);
    QCOMPARE(catcher.opened[0], upgrade);
    QCOMPARE(catcher.opened[1], upgrade);
    QCOMPARE(catcher.opened[2], QUrl(QString::fromStdString(InstructionsURL())));
    QCOMPARE(catcher.opened[3], QUrl(QString::fromStdString(SupportURL())));
    QVERIFY(catcher.opened[2].path().endsWith("/tutorials.html"));
    QVERIFY(catcher.opened[3].path().endsWith("/support.html"));
  }

  void BannerAloneShowsTheHandPointer() {
    QCOMPARE(ui->Banner->cursor().shape(), Qt::PointingHandCursor);
    // A child without a cursor of its own takes its parent's, so the window's arrow is what the
    // controls that set none show.
    QCOMPARE(m_form->cursor().shape(), Qt::ArrowCursor);
  }

  void FindPanelIgnoresTheCaseOfAsciiLetters() {
    QCOMPARE(m_form->FindPanel("pAnEl3"), ui->Panel3);
    // A name that no control has gives null.
    QCOMPARE(m_form->FindPanel("Panel6"), nullptr);
    QCOMPARE(m_form->FindPanel("DialogText"), nullptr);  // found, but not a step panel
  }
};

// Makes a main() that creates the QApplication and runs the private slots in the order they are
// declared, each with its _data slot's rows where it has one.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
