#include "ui/InPageOptionsDialog.h"

#include <QPushButton>

#include "ui_InPageOptionsDialog.h"

namespace valedix {

namespace {

using TOften = TInPageOptions::TOften;

// The combo box lists the choices in this order.
constexpr TOften kOftenOrder[] = {TOften::EveryView, TOften::OncePerVisit, TOften::EveryFewDays};

int OftenIndex(TOften often) {
  for (int i = 0; i < 3; ++i) {
    if (kOftenOrder[i] == often) return i;
  }
  return 1;
}

}  // namespace

QString InPageRefusal(const QString& link) {
  if (!link.isEmpty() && !IsInPageLink(link.toStdString())) {
    return TInPageOptionsDialog::tr(
        "The link must be a web address that starts with http:// or https:// and has no "
        "spaces, such as https://www.example.com/offer.html. Leave it empty for a button that "
        "only closes the box.");
  }
  return {};
}

TInPageOptionsDialog::TInPageOptionsDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TInPageOptionsDialog>()) {
  ui->setupUi(this);
  QPalette warning = ui->Refusal->palette();
  warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
  ui->Refusal->setPalette(warning);
  ui->Refusal->hide();
  connect(ui->Buttons, &QDialogButtonBox::accepted, this, &TInPageOptionsDialog::accept);
  connect(ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(ui->OftenBox, &QComboBox::currentIndexChanged, this, &TInPageOptionsDialog::ShowDays);
  ShowChoice();
}

TInPageOptionsDialog::~TInPageOptionsDialog() = default;

void TInPageOptionsDialog::SetChoice(const TInPageChoice& choice) {
  m_choice = choice;
  ShowChoice();
}

void TInPageOptionsDialog::showEvent(QShowEvent* event) {
  ShowChoice();
  QDialog::showEvent(event);
}

void TInPageOptionsDialog::ShowChoice() {
  const TInPageOptions& o = m_choice.options;
  ui->OftenBox->setCurrentIndex(OftenIndex(o.Often));
  ui->DaysBox->setValue(o.Days);
  ui->EdgeBox->setValue(o.EdgePx);
  ui->GraceBox->setValue(o.GraceMs);
  ui->DelayBox->setValue(o.DelayMs);
  ui->FlickBox->setChecked(o.Flick);
  ui->BackButtonBox->setChecked(o.BackButton);
  ui->EventsBox->setChecked(o.Events);
  ui->CaptionBox->setText(m_choice.caption);
  ui->LinkBox->setText(m_choice.link);
  ui->Refusal->hide();
  ShowDays();
}

void TInPageOptionsDialog::ShowDays() {
  ui->DaysBox->setEnabled(kOftenOrder[ui->OftenBox->currentIndex()] == TOften::EveryFewDays);
}

TInPageChoice TInPageOptionsDialog::FromFields() const {
  TInPageChoice choice;
  TInPageOptions& o = choice.options;
  o.Often = kOftenOrder[ui->OftenBox->currentIndex()];
  o.Days = ui->DaysBox->value();
  o.EdgePx = ui->EdgeBox->value();
  o.GraceMs = ui->GraceBox->value();
  o.DelayMs = ui->DelayBox->value();
  o.Flick = ui->FlickBox->isChecked();
  o.BackButton = ui->BackButtonBox->isChecked();
  o.Events = ui->EventsBox->isChecked();
  choice.caption = ui->CaptionBox->text();
  if (choice.caption.trimmed().isEmpty()) choice.caption.clear();
  choice.link = ui->LinkBox->text().trimmed();
  return choice;
}

void TInPageOptionsDialog::accept() {
  const TInPageChoice choice = FromFields();
  const QString refusal = InPageRefusal(choice.link);
  if (!refusal.isEmpty()) {
    ui->Refusal->setText(refusal);
    ui->Refusal->show();
    ui->LinkBox->setFocus();
    ui->LinkBox->selectAll();
    return;
  }
  m_choice = choice;
  QDialog::accept();
}

}  // namespace valedix
