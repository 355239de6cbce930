#pragma once

#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/MadePage.h"
#include "core/Wizard.h"
#include "ui/KeptWork.h"
#include "ui/PageCheckThread.h"
#include "ui/PanelSkin.h"

namespace Ui {
class TMainForm;
class TStep2;
class TStep3;
class TStep4;
class TStep5;
}  // namespace Ui

class QLineEdit;
class QMimeData;
class QPushButton;

namespace valedix {

class TAboutBox;
class TInPageOptionsDialog;
class TMemo;
class TStepPanel;

// The main window: the five wizard steps, the navigation buttons, the links and the banner.
// The wizard's rules live in TWizard; the window reads its boxes for it and shows its state.
class TMainForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Starts decoding the pictures that the window shows from its first paint, each on a thread of
  // its own, for the window to take over: the banner in `language` (as ProgramLanguage names it,
  // the language the window will speak) and the background tile. Called before the application
  // is built, which takes longer than the decoding.
  static void DecodePicturesAhead(const QString& language);

  // The resource path of the banner in a language: ":/pictures/Banner_de.jpg" in German, and the
  // English one, ":/pictures/Banner.jpg", in English and in a language it has no banner for.
  static QString BannerPicture(const QString& language);

  const TWizard& Wizard() const { return m_wizard; }
  int CurrentStep() const { return m_wizard.CurrentStep(); }

  // The step panel whose name equals `name` with the letters A to Z in either case; null if none.
  TStepPanel* FindPanel(const QString& name) const;

  // The About box, made when it is first asked for and kept for the rest of the run.
  TAboutBox& AboutBox();

  // The save dialog, kept for the whole run so that it reopens where the last save went. It is
  // made at the first save: building it costs as much as the rest of the window's start-up.
  QFileDialog& SaveHtmDialog();

  // The check of the finished page that step 5 runs, whose warning the window shows.
  TPageCheckThread& PageCheck() { return m_pageCheck; }

  // The dialog that picks a page file to take a title and body from, made when first needed and
  // kept, so that it reopens in the folder it was left in.
  QFileDialog& OpenPageDialog();

  // The skin that gives the step panels their look; it lives as long as the window.
  TPanelSkin& Skin() { return m_skin; }

  // The controls of steps 2 to 5 are built into their panels when the step is first shown, so
  // that the start builds only what the first step shows. This builds all of them now, for
  // whatever wants every control of the design at once.
  void BuildAllSteps();

  // Closing the window, or the end of the desktop session, keeps what the user typed in `path`;
  // a start with work kept there brings it back, and shows the Start afresh button that clears
  // it. The program calls this with KeptWorkFile(); tests with a file of their own.
  void KeepWorkIn(const QString& path);
  // What the boxes hold and the step shown, and back: the work kept across runs.
  TKeptWork Work() const;
  void RestoreWork(const TKeptWork& work);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Page files dropped on the page boxes and their steps, and Enter on a focused button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormPaint(const QRegion& dirty);

  // The wizard's operations, each followed by showing the state it leaves.
  void GoBack();
  void GoNext();
  void ChoosePageBehind();
  void ShowWizardState();
  // Runs a wizard operation with the boxes as its inputs, then shows the state it leaves.
  void RunWizardOperation(const std::function<void(const TWizard::TReadInputs&)>& operation);
  // Shows what the page check found in the finished page; an empty warning hides it.
  void ShowPageWarning(const QString& warning);
  // Says in the line above the finished page what its file and its copy hold, where that is
  // worth knowing: `page` is the box's text.
  void NotePageEncoding(const QString& page);
  // The warning and the note in the line above the finished page, hidden while both are empty.
  void ShowPageLine();
  // Whether the page is UTF-8 only for a title that Windows-1252 cannot hold.
  bool OnlyATitleNeedsUtf8() const;
  bool m_onlyATitleNeedsUtf8 = false;  // of the finished page the wizard built last
  // Checks the finished page again as the user has edited it in its box.
  void CheckEditedPage();
  // Starts the check of a page in place of the one before.
  void StartPageCheck(std::string page, std::vector<TPagePart> parts);
  // Reads the boxes; those of a step not built yet are empty.
  TPageInputs ReadInputs() const;
  // The in-page box's options into `inputs`: as the options dialog last accepted them, else the
  // defaults; a caption or link that Windows-1252 lacks makes the whole page UTF-8.
  void ReadInPageOptions(TPageInputs& inputs) const;
  void OpenInPageOptions();

