#include "ui/MainForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/Error.h"
#include "core/PageCheck.h"
#include "core/TextEncoding.h"
#include "ui/AboutBox.h"
#include "ui/BoxText.h"
#include "ui/BrowserPreview.h"
#include "ui/BusyCursor.h"
#include "ui/CaptionFit.h"
#include "ui/ErrorDisplay.h"
#include "ui/IconPicture.h"
#include "ui/Image.h"
#include "ui/InPageOptionsDialog.h"
#include "ui/LinkSettings.h"
#include "ui/Memo.h"
#include "ui/OpenURL.h"
#include "ui/PageFile.h"
#include "ui/PageWarningText.h"
#include "ui/PictureBytes.h"
#include "ui/ProgramLanguage.h"
#include "ui/ProgramSettings.h"
#include "ui/ReadPageFileOnWorker.h"
#include "ui/SaveTextFile.h"
#include "ui/StepPanel.h"
#include "ui/TextBoundary.h"
#include "ui/WindowPlacement.h"
#include "ui_MainForm.h"
#include "ui_Step2.h"
#include "ui_Step3.h"
#include "ui_Step4.h"
#include "ui_Step5.h"

namespace valedix {
namespace {

// Text that reads on `base` at a contrast of at least 4.5 : 1, as pale as that allows, so that a
// box that cannot be edited still looks unlike one that can: `text` (the style's) mixed with the
// base, as little as needed.
QColor ReadableTextOn(const QColor& base, const QColor& text) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const auto contrast = [&](const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
  };
  QColor best = text;
  for (int share = 5; share <= 100; share += 5) {  // of the base in the mix
    const auto mix = [share](double t, double b) { return t + (b - t) * share / 100.0; };
    const QColor mixed = QColor::fromRgbF(float(mix(text.redF(), base.redF())),
                                          float(mix(text.greenF(), base.greenF())),
                                          float(mix(text.blueF(), base.blueF())));
    if (contrast(mixed, base) < 5.0) break;  // a margin above 4.5 for rounding to 8 bits
    best = mixed;
  }
  return best;
}

// The file dialogs' choice of what they list: HTML pages first, whatever they are named after.
QStringList PageFileFilters() {
  return {TMainForm::tr("HTML documents (*.htm *.html)"), TMainForm::tr("All files (*)")};
}

// What a page that the program made lost, in words that fit into a sentence.
QString MadePartName(TMadePart part) {
  switch (part) {
    case TMadePart::DialogText: return TMainForm::tr("the pop-up message");
    case TMadePart::InPageOptions: return TMainForm::tr("the in-page box's options");
    case TMadePart::SalesPageMemo: return TMainForm::tr("the sales page body");
    case TMadePart::PageBehind: return TMainForm::tr("the page behind the pop-up");
  }
  return {};
}

// A page file's text as a multi-line box gives it back: each CR LF, lone CR or lone LF one '\n'.
QString AsHeld(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

// The pictures the window shows from its first paint: the banner (in the language the window
// speaks, BannerPicture) and the background tile.
const QString kBannerPicture = QStringLiteral(":/pictures/Banner.jpg");
const QString kTilePicture = QStringLiteral(":/pictures/BGImage.jpg");

// The window's icon, the same file as the Windows program's own icon.
QIcon ProgramIcon() {
  return QIcon(QPixmap::fromImage(IconImage(BuiltInPictureBytes(":/pictures/MAINICON.ico"))));
}

// The list of names that the file dialogs' name box completes is a pop-up window of its own. Enter
// with the list up and no name in it chosen goes on to the name box, whose Enter accepts the
// dialog: the dialog is hidden (it is kept for the next time), and the list, which the completer
// hides only when a name in it is chosen or the box loses the focus, stays on screen, a strip that
// takes the next click. It goes with the dialog.
void CloseCompletionWithDialog(QFileDialog& dialog) {
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
      if (completer->popup() && completer->popup()->isVisible()) completer->popup()->hide();
    }
  });
}

// The Next button's caption, with Alt and a letter of it as the keyboard's way to the button.
QString NextCaption(std::string_view caption) {
  if (caption == "Produce >") return TMainForm::tr("&Produce >");
  return TMainForm::tr("&Next >");
}

// The local file that a drag brings, when it brings one file; empty for text and anything else.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Whether the window speaks a translation of its words, which may need more room than the design
// gives them: every step's controls are then built as soon as the window is first on screen, so
// that it takes the room they need before the user goes on, and keeps that size from step to step.
bool SpeaksATranslation() { return TMainForm::tr("&Next >") != QLatin1String("&Next >"); }

// The button that clears work brought back, along the top right of the links, made only then.
const QRect kStartAfreshPlace(608, 12, 105, 25);
QString StartAfreshCaption() { return TMainForm::tr("Start afresh"); }

