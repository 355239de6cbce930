#include "ui/MainForm.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "ui/AboutBox.h"
#include "ui/ErrorDisplay.h"
#include "ui/Image.h"
#include "ui/LinkSettings.h"
#include "ui/OpenURL.h"
#include "ui/PanelSkin.h"
#include "ui/SaveTextFile.h"
#include "ui/StepPanel.h"
#include "ui/TextBoundary.h"
#include "ui_MainForm.h"

namespace valedix {
namespace {

const QStringList kSaveFilters = {"HTML documents (*.htm *.html)", "All files (*)"};

// Labels size themselves to their captions; one that wraps keeps its width and grows downwards.
void FitLabels(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->wordWrap()) {
      label->resize(label->width(), label->heightForWidth(label->width()));
    } else {
      label->adjustSize();
    }
  }
}

// The window's icon, read as the PNG it is. A QIcon made from the file name would have Qt's image
// reader guess the format and load every image format plug-in to ask each of them.
QIcon ProgramIcon() {
  QImageReader reader(":/pictures/MAINICON.png", "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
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

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainForm>()),
      m_wizard(*this) {
  ui->setupUi(this);
  setWindowIcon(ProgramIcon());
  RunGuarded(this, [this] {
    ui->Banner->SetPicture(TJpegPicture::FromResource(":/pictures/Banner.jpg"));
    ui->BGImage->SetPicture(TJpegPicture::FromResource(":/pictures/BGImage.jpg"));
  });
  setFixedSize(size());
  move(296, 262);
  FitLabels(this);
  // Tabs in pasted HTML line up as in a standard edit control: every eight average characters.
  for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) {
    box->setTabStopDistance(box->fontMetrics().averageCharWidth() * 8);
  }

  m_controls = {
      {Control::BackButton, ui->BackButton},
      {Control::NextButton, ui->NextButton},
      {Control::Panel1, ui->Panel1},
      {Control::Panel2, ui->Panel2},
      {Control::Panel3, ui->Panel3},
      {Control::Panel4, ui->Panel4},
      {Control::Panel5, ui->Panel5},
      {Control::DialogText, ui->DialogText},
      {Control::SalesPageTitle, ui->SalesPageTitle},
      {Control::SalesPageMemo, ui->SalesPageMemo},
      {Control::Label1, ui->Label1},
      {Control::Label6, ui->Label6},
      {Control::NewHTMLTitle, ui->NewHTMLTitle},
      {Control::NewHTMLBody, ui->NewHTMLBody},
      {Control::CopyOfStep2Html, ui->CopyOfStep2Html},
      {Control::UnitedOutput, ui->UnitedOutput},
  };

  Bind(ui->BackButton, &QPushButton::clicked, &TMainForm::BackButtonClick);
  Bind(ui->NextButton, &QPushButton::clicked, &TMainForm::NextButtonClick);
  Bind(ui->Button2, &QPushButton::clicked, &TMainForm::Button2Click);
  Bind(ui->Button3, &QPushButton::clicked, &TMainForm::Button3Click);
  Bind(ui->Button4, &QPushButton::clicked, &TMainForm::Button4Click);
  Bind(ui->Button5, &QPushButton::clicked, &TMainForm::Button5Click);
  Bind(ui->Banner, &TImage::clicked, &TMainForm::BannerClick);
  Bind(ui->Button8, &QPushButton::clicked, &TMainForm::BannerClick);
  Bind(ui->Button6, &QPushButton::clicked, &TMainForm::Button6Click);
  Bind(ui->Button7, &QPushButton::clicked, &TMainForm::Button7Click);
  Bind(ui->Button9, &QPushButton::clicked, &TMainForm::Button9Click);
  // Only the option becoming chosen runs the handler; clicking the chosen one emits nothing.
  for (QRadioButton* option : {ui->SameHTML, ui->NewHTML}) {
    connect(option, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) RunGuarded(this, [this] { NewHTMLClick(); });
    });
  }

  RunGuarded(this, [this] { FormCreate(); });
}

TMainForm::~TMainForm() = default;

template <typename Sender, typename Signal>
void TMainForm::Bind(Sender* sender, Signal signal, void (TMainForm::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunGuarded(this, [=, this] { (this->*handler)(); }); });
}

void TMainForm::FormCreate() {
  SetLinkDefaults();
  QGuiApplication::setApplicationDisplayName(windowTitle());
  m_wizard.Start();
  for (int n = 1; n <= 5; ++n) {
    TStepPanel* panel = FindPanel("Panel" + QString::number(n));
    Q_ASSERT(panel);  // the design holds Panel1 to Panel5
    panel->SetCaption(QString::fromLatin1(StepTitles[n - 1].data(), StepTitles[n - 1].size()));
    GraphicInterface->SkinPanel(panel);
  }
}