  // A step's controls, built into its panel when first asked for.
  Ui::TStep2& Step2();
  Ui::TStep3& Step3();
  Ui::TStep4& Step4();
  Ui::TStep5& Step5();
  void BuildStep(int step);
  // What every step's panel needs once its controls are there, before it is first shown: its
  // skin, its labels sized to their captions, its boxes set up as the window's are, and its
  // controls in the Tab order after those of the steps before it.
  void PrepareStep(int step, std::initializer_list<QWidget*> tabOrder);

  void CopyToClipboard();
  void SaveToFile();
  void PreviewInBrowser();
  // The finished page's bytes as saving writes them; the preview writes the same.
  std::string FinishedPageBytes() const;
  void OpenSalesPageFile();
  void OpenNewPageFile();
  // Asks for a page file and puts its title, head (when there is a box for it) and body into the
  // boxes, or every input of a page that Valedix made into theirs; a cancel or a file that cannot
  // be taken leaves every box as it was.
  void OpenPageFileInto(QLineEdit& titleBox, TMemo* headBox, TMemo& bodyBox);
  // Puts every input of a page that Valedix made back into its box and its step-4 choice, and
  // shows step 1 with a line saying what came back.
  void BringBackMadePage(const TMadePage& made);
  // Reads the page file at `path` into the boxes, as OpenPageFileInto does with the file chosen.
  void ReadPageFileInto(const QString& path, QLineEdit& titleBox, TMemo* headBox, TMemo& bodyBox);

  // Where a page file dropped on the window goes: the sales page (steps 2 and 3) or the new page
  // behind the pop-up (step 4). Each control and panel that takes drops is watched for them.
  enum class TDropTarget { SalesPage, NewPage };
  void TakeDropsOfPageFiles(QWidget* control, TDropTarget target);
  void TakeDroppedPageFile(const QString& path, TDropTarget target);
  // Enter on a focused button clicks it, as it does in dialogs.
  void PressWithEnter(QPushButton* button);
  // On entering a step, its first box (or its chosen option) has the focus.
  void FocusFirstBox(int step);
  int m_focusedStep = 0;
  // The finished page was rebuilt from changed inputs while its box holds the user's edits:
  // asks whether the new page replaces them. `sameAsBefore`: the inputs did not change.
  bool ReplaceEditedPage(bool sameAsBefore);
  void KeepWork();
  void StartAfresh();
  void ClearSalesPage();
  void PasteSalesPage();
  void OpenUpgradePage();
  void OpenInstructions();
  void OpenSupport();
  void ShowAboutBox();

  // Connects a control's signal to one of the handlers above, through the error display.
  template <typename Sender, typename Signal>
  void Bind(Sender* sender, Signal signal, void (TMainForm::*handler)());

  TPanelSkin m_skin;
  std::unique_ptr<Ui::TMainForm> ui;
  std::unique_ptr<Ui::TStep2> m_step2;
  std::unique_ptr<Ui::TStep3> m_step3;
  std::unique_ptr<Ui::TStep4> m_step4;
  std::unique_ptr<Ui::TStep5> m_step5;
  // Per step: the last of its controls in the Tab order, once it is built.
  std::array<QWidget*, kStepCount> m_lastInTabOrder{};
  TWizard m_wizard;
  TPageCheckThread m_pageCheck;
  QTimer m_editedPageCheck;           // a pause in editing the finished page checks it again
  QTimer m_staleWarning;              // a new check that has not reported yet hides the old warning
  QString m_pageWarning, m_pageNote;  // the two halves of the line above the finished page
  // What the boxes last got from the wizard, so that a text is set only when it is new.
  std::uint64_t m_shownPreviewBuild = 0;
  std::uint64_t m_shownPageBuild = 0;
  TAboutBox* m_aboutBox = nullptr;           // a child of the window, once made
  QFileDialog* m_saveHtmDialog = nullptr;    // a child of the window, once made
  QFileDialog* m_openPageDialog = nullptr;   // a child of the window, once made
  QFileDialog::Options m_saveDialogOptions;  // kept for a dialog made anew after a cancel
  QString m_lastSavedPath;                   // empty until the first successful save
  QString m_lastSavedFilter;                 // the filter chosen then

  // A child of the window, once opened.
  TInPageOptionsDialog* m_inPageOptions = nullptr;
  std::map<QObject*, TDropTarget> m_dropTargets;
  QString m_keptWorkPath;                // empty: nothing is kept
  QPushButton* m_startAfresh = nullptr;  // shown while restored work is in the window
  bool m_buildLaterSteps = false;  // in a translation: steps 2 to 5, once the window is painted
  bool m_closeUnkept = false;      // a close failed to keep the work: the next one closes
};

}  // namespace valedix