// The window and its panels sized for the captions of the steps built so far: every panel as
// large as the largest needs and as wide as the window between its margins (a step's controls
// keep their places when their panel grows, those at its right margin keep that margin), and the
// window's own controls fitted around them. Returns whether the window's size changed.
bool FitWindow(QWidget& window, Ui::TMainForm& ui) {
  const std::array<TStepPanel*, kStepCount> panels{ui.Panel1, ui.Panel2, ui.Panel3, ui.Panel4,
                                                   ui.Panel5};
  QSize room = ui.Panel1->size();
  for (TStepPanel* panel : panels) {
    if (NeededSize(*panel).isValid()) room = room.expandedTo(NeededSize(*panel));
  }
  TFitOptions options;
  for (TStepPanel* panel : panels) options.atLeast.emplace_back(panel, room);
  // The Next button reads Produce on the last step but one.
  const QStyle& style = *ui.NextButton->style();
  const QFont font = ui.NextButton->font();
  options.atLeast.emplace_back(
      ui.NextButton,
      ButtonCaptionSize(style, font, NextCaption("Next >"), ui.NextButton)
          .expandedTo(ButtonCaptionSize(style, font, NextCaption("Produce >"), ui.NextButton)));
  options.skipped = {ui.BGImage};  // it holds the background tile, and is never shown
  options.later = {{QStringLiteral("StartAfreshButton"), kStartAfreshPlace, ui.Button9->font(),
                    StartAfreshCaption()}};
  QSize size = FitCaptions(window, options);
  // The panels fill the window between its margins, however wide the rows above and below made it.
  if (const int across = size.width() - 2 * kFitMargin; across > room.width()) {
    room.setWidth(across);
    for (int n = 0; n < kStepCount; ++n) options.atLeast[n].second = room;
    size = FitCaptions(window, options);
  }
  TFitOptions inPanel;
  inPanel.at = room;
  for (TStepPanel* panel : panels) {
    if (NeededSize(*panel).isValid()) FitCaptions(*panel, inPanel);
  }
  if (window.minimumSize() == size && window.maximumSize() == size) return false;
  window.setFixedSize(size);
  return true;
}

bool SameIgnoringAsciiCase(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x >= u'a' && x <= u'z') x -= 32;
    if (y >= u'a' && y <= u'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// A fixed size alone still gives the window Windows' sizing border; the hint makes it the
// single-line frame of a window that cannot be resized. Other systems ignore it.
TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TMainForm>()) {
  // Qt's line edits and text boxes lay out their empty text once in the application's font before
  // they take their own, so built under the system's font the window would look up and load a
  // font it never shows. It is built under its own, and the system's is put back for message
  // boxes and dialogs. (The later steps' boxes, built on a click, load it then if they must.)
  const QFont systemFont = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("Arial"), 8));  // the design's, for every control
  ui->setupUi(this);
  QApplication::setFont(systemFont);
  RunGuarded(this, [this] {
    setWindowIcon(ProgramIcon());
    ui->Banner->SetPicture(TJpegPicture::FromResource(BannerPicture(ProgramLanguage())));
    ui->BGImage->SetPicture(TJpegPicture::FromResource(kTilePicture));
  });

  Bind(ui->BackButton, &QPushButton::clicked, &TMainForm::GoBack);
  Bind(ui->NextButton, &QPushButton::clicked, &TMainForm::GoNext);
  Bind(ui->Banner, &TImage::clicked, &TMainForm::OpenUpgradePage);
  Bind(ui->Button8, &QPushButton::clicked, &TMainForm::OpenUpgradePage);
  Bind(ui->Button6, &QPushButton::clicked, &TMainForm::OpenInstructions);
  Bind(ui->Button7, &QPushButton::clicked, &TMainForm::OpenSupport);
  Bind(ui->Button9, &QPushButton::clicked, &TMainForm::ShowAboutBox);
  Bind(ui->InPageOptionsButton, &QPushButton::clicked, &TMainForm::OpenInPageOptions);
  connect(ui->InPageMessage, &QCheckBox::toggled, ui->InPageOptionsButton, &QWidget::setEnabled);
  for (QPushButton* button : findChildren<QPushButton*>()) PressWithEnter(button);

  connect(&m_pageCheck, &TPageCheckThread::Checked, this,
          [this](const std::optional<TPageWarning>& warning) {
            ShowPageWarning(warning ? PageWarningText(*warning) : QString());
          });
  m_staleWarning.setSingleShot(true);
  m_staleWarning.setInterval(150);
  connect(&m_staleWarning, &QTimer::timeout, this, [this] { ShowPageWarning(QString()); });
  m_editedPageCheck.setSingleShot(true);
  m_editedPageCheck.setInterval(400);
  connect(&m_editedPageCheck, &QTimer::timeout, this, &TMainForm::CheckEditedPage);

  RunGuarded(this, [this] { FormCreate(); });
  FitWindow(*this, *ui);
  PlaceWindow(*this, QPoint(296, 262));
}

void TMainForm::DecodePicturesAhead(const QString& language) {
  TJpegPicture::DecodeAhead(BannerPicture(language));
  TJpegPicture::DecodeAhead(kTilePicture);
}

QString TMainForm::BannerPicture(const QString& language) {
  if (language == u"en") return kBannerPicture;
  const QString own = QStringLiteral(":/pictures/Banner_%1.jpg").arg(language);
  return QFile::exists(own) ? own : kBannerPicture;
}

TMainForm::~TMainForm() = default;

template <typename Sender, typename Signal>
void TMainForm::Bind(Sender* sender, Signal signal, void (TMainForm::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunGuarded(this, [=, this] { (this->*handler)(); }); });
}

void TMainForm::FormCreate() {
  for (int n = 1; n <= kStepCount; ++n) {
    TStepPanel* panel = FindPanel("Panel" + QString::number(n));
    Q_ASSERT(panel);  // the design holds Panel1 to Panel5
    //: The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.
    panel->SetCaption(tr("Step %1.").arg(n));
  }
  PrepareStep(1, {ui->DialogText, ui->InPageMessage, ui->InPageOptionsButton});
  m_buildLaterSteps = SpeaksATranslation();
  // Shown whatever the start does: a failed build leaves the wizard where it was, not the
  // window half-done.
  struct ShowAfterwards {
    TMainForm* form;
    ~ShowAfterwards() { form->ShowWizardState(); }
  } showAfterwards{this};
  m_wizard.Start([this] { return ReadInputs(); });
}

