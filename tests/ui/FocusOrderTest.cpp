#include <QApplication>

#include "tests/ui/UiTestSupport.h"

using namespace valedix;

// Tab goes through each step as it reads: the step's own controls from the top down and left to
// right, then Back and Next, then the buttons along the top, and round again. The window is
// driven as a user drives it, building each step's controls as the step is first shown.
class FocusOrderTest : public test::MainWindowTestBase {
  Q_OBJECT

 public:
  FocusOrderTest() { m_allStepsBuilt = false; }

 private slots:
  void TabReadsEachStepInOrder_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("newPage");
    QTest::addColumn<QStringList>("order");
    const QStringList around = {"Button6", "Button7", "Button8", "Button9"};
    QTest::newRow("step 1") << 1 << false
                            << QStringList{"DialogText", "InPageMessage", "NextButton"} + around;
    QTest::newRow("step 2") << 2 << false
                            << QStringList{"OpenSalesPageButton", "SalesPageTitle", "SalesPageHead",
                                           "BackButton", "NextButton"} +
                                   around;
    QTest::newRow("step 3") << 3 << false
                            << QStringList{"Button3", "Button4", "SalesPageMemo", "BackButton",
                                           "NextButton"} +
                                   around;
    QTest::newRow("step 4, same page")
        << 4 << false << QStringList{"SameHTML", "BackButton", "NextButton"} + around;
    QTest::newRow("step 4, new page")
        << 4 << true
        << QStringList{"NewHTML",     "OpenNewHTMLButton", "NewHTMLTitle",
                       "NewHTMLBody", "BackButton",        "NextButton"} +
               around;
    QTest::newRow("step 5") << 5 << false
                            << QStringList{"UnitedOutput", "Button2", "Button5", "PreviewButton",
                                           "BackButton"} +
                                   around;
  }
  void TabReadsEachStepInOrder() {
    QFETCH(int, step);
    QFETCH(bool, newPage);
    QFETCH(QStringList, order);
    GoToStep(step);
    if (newPage) QTest::mouseClick(m_form->findChild<QRadioButton*>("NewHTML"), Qt::LeftButton);
    QWidget* first = m_form->findChild<QWidget*>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::OtherFocusReason);
    QStringList seen = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(seen, order + QStringList{order.first()});
  }
};

QTEST_MAIN(FocusOrderTest)
#include "FocusOrderTest.moc"
