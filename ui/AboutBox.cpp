#include "ui/AboutBox.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include "ui/ErrorDisplay.h"
#include "ui/Image.h"
#include "ui/LinkSettings.h"
#include "ui/OpenURL.h"
#include "ui/WindowPlacement.h"
#include "ui_AboutBox.h"

namespace valedix {

// A dialog's title bar with the system menu and Close, and no minimise or maximise button: the box
// is modal, so out of sight it would leave a main window that answers nothing. On Windows the
// fixed dialog frame, as the main window has (see there); on X11 the window manager is asked for
// the same through the Motif hints, a fixed size and the dialog type, transient for the main
// window.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TAboutBox>()) {
  ui->setupUi(this);
  RunGuarded(this, [this] {
    ui->ProgramIcon->SetPicture(TJpegPicture::FromResource(":/pictures/ProgramIcon.jpg"));
  });
  setFixedSize(size());
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  // A label draws its text in the WindowText role, so the palette's link colour is copied into it.
  QPalette link = ui->Link->palette();
  link.setColor(QPalette::WindowText, link.color(QPalette::Link));
  ui->Link->setPalette(link);
  for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();

  connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->Link, &TClickLabel::clicked, this,
          [this] { RunGuarded(this, [this] { LinkClick(); }); });
  RunGuarded(this, [this] { FormCreate(); });
}

// Defined here because unique_ptr can delete Ui::TAboutBox only where ui_AboutBox.h has completed
// it.
TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() {
  ui->Link->setText(QString::fromUtf8(AboutLinkCaption.data(), qsizetype(AboutLinkCaption.size())));
  ui->Link->adjustSize();
  // Moved only after adjustSize, since the edge depends on the new width.
  ui->Link->move(CentredLeft(width(), ui->Link->width()), ui->Link->y());
}

void TAboutBox::LinkClick() { OpenURL(this, AboutURL); }

// Some window managers give every ordinary window a minimise button whatever it asks for, and
// minimise a dialog together with the window it belongs to (openbox does both): the box's button
// would take the main window away with it. Minimising the box closes it instead, as Close does -
// it holds nothing to lose - and the main window stays where it was. The user pressed the box's
// own button when the pointer is on the box's frame; a box that goes down along with the main
// window (the user minimised that one, or a desktop's "show desktop") is left to come back with it.
void TAboutBox::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isVisible() || !isMinimized()) return;
  if (!frameGeometry().contains(QCursor::pos())) return;
  // After the window manager is done: it may still be minimising the main window.
  QTimer::singleShot(0, this, &TAboutBox::CloseLeavingTheMainWindowShown);
}

void TAboutBox::CloseLeavingTheMainWindowShown() {
  if (!isVisible()) return;
  // Back from minimised while it is still shown, so that the next showing is of a box: a hidden
  // window told so is shown again at once. Where the window manager minimised the main window
  // with the box, this brings both back; elsewhere the main window is brought back after.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  reject();
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  if (main && main->isMinimized()) {
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->activateWindow();
  }
}

void TAboutBox::CentreOnMainWindow() {
  // Over the main window, which is where the user looks; on a large screen its centre can be far
  // from the screen's.
  if (parentWidget()) {
    CentreOnWindow(*this, *parentWidget()->window());
  } else {
    CentreWindow(*this, *QGuiApplication::primaryScreen());
  }
}

}  // namespace valedix