TStepPanel* TMainForm::FindPanel(const QString& name) const {
  for (QObject* child : findChildren<QObject*>()) {
    if (SameIgnoringAsciiCase(child->objectName(), name)) return qobject_cast<TStepPanel*>(child);
  }
  return nullptr;
}

// --- The steps' controls ---------------------------------------------------------------------

void TMainForm::PrepareStep(int step, std::initializer_list<QWidget*> tabOrder) {
  TStepPanel& panel = *FindPanel("Panel" + QString::number(step));
  m_skin.SkinPanel(&panel);
  FitCaptions(panel);
  // A step built after the window was sized (in English, where every step fits the design, each
  // is built when first shown) makes the window grow if it needs more room.
  if (step > 1 && FitWindow(*this, *ui) && isVisible()) PlaceWindow(*this, pos());
  // Tabs in pasted HTML line up as in a standard edit control: every eight average characters.
  for (QPlainTextEdit* box : panel.findChildren<QPlainTextEdit*>()) {
    box->setTabStopDistance(box->fontMetrics().averageCharWidth() * 8);
  }
  // No box limits the length of its text; a line box would otherwise stop at 32,767 characters.
  for (QLineEdit* box : panel.findChildren<QLineEdit*>()) {
    box->setMaxLength(std::numeric_limits<int>::max());
  }
  for (QPushButton* button : panel.findChildren<QPushButton*>()) PressWithEnter(button);
  // Steps are built in order, so the step before is there, with the Tab order of all before it;
  // Back, Next and the buttons along the top come after the last step's controls.
  QWidget* previous = nullptr;
  for (int n = step - 1; n >= 1 && !previous; --n) previous = m_lastInTabOrder[n - 1];
  for (QWidget* control : tabOrder) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
  m_lastInTabOrder[step - 1] = previous;
}

Ui::TStep2& TMainForm::Step2() {
  if (!m_step2) {
    m_step2 = std::make_unique<Ui::TStep2>();
    Ui::TStep2& step = *m_step2;
    step.setupUi(ui->Panel2);
    PrepareStep(2, {step.OpenSalesPageButton, step.SalesPageTitle, step.SalesPageHead});
    Bind(step.OpenSalesPageButton, &QPushButton::clicked, &TMainForm::OpenSalesPageFile);
    for (QWidget* control :
         {static_cast<QWidget*>(ui->Panel2), static_cast<QWidget*>(step.SalesPageTitle),
          static_cast<QWidget*>(step.SalesPageHead)}) {
      TakeDropsOfPageFiles(control, TDropTarget::SalesPage);
    }
  }
  return *m_step2;
}

Ui::TStep3& TMainForm::Step3() {
  if (!m_step3) {
    m_step3 = std::make_unique<Ui::TStep3>();
    Ui::TStep3& step = *m_step3;
    step.setupUi(ui->Panel3);
    PrepareStep(3, {step.Button3, step.Button4, step.SalesPageMemo});
    Bind(step.Button3, &QPushButton::clicked, &TMainForm::ClearSalesPage);
    Bind(step.Button4, &QPushButton::clicked, &TMainForm::PasteSalesPage);
    TakeDropsOfPageFiles(step.SalesPageMemo, TDropTarget::SalesPage);
  }
  return *m_step3;
}

Ui::TStep4& TMainForm::Step4() {
  if (!m_step4) {
    m_step4 = std::make_unique<Ui::TStep4>();
    Ui::TStep4& step = *m_step4;
    step.setupUi(ui->Panel4);
    PrepareStep(4, {step.SameHTML, step.NewHTML, step.CopyOfStep2Html, step.OpenNewHTMLButton,
                    step.NewHTMLTitle, step.NewHTMLBody});
    // The preview shows what will stand behind the pop-up; it is not for editing. It lies over
    // the new page's boxes, of which only one group is ever shown.
    step.CopyOfStep2Html->raise();
    step.CopyOfStep2Html->setEnabled(false);
    // It has the face of a button, and text dark enough to read on it (the disabled text of
    // the style is too light there).
    QPalette face = step.CopyOfStep2Html->palette();
    const QColor base = QApplication::palette().color(QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      face.setColor(group, QPalette::Base, base);
    }
    face.setColor(
        QPalette::Disabled, QPalette::Text,
        ReadableTextOn(base, QApplication::palette().color(QPalette::Active, QPalette::Text)));
    step.CopyOfStep2Html->setPalette(face);
    Bind(step.OpenNewHTMLButton, &QPushButton::clicked, &TMainForm::OpenNewPageFile);
    for (QWidget* control :
         {static_cast<QWidget*>(ui->Panel4), static_cast<QWidget*>(step.NewHTMLTitle),
          static_cast<QWidget*>(step.NewHTMLBody)}) {
      TakeDropsOfPageFiles(control, TDropTarget::NewPage);
    }
    // Only the option becoming chosen runs the handler; clicking the chosen one emits nothing.
    for (QRadioButton* option : {step.SameHTML, step.NewHTML}) {
      connect(option, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) ChoosePageBehind();
      });
    }
  }
  return *m_step4;
}

Ui::TStep5& TMainForm::Step5() {
  if (!m_step5) {
    m_step5 = std::make_unique<Ui::TStep5>();
    Ui::TStep5& step = *m_step5;
    step.setupUi(ui->Panel5);
    PrepareStep(5, {step.UnitedOutput, step.Button2, step.Button5, step.PreviewButton});
    Bind(step.Button2, &QPushButton::clicked, &TMainForm::CopyToClipboard);
    Bind(step.Button5, &QPushButton::clicked, &TMainForm::SaveToFile);
    Bind(step.PreviewButton, &QPushButton::clicked, &TMainForm::PreviewInBrowser);
    connect(step.UnitedOutput, &QPlainTextEdit::textChanged, &m_editedPageCheck,
            qOverload<>(&QTimer::start));
  }
  return *m_step5;
}

