/*
 * Drives the in-page box's options as a user would, with clicks and keys in the options dialog,
 * and compares the page shown at step 5 with the one BuildPage makes from inputs set in code. A
 * test ticks the in-page check box at step 1, because the options button is disabled until then,
 * opens the dialog, retypes fields and presses OK or Cancel. The dialog's Choice() holds what was
 * last accepted, apart from what its fields show, and the tests check both. The finished page has
 * to be read in the encoding it was made in, so a wrong encoding shows up as a mismatch too.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/PageAssembly.h"
#include "tests/SamePageInputs.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BoxText.h"
#include "ui/InPageOptionsDialog.h"

namespace valedix {

// The in-page box's options, driven with real keys and clicks: the button beside the check box
// opens them, OK takes them into the finished page, a link that cannot go into the page is
// refused in the dialog, no caption is the page's language's, and Cancel loses nothing.
class InPageOptionsTest : public test::MainWindowTestBase {
  Q_OBJECT

  QPushButton* OptionsButton() { return m_form->findChild<QPushButton*>("InPageOptionsButton"); }

  // Returns null when the dialog is missing or its window is not exposed in time, so callers check
  // the result before using it. The click has to return while the dialog is still open, since the
  // tests go on to work in it. The lookup is by type among the main window's children, which also
  // finds a dialog kept from an earlier opening.
  TInPageOptionsDialog* OpenOptions() {
    QTest::mouseClick(OptionsButton(), Qt::LeftButton);
    auto* dialog = m_form->findChild<TInPageOptionsDialog*>();
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) return nullptr;
    return dialog;
  }

  // The lookup needs both the object name and the type to match and gives null otherwise. Callers
  // use the result directly, so a field renamed in the dialog has to be renamed here as well.
  template <typename T>
  static T* Field(QDialog* dialog, const char* name) {
    return dialog->findChild<T*>(name);
  }

  // Selects the old content and deletes it before typing, so an empty `text` leaves the field
  // empty instead of keeping its former value. This works for line edits and spin boxes alike.
  static void Retype(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    test::TypeText(field, text);
  }

  static void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(Field<QDialogButtonBox>(dialog, "Buttons")->button(which), Qt::LeftButton);
  }

  // The finished page as step 5 shows it.
  std::string FinishedPage(TTextEncoding encoding) {
    // Moving to step 5 makes the page from the present inputs; `encoding` must be the one those
    // inputs call for.
    GoToStep(5);
    return ReadBox(*ui->UnitedOutput, encoding);
  }

 private slots:
  void TheButtonIsThereWhileTheBoxIsTicked() {
    QPushButton* button = OptionsButton();
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QString("In-page box options..."));
    QVERIFY(!button->isEnabled());
    ui->DialogText->setFocus();
    // Tab leads from the message to the check box and Space ticks it. The next Tab can land on the
    // options button only because ticking enabled it: Qt passes over disabled controls.
    QTest::keyClick(ui->DialogText, Qt::Key_Tab);
    QTest::keyClick(ui->InPageMessage, Qt::Key_Space);
    QVERIFY(button->isEnabled());
    QTest::keyClick(ui->InPageMessage, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
  }

  void ChosenOptionsReachThePage_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("utf8");
    // The euro sign, the quotes and the closing script tag all fit Windows-1252, and the last two
    // have a meaning of their own inside a script. The arrow and the Cyrillic letters of the other
    // row do not fit, which forces UTF-8.
    QTest::newRow("Windows-1252") << QString::fromUtf8("Take it \"now\" \xE2\x82\xAC 5 </script>")
                                  << "https://example.com/offer?a=1&b=2" << false;
    QTest::newRow("UTF-8") << QString::fromUtf8("\xE2\x86\x92 \xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0")
                           << QString::fromUtf8("https://example.com/\xD1\x86") << true;
  }

  void ChosenOptionsReachThePage() {
    QFETCH(QString, caption);
    QFETCH(QString, link);
    QFETCH(bool, utf8);
    test::TypeText(ui->DialogText, "Wait!");
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    TInPageOptionsDialog* dialog = OpenOptions();
    QVERIFY(dialog != nullptr);
    auto* often = Field<QComboBox>(dialog, "OftenBox");
    auto* days = Field<QSpinBox>(dialog, "DaysBox");
    // The list starts at index 1, so one Down key reaches index 2, every few days, the choice that
    // enables the number of days.
    QCOMPARE(often->currentIndex(), 1);  // once per visit
    QVERIFY(!days->isEnabled());
    often->setFocus();
    QTest::keyClick(often, Qt::Key_Down);
    QVERIFY(days->isEnabled());
    Retype(days, "3");
    Retype(Field<QSpinBox>(dialog, "EdgeBox"), "20");
    Retype(Field<QSpinBox>(dialog, "GraceBox"), "300");
    Retype(Field<QSpinBox>(dialog, "DelayBox"), "2500");
    // A click flips a box, so the values expected below show where each began: Flick and Events
    // on, BackButton off.
    QTest::mouseClick(Field<QCheckBox>(dialog, "FlickBox"), Qt::LeftButton);
    QTest::mouseClick(Field<QCheckBox>(dialog, "BackButtonBox"), Qt::LeftButton);
    QTest::mouseClick(Field<QCheckBox>(dialog, "EventsBox"), Qt::LeftButton);
    Retype(Field<QLineEdit>(dialog, "CaptionBox"), caption);
    Retype(Field<QLineEdit>(dialog, "LinkBox"), link);
    Press(dialog, QDialogButtonBox::Ok);
    QVERIFY(!dialog->isVisible());

    TPageInputs expected = test::SamePageInputs("Wait!", "", "");
    expected.InPageMessage = true;
    // `o` refers to a member of `expected`, so it still names the right options after `expected`
    // is assigned anew in the UTF-8 case.
    TInPageOptions& o = expected.InPage;
    o.Often = TInPageOptions::TOften::EveryFewDays;
    o.Days = 3;
    o.EdgePx = 20;
    o.GraceMs = 300;
    o.DelayMs = 2500;
    o.Flick = false;
    o.BackButton = true;
    o.Events = false;
    const TTextEncoding encoding = utf8 ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    if (utf8) {
      expected = InUtf8(expected);
      // The preview is an input of the page too, so it is built again once the other inputs are in
      // UTF-8.
      expected.CopyOfStep2Html = BuildSamePagePreview(expected);
    }
    // Caption and link are read as a pair, so one character beyond Windows-1252 in either puts
    // both in UTF-8. This call also fills `o.Caption` and `o.Link`, so it has to come before
    // BuildPage.
    QCOMPARE(ReadTogether({{caption, &o.Caption}, {link, &o.Link}}), encoding);
    QCOMPARE(FinishedPage(encoding), BuildPage(expected));
  }

  void BadLinksAreRefusedInTheDialog_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("refusal");  // the start of the message; empty: accepted
    QTest::addColumn<QString>("kept");     // the caption accepted
    const struct {
      const char *row, *caption, *link, *refusal, *kept;
    } rows[] = {
        {"script link", "OK", "javascript:alert(1)", "The link must be", ""},
        {"ftp link", "OK", "ftp://example.com/x", "The link must be", ""},
        {"no host", "OK", "https://", "The link must be", ""},
        {"space", "OK", "https://example.com/a b", "The link must be", ""},
        {"web link", "Go", "HTTPS://example.com/a?b#c", "", "Go"},
        {"no link", "Go", "", "", "Go"},
        {"no caption", "", "", "", ""},
        {"a caption of spaces is none", "   ", "", "", ""},
    };
    // The row with the scheme in capitals has to be accepted, and its link kept exactly as typed.
    // A caption of three spaces is kept as an empty one.
    for (const auto& r : rows) {
      QTest::newRow(r.row) << QString(r.caption) << QString(r.link) << QString(r.refusal)
                           << QString(r.kept);
    }
  }

  void BadLinksAreRefusedInTheDialog() {
    QFETCH(QString, caption);
    QFETCH(QString, link);
    QFETCH(QString, refusal);
    QFETCH(QString, kept);
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    TInPageOptionsDialog* dialog = OpenOptions();
    QVERIFY(dialog != nullptr);
    // A copy taken before typing, to show that a refused OK changes nothing in the accepted
    // choice, not even the caption, which was valid.
    const TInPageChoice before = dialog->Choice();
    Retype(Field<QLineEdit>(dialog, "CaptionBox"), caption);
    Retype(Field<QLineEdit>(dialog, "LinkBox"), link);
    Press(dialog, QDialogButtonBox::Ok);
    auto* message = Field<QLabel>(dialog, "Refusal");
    if (refusal.isEmpty()) {
      QVERIFY(!dialog->isVisible());
      QCOMPARE(dialog->Choice().caption, kept);
      QCOMPARE(dialog->Choice().link, link);
    } else {
      QVERIFY(dialog->isVisible());
      QVERIFY(message->isVisible());
      QVERIFY2(message->text().startsWith(refusal), qPrintable(message->text()));
      QCOMPARE(dialog->Choice(), before);
      // What was typed stays for the user to correct.
      QCOMPARE(Field<QLineEdit>(dialog, "LinkBox")->text(), link.trimmed());
      // A refusal leaves the dialog open, so it is closed here before the test ends.
      Press(dialog, QDialogButtonBox::Cancel);
    }
  }

  // Untouched, the caption's field is empty and says the button reads in the page's language,
  // which the page leaves to the box; OK typed there is OK in every language.
  void NoCaptionIsThePageLanguagesAndOkIsOk() {
    test::TypeText(ui->DialogText, "Wait!");
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    TPageInputs expected = test::SamePageInputs("Wait!", "", "");
    expected.InPageMessage = true;
    const std::string page = FinishedPage(TTextEncoding::Windows1252);
    QCOMPARE(page, BuildPage(expected));
    // The empty caption is written into the page as an empty string; the text the user would see
    // is not filled in here.
    QVERIFY(page.find("\"caption\":\"\",") != std::string::npos);

    // The options button belongs to step 1, so the wizard has to go all the way back before the
    // dialog can be opened again.
    while (m_form->CurrentStep() > 1) {
      QTest::mouseClick(m_form->findChild<QPushButton*>("BackButton"), Qt::LeftButton);
    }
    TInPageOptionsDialog* dialog = OpenOptions();
    QVERIFY(dialog != nullptr);
    auto* caption = Field<QLineEdit>(dialog, "CaptionBox");
    QCOMPARE(caption->text(), QString());
    QVERIFY2(caption->placeholderText().contains("page's language"),
             qPrintable(caption->placeholderText()));
    Retype(caption, "OK");
    Press(dialog, QDialogButtonBox::Ok);
    expected.InPage.Caption = "OK";
    QCOMPARE(FinishedPage(TTextEncoding::Windows1252), BuildPage(expected));
  }

  // Cancel keeps the last choice and the next showing starts from it; the page without the box
  // ticked is the one it always was, whatever the options say.
  void CancelLosesNothingAndAnUntickedBoxAddsNothing() {
    test::TypeText(ui->DialogText, "Wait!");
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    TInPageOptionsDialog* dialog = OpenOptions();
    QVERIFY(dialog != nullptr);
    Retype(Field<QLineEdit>(dialog, "CaptionBox"), "Stay");
    // Zero has to survive as a delay of its own: it is read back from the field and compared in
    // the page below.
    Retype(Field<QSpinBox>(dialog, "DelayBox"), "0");
    Press(dialog, QDialogButtonBox::Ok);

    // The same dialog object serves each opening, so whatever a cancelled visit left in its fields
    // has to be replaced by the accepted choice.
    QVERIFY(OpenOptions() == dialog);
    Retype(Field<QLineEdit>(dialog, "CaptionBox"), "Lost");
    QTest::mouseClick(Field<QCheckBox>(dialog, "FlickBox"), Qt::LeftButton);
    Press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->Choice().caption, QString("Stay"));
    QVERIFY(dialog->Choice().options.Flick);
    QVERIFY(OpenOptions() == dialog);
    QCOMPARE(Field<QLineEdit>(dialog, "CaptionBox")->text(), QString("Stay"));
    QCOMPARE(Field<QSpinBox>(dialog, "DelayBox")->value(), 0);
    QVERIFY(Field<QCheckBox>(dialog, "FlickBox")->isChecked());
    Press(dialog, QDialogButtonBox::Cancel);

    TPageInputs expected = test::SamePageInputs("Wait!", "", "");
    expected.InPageMessage = true;
    expected.InPage.Caption = "Stay";
    expected.InPage.DelayMs = 0;
    QCOMPARE(FinishedPage(TTextEncoding::Windows1252), BuildPage(expected));

    while (m_form->CurrentStep() > 1) {
      QTest::mouseClick(m_form->findChild<QPushButton*>("BackButton"), Qt::LeftButton);
    }
    // Only the tick is removed; the caption "Stay" and the zero delay remain chosen, yet the page
    // must equal one made with default options.
    QTest::mouseClick(ui->InPageMessage, Qt::LeftButton);
    QCOMPARE(FinishedPage(TTextEncoding::Windows1252),
             BuildPage(test::SamePageInputs("Wait!", "", "")));
  }
};

}  // namespace valedix

QTEST_MAIN(valedix::InPageOptionsTest)
#include "InPageOptionsTest.moc"