TStepPanel* TMainForm::FindPanel(const QString& name) const {
  for (QObject* child : findChildren<QObject*>()) {
    if (SameIgnoringAsciiCase(child->objectName(), name)) return qobject_cast<TStepPanel*>(child);
  }
  return nullptr;
}

void TMainForm::paintEvent(QPaintEvent* event) {
  PaintGuarded(this, [this, event] { FormPaint(event->region()); });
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

// --- TWizardView --------------------------------------------------------------------------

QWidget* TMainForm::Widget(Control control) const { return m_controls.at(control); }

void TMainForm::SetEnabled(Control control, bool enabled) {
  QWidget* widget = Widget(control);
  if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

void TMainForm::SetVisible(Control control, bool visible) {
  QWidget* widget = Widget(control);
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void TMainForm::SetCaption(Control control, std::string_view caption) {
  QWidget* widget = Widget(control);
  const QString text = FromCodePage(caption);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* panel = qobject_cast<TStepPanel*>(widget)) {
    panel->SetCaption(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  }
}

std::string TMainForm::Text(Control control) const {
  QWidget* widget = Widget(control);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
    return ToCodePage(memo->document()->toRawText());
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToCodePage(edit->text());
  return {};
}

void TMainForm::SetText(Control control, std::string_view text) {
  // A box already holding the text is left alone: caret, selection and scrolling stay.
  if (Text(control) == text) return;
  QWidget* widget = Widget(control);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
    memo->setPlainText(FromCodePageForEditor(text));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(FromCodePage(text));
  }
}

void TMainForm::SetColor(Control control, SystemColor color) {
  QWidget* widget = Widget(control);
  switch (color) {
    case SystemColor::ButtonFace: {
      QPalette palette = widget->palette();
      const QColor face = QApplication::palette().color(QPalette::Button);
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, face);
      }
      widget->setPalette(palette);
      break;
    }
  }
}

void TMainForm::BringToFront(Control control) { Widget(control)->raise(); }

bool TMainForm::IsNewHTMLChosen() const { return ui->NewHTML->isChecked(); }

// --- Output actions -------------------------------------------------------------------------

void TMainForm::Button2Click() {
  // Qt takes the clipboard without telling whether it could: a clipboard held by another
  // program is retried and logged inside Qt, never reported here.
  QGuiApplication::clipboard()->setText(FromCodePage(Text(Control::UnitedOutput)));
}

QFileDialog& TMainForm::SaveHtmDialog() {
  if (!m_saveHtmDialog) {
    m_saveHtmDialog = new QFileDialog(this);
    m_saveHtmDialog->setAcceptMode(QFileDialog::AcceptSave);
    m_saveHtmDialog->setFileMode(QFileDialog::AnyFile);
    m_saveHtmDialog->setDefaultSuffix("htm");
    m_saveHtmDialog->setNameFilters(kSaveFilters);
    m_saveHtmDialog->setOption(QFileDialog::DontConfirmOverwrite);
  }
  return *m_saveHtmDialog;
}

void TMainForm::Button5Click() {
  QFileDialog& dialog = SaveHtmDialog();
  // The dialog reopens on the last successful save; a cancel must not change that.
  dialog.selectNameFilter(m_lastSavedFilter.isEmpty() ? kSaveFilters.first() : m_lastSavedFilter);
  if (m_lastSavedPath.isEmpty()) {
    dialog.selectFile(QString());
  } else {
    dialog.setDirectory(QFileInfo(m_lastSavedPath).absolutePath());
    dialog.selectFile(m_lastSavedPath);
  }
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return;

  const QString path = QFileInfo(chosen.first()).absoluteFilePath();
  const QString filter = dialog.selectedNameFilter();
  SaveTextFile(path, Text(Control::UnitedOutput));
  m_lastSavedPath = path;
  m_lastSavedFilter = filter;
}

void TMainForm::Button3Click() { SetText(Control::SalesPageMemo, ""); }

void TMainForm::Button4Click() {
  SetText(Control::SalesPageMemo, "");
  ui->SalesPageMemo->paste();
}

// --- Web links ------------------------------------------------------------------------------

void TMainForm::BannerClick() { OpenURL(this, UpgradeURL); }
void TMainForm::Button6Click() { OpenURL(this, InstructionsURL()); }
void TMainForm::Button7Click() { OpenURL(this, SupportURL()); }

void TMainForm::Button9Click() {
  AboutBox->CentreOnScreen();
  AboutBox->exec();
}

}  // namespace valedix