void TMainForm::BuildStep(int step) {
  if (step >= 2) Step2();
  if (step >= 3) Step3();
  if (step >= 4) Step4();
  if (step >= 5) Step5();
}

void TMainForm::BuildAllSteps() {
  BuildStep(kStepCount);
  ShowWizardState();
}

void TMainForm::paintEvent(QPaintEvent* event) {
  PaintGuarded(this, [this, event] { FormPaint(event->region()); });
  // After the first paint, so that the window is on screen as soon as in English.
  if (m_buildLaterSteps) {
    m_buildLaterSteps = false;
    QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { BuildStep(kStepCount); }); });
  }
}

void TMainForm::FormPaint(const QRegion& dirty) {
  // Tiles anchored at the client area's top-left corner, so that any part of the window, and
  // the background seen through a step panel, is painted the same however much is repainted.
  const TJpegPicture* tile = ui->BGImage->Picture();
  if (!tile) return;
  QPainter painter(this);
  const int w = tile->Width(), h = tile->Height();
  // The area to paint leaves out the boxes and such, and is seldom one rectangle. Clipped to one
  // of its rectangles at a time, each tile is a plain copy of rows; clipped to the whole area, Qt
  // would blend it span by span and start a pool of threads for it.
  for (const QRect& part : dirty) {
    painter.setClipRect(part);
    for (int i = part.left() / w; i <= part.right() / w; ++i) {
      for (int j = part.top() / h; j <= part.bottom() / h; ++j) {
        tile->Draw(painter, QPoint(i * w, j * h));
      }
    }
  }
}

// --- The wizard -----------------------------------------------------------------------------

TPageInputs TMainForm::ReadInputs() const {
  TPageInputs inputs;
  inputs.Encoding = ReadTogether(
      {{BoxText(*ui->DialogText), &inputs.DialogText},
       {m_step2 ? BoxText(*m_step2->SalesPageTitle) : QString(), &inputs.SalesPageTitle},
       {m_step2 ? BoxText(*m_step2->SalesPageHead) : QString(), &inputs.SalesPageHead},
       {m_step3 ? BoxText(*m_step3->SalesPageMemo) : QString(), &inputs.SalesPageMemo},
       {m_step4 ? BoxText(*m_step4->NewHTMLTitle) : QString(), &inputs.NewHTMLTitle},
       {m_step4 ? BoxText(*m_step4->NewHTMLBody) : QString(), &inputs.NewHTMLBody}});
  inputs.InPageMessage = ui->InPageMessage->isChecked();
  ReadInPageOptions(inputs);
  return inputs;
}

// --- The in-page box's options ---------------------------------------------------------------

void TMainForm::ReadInPageOptions(TPageInputs& inputs) const {
  if (m_inPageOptions == nullptr) return;  // never opened: the defaults
  const TInPageChoice& choice = m_inPageOptions->Choice();
  std::string caption, link;
  const TTextEncoding encoding = ReadTogether({{choice.caption, &caption}, {choice.link, &link}});
  if (encoding == TTextEncoding::Utf8 && inputs.Encoding != TTextEncoding::Utf8) {
    inputs = InUtf8(std::move(inputs));
  } else if (encoding != TTextEncoding::Utf8 && inputs.Encoding == TTextEncoding::Utf8) {
    caption = Windows1252ToUtf8(caption);
    link = Windows1252ToUtf8(link);
  }
  inputs.InPage = choice.options;
  inputs.InPage.Caption = std::move(caption);
  inputs.InPage.Link = std::move(link);
}

void TMainForm::OpenInPageOptions() {
  if (m_inPageOptions == nullptr) m_inPageOptions = new TInPageOptionsDialog(this);
  m_inPageOptions->open();
}

void TMainForm::GoBack() {
  RunWizardOperation([this](const TWizard::TReadInputs& read) { m_wizard.GoBack(read); });
}

void TMainForm::GoNext() {
  RunWizardOperation([this](const TWizard::TReadInputs& read) { m_wizard.GoNext(read); });
}

void TMainForm::ChoosePageBehind() {
  const bool newPage = Step4().NewHTML->isChecked();
  RunWizardOperation(
      [this, newPage](const TWizard::TReadInputs& read) { m_wizard.ChooseNewPage(newPage, read); });
}

// The operation is shown afterwards even when it failed: the state is then the one before, and
// showing it puts back a step-4 option that the user clicked but that could not be applied. The
// work and the showing each show the busy cursor for their own span, so that it is gone before an
// error box comes up to wait for the user.
void TMainForm::RunWizardOperation(
    const std::function<void(const TWizard::TReadInputs&)>& operation) {
  RunGuarded(this, [&] {
    const TBusyCursor busy;
    operation([this] { return ReadInputs(); });
  });
  const TBusyCursor busy;
  ShowWizardState();
}

