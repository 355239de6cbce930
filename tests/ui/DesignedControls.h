#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ui/ClickLabel.h"
#include "ui/Image.h"
#include "ui/MainForm.h"
#include "ui/Memo.h"
#include "ui/StepPanel.h"

namespace valedix::test {

// The named control of the window; a missing one stops the test program, since every test after
// it would only fail for the same reason.
template <typename T>
T* Find(QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  if (!control) qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
  return control;
}

// The controls of the main window design, found by their names as a user's tools would find them.
// The window builds a step's controls when the step is first shown; these are all built first.
struct MainFormControls {
  explicit MainFormControls(TMainForm& form) : window((form.BuildAllSteps(), form)) {}
  QWidget& window;
  TImage* Banner = Find<TImage>(window, "Banner");
  TImage* BGImage = Find<TImage>(window, "BGImage");
  TStepPanel* Panel2 = Find<TStepPanel>(window, "Panel2");
  QLabel* Label8 = Find<QLabel>(window, "Label8");
  QLineEdit* SalesPageTitle = Find<QLineEdit>(window, "SalesPageTitle");
  QLabel* Label10 = Find<QLabel>(window, "Label10");
  TMemo* SalesPageHead = Find<TMemo>(window, "SalesPageHead");
  QPushButton* OpenSalesPageButton = Find<QPushButton>(window, "OpenSalesPageButton");
  TStepPanel* Panel1 = Find<TStepPanel>(window, "Panel1");
  QLabel* Label2 = Find<QLabel>(window, "Label2");
  TMemo* DialogText = Find<TMemo>(window, "DialogText");
  QCheckBox* InPageMessage = Find<QCheckBox>(window, "InPageMessage");
  TStepPanel* Panel4 = Find<TStepPanel>(window, "Panel4");
  QLabel* Label4 = Find<QLabel>(window, "Label4");
  QLabel* Label1 = Find<QLabel>(window, "Label1");
  QLabel* Label6 = Find<QLabel>(window, "Label6");
  TMemo* CopyOfStep2Html = Find<TMemo>(window, "CopyOfStep2Html");
  QRadioButton* SameHTML = Find<QRadioButton>(window, "SameHTML");
  QRadioButton* NewHTML = Find<QRadioButton>(window, "NewHTML");
  QLineEdit* NewHTMLTitle = Find<QLineEdit>(window, "NewHTMLTitle");
  TMemo* NewHTMLBody = Find<TMemo>(window, "NewHTMLBody");
  QPushButton* OpenNewHTMLButton = Find<QPushButton>(window, "OpenNewHTMLButton");
  TStepPanel* Panel3 = Find<TStepPanel>(window, "Panel3");
  QLabel* Label5 = Find<QLabel>(window, "Label5");
  TMemo* SalesPageMemo = Find<TMemo>(window, "SalesPageMemo");
  QPushButton* Button3 = Find<QPushButton>(window, "Button3");
  QPushButton* Button4 = Find<QPushButton>(window, "Button4");
  TStepPanel* Panel5 = Find<TStepPanel>(window, "Panel5");
  QLabel* Label3 = Find<QLabel>(window, "Label3");
  QPushButton* Button2 = Find<QPushButton>(window, "Button2");
  TMemo* UnitedOutput = Find<TMemo>(window, "UnitedOutput");
  QLabel* PageWarning = Find<QLabel>(window, "PageWarning");
  QLabel* MadePageNote = Find<QLabel>(window, "MadePageNote");
  QPushButton* Button5 = Find<QPushButton>(window, "Button5");
  QPushButton* PreviewButton = Find<QPushButton>(window, "PreviewButton");
  QPushButton* BackButton = Find<QPushButton>(window, "BackButton");
  QPushButton* NextButton = Find<QPushButton>(window, "NextButton");
  QPushButton* Button6 = Find<QPushButton>(window, "Button6");
  QPushButton* Button7 = Find<QPushButton>(window, "Button7");
  QPushButton* Button8 = Find<QPushButton>(window, "Button8");
  QPushButton* Button9 = Find<QPushButton>(window, "Button9");
};

// The controls of the About box design, found by their names as a user's tools would find them.
struct AboutBoxControls {
  explicit AboutBoxControls(QWidget& window) : window(window) {}
  QWidget& window;
  TClickLabel* Link = Find<TClickLabel>(window, "Link");
  QLabel* Label3 = Find<QLabel>(window, "Label3");
  QLabel* Label2 = Find<QLabel>(window, "Label2");
  QLabel* Label1 = Find<QLabel>(window, "Label1");
  QLabel* YearLabel = Find<QLabel>(window, "YearLabel");
  TImage* ProgramIcon = Find<TImage>(window, "ProgramIcon");
  QLabel* Version = Find<QLabel>(window, "Version");
  QLabel* ProductName = Find<QLabel>(window, "ProductName");
  QPushButton* OKButton = Find<QPushButton>(window, "OKButton");
};

}  // namespace valedix::test
