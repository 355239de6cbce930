#include "ui/AboutBox.h"

#include <QGuiApplication>

#include "ui/ErrorDisplay.h"
#include "ui/Image.h"
#include "ui/LinkSettings.h"
#include "ui/OpenURL.h"
#include "ui/WindowPlacement.h"
#include "ui_AboutBox.h"

namespace valedix {

// Windows' fixed dialog frame, as the main window has (see there).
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

  QPalette link = ui->Link->palette();
  link.setColor(QPalette::WindowText, link.color(QPalette::Link));
  ui->Link->setPalette(link);
  for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();

  connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->Link, &TClickLabel::clicked, this,
          [this] { RunGuarded(this, [this] { LinkClick(); }); });
  RunGuarded(this, [this] { FormCreate(); });
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() {
  ui->Link->setText(QString::fromUtf8(AboutLinkCaption.data(), qsizetype(AboutLinkCaption.size())));
  ui->Link->adjustSize();
  ui->Link->move(CentredLeft(width(), ui->Link->width()), ui->Link->y());
}

void TAboutBox::LinkClick() { OpenURL(this, AboutURL); }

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