void TMainForm::ShowWizardState() {
  const TWizardState& state = m_wizard.State();
  // The step shown has its controls, and so have the steps before it.
  BuildStep(state.Step);
  // Qt leaves a control alone that already has the enabled state, visibility or caption it is
  // given, and so does this.
  ui->BackButton->setEnabled(state.BackEnabled);
  ui->NextButton->setEnabled(state.NextEnabled);
  const std::array<QWidget*, kStepCount> panels{ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4,
                                                ui->Panel5};
  for (int n = 1; n <= kStepCount; ++n) {
    if (panels[n - 1]->isHidden() == (n == state.Step)) panels[n - 1]->setVisible(n == state.Step);
  }
  ui->NextButton->setText(NextCaption(state.NextCaption));
  // What an opened page brought back is said on step 1, until the user goes on.
  if (state.Step != 1 && !ui->MadePageNote->isHidden()) ui->MadePageNote->hide();

  // A box is set only with a text it does not hold yet, so that its caret, selection and scroll
  // position stay; the finished page also replaces whatever the user edited in it since. A box
  // built after the text was made gets it then.
  if (m_step4) {
    Ui::TStep4& step = *m_step4;
    {
      const QSignalBlocker sameBlocker(step.SameHTML), newBlocker(step.NewHTML);
      (state.NewPageChosen ? step.NewHTML : step.SameHTML)->setChecked(true);
    }
    const std::array<QWidget*, 5> newPageInputs{step.Label1, step.NewHTMLTitle, step.Label6,
                                                step.NewHTMLBody, step.OpenNewHTMLButton};
    for (QWidget* input : newPageInputs) {
      if (input->isHidden() == state.NewPageChosen) input->setVisible(state.NewPageChosen);
    }
    if (step.CopyOfStep2Html->isHidden() != state.NewPageChosen) {
      step.CopyOfStep2Html->setVisible(!state.NewPageChosen);
    }
    if (state.Preview.Builds != m_shownPreviewBuild) {
      const bool written = m_shownPreviewBuild != 0;
      m_shownPreviewBuild = state.Preview.Builds;
      if (!state.Preview.SameAsBefore || !written) {
        WriteBox(*step.CopyOfStep2Html, state.Preview.Text, state.Preview.Encoding);
      }
    }
  }
  if (m_step5 && state.FinishedPage.Builds != m_shownPageBuild) {
    const bool written = m_shownPageBuild != 0;
    m_shownPageBuild = state.FinishedPage.Builds;
    // Started first, so that the check runs while the box takes the page.
    StartPageCheck(state.FinishedPage.Text, state.FinishedPageParts);
    TMemo& box = *m_step5->UnitedOutput;
    const bool edited = written && box.document()->isModified();
    if (!written || (edited ? ReplaceEditedPage(state.FinishedPage.SameAsBefore)
                            : !state.FinishedPage.SameAsBefore)) {
      WriteBox(box, state.FinishedPage.Text, state.FinishedPage.Encoding);
    }
    m_onlyATitleNeedsUtf8 = OnlyATitleNeedsUtf8();
    NotePageEncoding(BoxText(box));
    if (box.document()->isModified()) CheckEditedPage();  // the edits kept
  }
  if (state.Step != m_focusedStep) {
    m_focusedStep = state.Step;
    FocusFirstBox(state.Step);
  }
}

void TMainForm::ShowPageWarning(const QString& warning) {
  m_staleWarning.stop();
  m_pageWarning = warning;
  ShowPageLine();
}

void TMainForm::NotePageEncoding(const QString& page) {
  QString note;
  if (m_onlyATitleNeedsUtf8) {
    note =
        tr("The title has characters that Western European (Windows-1252) lacks, so the whole "
           "page is saved as UTF-8.");
  } else if (std::any_of(page.begin(), page.end(), [](QChar c) { return c.unicode() >= 0x80; }) &&
             !PageFileBytes(page).starts_with(kUtf8ByteOrderMark)) {
    note =
        tr("The file is saved in Western European (Windows-1252), as the page says; the copy "
           "on the clipboard says UTF-8, as editors save what is pasted into them.");
  }
  if (note == m_pageNote) return;
  m_pageNote = note;
  ShowPageLine();
}

bool TMainForm::OnlyATitleNeedsUtf8() const {
  // The boxes that ReadInputs chooses the encoding from, the titles first: they are short.
  const auto fits = [](const QString& text) { return ToWindows1252(text).has_value(); };
  const bool titlesFit = (!m_step2 || fits(BoxText(*m_step2->SalesPageTitle))) &&
                         (!m_step4 || fits(BoxText(*m_step4->NewHTMLTitle)));
  return !titlesFit && fits(BoxText(*ui->DialogText)) &&
         (!m_step2 || fits(BoxText(*m_step2->SalesPageHead))) &&
         (!m_step3 || fits(BoxText(*m_step3->SalesPageMemo))) &&
         (!m_step4 || fits(BoxText(*m_step4->NewHTMLBody)));
}

void TMainForm::ShowPageLine() {
  // The line stands above the page, in one line or, when long, two; the page box gives up that
  // room only while there is something to say.
  QString text = m_pageWarning;
  if (!m_pageNote.isEmpty()) text += (text.isEmpty() ? "" : " ") + m_pageNote;
  QLabel& label = *Step5().PageWarning;
  label.setText(text);
  label.resize(label.width(), std::max(22, label.heightForWidth(label.width())));
  label.setVisible(!text.isEmpty());
  QPlainTextEdit& page = *Step5().UnitedOutput;
  const int top = text.isEmpty() ? label.y() : label.geometry().bottom() + 5;
  if (page.y() != top) page.setGeometry(page.geometry().adjusted(0, top - page.y(), 0, 0));
}

void TMainForm::CheckEditedPage() {
  // The box is set unmodified whenever the wizard puts a page into it; what is left is the user's.
  if (!Step5().UnitedOutput->document()->isModified()) return;
  const TWizardState& state = m_wizard.State();
  const TBuiltPage built{state.FinishedPage.Text, state.FinishedPageParts};
  const QString page = BoxText(*Step5().UnitedOutput);
  TBuiltPage edited = EditedPage(built, state.FinishedPage.Encoding, ToUtf8(page));
  StartPageCheck(std::move(edited.text), std::move(edited.parts));
  NotePageEncoding(page);
}

void TMainForm::StartPageCheck(std::string page, std::vector<TPagePart> parts) {
  m_pageCheck.Start(std::move(page), std::move(parts));
  // The warning of the page before goes unless the new one's comes at once: it would otherwise
  // stand over a page it does not belong to while a large one is checked.
  if (!m_pageWarning.isEmpty()) m_staleWarning.start();
}

// --- Output actions -------------------------------------------------------------------------

void TMainForm::CopyToClipboard() {
  // Qt takes the clipboard without telling whether it could: a clipboard held by another
  // program is retried and logged inside Qt, never reported here.
  const TBusyCursor busy;
  // The text with CR LF between its lines, as the saved file has it. The editor it is pasted into
  // saves it in an encoding of its own, most often UTF-8, so a page with characters beyond ASCII
  // says UTF-8 there, whatever its file says.
  std::string page = ToUtf8(BoxText(*Step5().UnitedOutput));
  if (std::any_of(page.begin(), page.end(), [](char c) { return (c & 0x80) != 0; })) {
    page = WithUtf8Label(page);
  }
  QGuiApplication::clipboard()->setText(FromBytes(page, TTextEncoding::Utf8));
}

QFileDialog& TMainForm::SaveHtmDialog() {
  if (!m_saveHtmDialog) {
    m_saveHtmDialog = new QFileDialog(this);
    m_saveHtmDialog->setAcceptMode(QFileDialog::AcceptSave);
    m_saveHtmDialog->setFileMode(QFileDialog::AnyFile);
    m_saveHtmDialog->setDefaultSuffix("htm");
    m_saveHtmDialog->setNameFilters(PageFileFilters());
    // Saving over an existing file asks first, with the dialog's own question.
    m_saveHtmDialog->setOptions(m_saveDialogOptions);
    m_saveHtmDialog->setDirectory(LastUsedFolder());
    CloseCompletionWithDialog(*m_saveHtmDialog);
  }
  return *m_saveHtmDialog;
}

void TMainForm::SaveToFile() {
  QFileDialog& dialog = SaveHtmDialog();
  // The dialog reopens as the last successful save left it; a cancel must not change that.
  if (!m_lastSavedPath.isEmpty()) {
    dialog.selectNameFilter(m_lastSavedFilter);
    dialog.setDirectory(QFileInfo(m_lastSavedPath).absolutePath());
    dialog.selectFile(m_lastSavedPath);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    // Until a save has succeeded the dialog opens as it did the first time, and only a new one
    // forgets the name typed and the folder browsed to in the one just cancelled.
    if (m_lastSavedPath.isEmpty()) {
      m_saveDialogOptions = dialog.options();
      delete m_saveHtmDialog;
      m_saveHtmDialog = nullptr;
    }
    return;
  }

  const QString path = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
  const QString filter = dialog.selectedNameFilter();
  const TBusyCursor busy;
  SaveTextFile(path, FinishedPageBytes());
  m_lastSavedPath = path;
  m_lastSavedFilter = filter;
  SetLastUsedFolder(QFileInfo(path).absolutePath());
}

std::string TMainForm::FinishedPageBytes() const {
  return PageFileBytes(BoxText(*m_step5->UnitedOutput));  // step 5 asks for it: it is built
}

void TMainForm::PreviewInBrowser() {
  const TBusyCursor busy;
  OpenPreview(FinishedPageBytes());
}

// --- Page files -----------------------------------------------------------------------------

QFileDialog& TMainForm::OpenPageDialog() {
  if (!m_openPageDialog) {
    m_openPageDialog = new QFileDialog(this);
    m_openPageDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_openPageDialog->setFileMode(QFileDialog::ExistingFile);
    m_openPageDialog->setNameFilters(PageFileFilters());
    m_openPageDialog->setDirectory(LastUsedFolder());
    CloseCompletionWithDialog(*m_openPageDialog);
  }
  return *m_openPageDialog;
}

void TMainForm::OpenSalesPageFile() {
  OpenPageFileInto(*Step2().SalesPageTitle, Step2().SalesPageHead, *Step3().SalesPageMemo);
}

void TMainForm::OpenNewPageFile() {
  // The page behind the pop-up is shown in the sales page's frame: its own head has no box.
  OpenPageFileInto(*Step4().NewHTMLTitle, nullptr, *Step4().NewHTMLBody);
}

void TMainForm::OpenPageFileInto(QLineEdit& titleBox, TMemo* headBox, TMemo& bodyBox) {
  QFileDialog& dialog = OpenPageDialog();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();
  SetLastUsedFolder(QFileInfo(path).absolutePath());
  ReadPageFileInto(path, titleBox, headBox, bodyBox);
}

void TMainForm::ReadPageFileInto(const QString& path, QLineEdit& titleBox, TMemo* headBox,
                                 TMemo& bodyBox) {
  // Read whole before either box changes, so that a bad file changes neither; a cancel changes
  // nothing either.
  const std::optional<TPageFile> page = ReadPageFileOnWorker(this, path);
  if (!page) return;
  if (page->made) {
    const TBusyCursor busy;
    BringBackMadePage(*page->made);
    return;
  }
  {
    const TBusyCursor busy;
    if (titleBox.text() != page->title) titleBox.setText(page->title);
    if (headBox && headBox->Text() != AsHeld(page->head)) headBox->SetPlainText(page->head);
    if (bodyBox.Text() != AsHeld(page->body)) bodyBox.SetPlainText(page->body);
  }
  if (!page->note.isEmpty()) {
    QMessageBox::information(this, tr("Open page file"), page->note);
  }
}

void TMainForm::BringBackMadePage(const TMadePage& made) {
  const TPageInputs& inputs = made.inputs;
  const auto text = [](const std::string& utf8) { return FromBytes(utf8, TTextEncoding::Utf8); };
  const auto fill = [](TMemo& box, const std::string& utf8) {
    const QString held = FromBytesForEditor(utf8, TTextEncoding::Utf8);
    if (box.Text() != held) box.SetPlainText(held);
  };
  const auto fillLine = [&](QLineEdit& box, const std::string& utf8) {
    if (box.text() != text(utf8)) box.setText(text(utf8));
  };
  fill(*ui->DialogText, inputs.DialogText);
  ui->InPageMessage->setChecked(inputs.InPageMessage);
  // The box's options, as the dialog holds them, so that producing the page again keeps them.
  if (inputs.InPageMessage) {
    if (m_inPageOptions == nullptr) m_inPageOptions = new TInPageOptionsDialog(this);
    m_inPageOptions->SetChoice(
        {inputs.InPage, text(inputs.InPage.Caption), text(inputs.InPage.Link)});
  }
  fillLine(*Step2().SalesPageTitle, inputs.SalesPageTitle);
  fill(*Step2().SalesPageHead, inputs.SalesPageHead);
  fill(*Step3().SalesPageMemo, inputs.SalesPageMemo);
  fillLine(*Step4().NewHTMLTitle, inputs.NewHTMLTitle);
  fill(*Step4().NewHTMLBody, inputs.NewHTMLBody);

  QString note = inputs.NewHTML
                     ? tr("This page was made with Valedix: its message, its sales page and the "
                          "new page behind the pop-up are back in their boxes.")
                     : tr("This page was made with Valedix: its message, its sales page (the "
                          "same page behind the pop-up) are back in their boxes.");
  if (!made.unread.empty()) {
    QStringList unread;
    for (const TMadePart part : made.unread) unread += MadePartName(part);
    //: %1 lists what was lost, such as "the pop-up message and the sales page body".
    note += ' ' + tr("It was changed by hand, and %1 could not be read back.")
                      .arg(ProgramLocale().createSeparatedList(unread));
  }
  ui->MadePageNote->setText(note);
  // The note takes the lines it needs, the step's controls below it making way.
  FitCaptions(*ui->Panel1);
  if (FitWindow(*this, *ui) && isVisible()) PlaceWindow(*this, pos());
  RunWizardOperation([this, newPage = inputs.NewHTML](const TWizard::TReadInputs& read) {
    m_wizard.ChooseNewPage(newPage, read);
    m_wizard.ShowStep(1, read);
  });
  ui->MadePageNote->setVisible(m_wizard.State().Step == 1);
}

void TMainForm::ClearSalesPage() {
  // An empty box is left alone, as a box given the text it holds always is. The text goes as an
  // edit of the box's own, which Ctrl+Z undoes.
  TMemo& box = *Step3().SalesPageMemo;
  if (box.document()->isEmpty()) return;
  box.selectAll();
  box.InsertText(QString());
}

void TMainForm::PasteSalesPage() {
  const TBusyCursor busy;
  // The clipboard's text in place of the whole box, as one edit to undo.
  TMemo& box = *Step3().SalesPageMemo;
  box.selectAll();
  box.InsertText(QGuiApplication::clipboard()->text());
}

// --- Web links ------------------------------------------------------------------------------

void TMainForm::OpenUpgradePage() { OpenURL(this, UpgradeURL); }
void TMainForm::OpenInstructions() { OpenURL(this, InstructionsURL()); }
void TMainForm::OpenSupport() { OpenURL(this, SupportURL()); }

TAboutBox& TMainForm::AboutBox() {
  if (!m_aboutBox) m_aboutBox = new TAboutBox(this);
  return *m_aboutBox;
}

void TMainForm::ShowAboutBox() {
  TAboutBox& box = AboutBox();
  box.CentreOnMainWindow();
  box.exec();
}

// --- Keeping the user's work ----------------------------------------------------------------

bool TMainForm::ReplaceEditedPage(bool sameAsBefore) {
  if (sameAsBefore) return false;  // nothing new to show: the edits stay
  // Asked while a step change shows the busy cursor; the question has the ordinary one.
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Valedix"),
                  tr("You edited the finished page, and the boxes have changed since it was "
                     "made. Make it again from the boxes, replacing your edits?"),
                  QMessageBox::NoButton, this);
  QPushButton* replace = box.addButton(tr("&Replace my edits"), QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(tr("&Keep my edits"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  QGuiApplication::restoreOverrideCursor();
  return box.clickedButton() == replace;
}

TKeptWork TMainForm::Work() const {
  TKeptWork work;
  work.step = std::max(1, CurrentStep());
  work.dialogText = ui->DialogText->Text();
  work.inPageMessage = ui->InPageMessage->isChecked();
  if (m_step2) {
    work.salesPageTitle = m_step2->SalesPageTitle->text();
    work.salesPageHead = m_step2->SalesPageHead->Text();
  }
  if (m_step3) work.salesPageMemo = m_step3->SalesPageMemo->Text();
  work.newPageChosen = m_wizard.State().NewPageChosen;
  if (m_step4) {
    work.newPageTitle = m_step4->NewHTMLTitle->text();
    work.newPageBody = m_step4->NewHTMLBody->Text();
  }
  if (m_step5 && m_step5->UnitedOutput->document()->isModified()) {
    work.editedPage = m_step5->UnitedOutput->Text();
  }
  return work;
}

void TMainForm::RestoreWork(const TKeptWork& work) {
  BuildStep(4);
  const auto set = [](TMemo& box, const QString& text) {
    if (box.Text() != text) box.SetPlainText(text);
  };
  set(*ui->DialogText, work.dialogText);
  ui->InPageMessage->setChecked(work.inPageMessage);
  m_step2->SalesPageTitle->setText(work.salesPageTitle);
  set(*m_step2->SalesPageHead, work.salesPageHead);
  set(*m_step3->SalesPageMemo, work.salesPageMemo);
  m_step4->NewHTMLTitle->setText(work.newPageTitle);
  set(*m_step4->NewHTMLBody, work.newPageBody);
  if (m_step5) m_step5->UnitedOutput->document()->setModified(false);
  RunWizardOperation([&](const TWizard::TReadInputs& read) {
    m_wizard.ChooseNewPage(work.newPageChosen, read);
    // The edited page goes back over the page made from these boxes, so that entering step 5
    // again keeps it while they stay as they are.
    if (work.editedPage) m_wizard.ShowStep(kStepCount, read);
  });
  if (work.editedPage) {
    TMemo& page = *Step5().UnitedOutput;
    page.SetPlainText(*work.editedPage);
    page.document()->setModified(true);
    CheckEditedPage();
  }
  const int step = std::clamp(work.step, 1, kStepCount);
  RunWizardOperation([&](const TWizard::TReadInputs& read) { m_wizard.ShowStep(step, read); });
}

void TMainForm::KeepWorkIn(const QString& path) {
  m_keptWorkPath = path;
  // The desktop session's save keeps the work too: the session manager asks for it at the end of
  // the session, before it tells the program to quit or simply ends it, and at a checkpoint, when
  // nothing closes at all.
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { RunGuarded(this, [this] { KeepWork(); }); });
  const std::optional<TKeptWork> kept = KeptWork(path);
  if (!kept || kept->IsEmpty()) return;
  RunGuarded(this, [&] { RestoreWork(*kept); });
  if (!m_startAfresh) {
    // Along the top, right of the links: the work brought back is in every step, and so is the
    // way to clear it.
    m_startAfresh = new QPushButton(StartAfreshCaption(), this);
    m_startAfresh->setObjectName(QStringLiteral("StartAfreshButton"));
    m_startAfresh->setFont(ui->Button9->font());
    m_startAfresh->setGeometry(
        LaterControlPlace(*this, m_startAfresh->objectName(), kStartAfreshPlace));
    m_startAfresh->setToolTip(
        tr("Your work from last time is back in the boxes. Clear them "
           "all and start with an empty page."));
    Bind(m_startAfresh, &QPushButton::clicked, &TMainForm::StartAfresh);
    PressWithEnter(m_startAfresh);
  }
  m_startAfresh->show();
}

void TMainForm::KeepWork() {
  if (m_keptWorkPath.isEmpty()) return;
  if (!valedix::KeepWork(m_keptWorkPath, Work())) {
    throw Error(tr("Cannot keep your work in \"%1\".")
                    .arg(QDir::toNativeSeparators(m_keptWorkPath))
                    .toStdString());
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool kept = false;
  RunGuarded(this, [&] {
    KeepWork();
    kept = true;
  });
  // Work that could not be kept is not lost without a word: the error said why, and the window
  // stays until the user closes it again.
  if (kept || m_closeUnkept) {
    event->accept();
  } else {
    m_closeUnkept = true;
    event->ignore();
  }
}

void TMainForm::StartAfresh() {
  if (QMessageBox::question(this, QStringLiteral("Valedix"),
                            tr("Clear every box and start again at step 1?")) != QMessageBox::Yes) {
    return;
  }
  RestoreWork(TKeptWork{});
  if (m_startAfresh) m_startAfresh->hide();
  KeepWork();  // nothing to keep: the file goes
}

// --- Drops and keys -------------------------------------------------------------------------

void TMainForm::TakeDropsOfPageFiles(QWidget* control, TDropTarget target) {
  // A text box takes its drops in its viewport.
  if (auto* box = qobject_cast<QAbstractScrollArea*>(control)) control = box->viewport();
  control->setAcceptDrops(true);
  control->installEventFilter(this);
  m_dropTargets[control] = target;
}

void TMainForm::TakeDroppedPageFile(const QString& path, TDropTarget target) {
  if (target == TDropTarget::SalesPage) {
    ReadPageFileInto(path, *Step2().SalesPageTitle, Step2().SalesPageHead, *Step3().SalesPageMemo);
    return;
  }
  // A page dropped on step 4 is the new page behind the pop-up.
  Ui::TStep4& step = Step4();
  if (!step.NewHTML->isChecked()) step.NewHTML->setChecked(true);
  ReadPageFileInto(path, *step.NewHTMLTitle, nullptr, *step.NewHTMLBody);
}

void TMainForm::PressWithEnter(QPushButton* button) { button->installEventFilter(this); }

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* button = qobject_cast<QPushButton*>(watched);
      const auto* key = static_cast<QKeyEvent*>(event);
      if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        button->click();
        return true;
      }
      break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      const auto target = m_dropTargets.find(watched);
      if (target == m_dropTargets.end()) break;
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedFile(drop->mimeData());
      if (path.isEmpty()) break;  // text goes in as text
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      if (event->type() == QEvent::Drop) {
        const TDropTarget to = target->second;
        RunGuarded(this, [&] { TakeDroppedPageFile(path, to); });
      }
      return true;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::FocusFirstBox(int step) {
  QWidget* first = nullptr;
  switch (step) {
    case 1: first = ui->DialogText; break;
    case 2: first = Step2().SalesPageTitle; break;
    case 3: first = Step3().SalesPageMemo; break;
    case 4: first = Step4().NewHTML->isChecked() ? Step4().NewHTML : Step4().SameHTML; break;
    case 5: first = Step5().UnitedOutput; break;
    default: return;
  }
  first->setFocus(Qt::OtherFocusReason);
}

}  // namespace valedix
