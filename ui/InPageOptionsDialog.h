#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "core/PageAssembly.h"

namespace Ui {
class TInPageOptionsDialog;
}

namespace valedix {

// The in-page box's options as the user chose them: the numbers and switches, and the button's
// caption and link as typed (they become bytes with the rest of the inputs, in the page's
// encoding; the texts in `options` stay unused here). No caption, or one of spaces alone, is
// none: the box's own in the page's language.
struct TInPageChoice {
  TInPageOptions options;
  QString caption;
  QString link;
  bool operator==(const TInPageChoice&) const = default;
};

// Why the link cannot go into the page, in one sentence; empty when it can.
QString InPageRefusal(const QString& link);

// The "In-page box options" dialog. It keeps the last choice that OK accepted; Cancel, or
// closing, leaves it as it was, and every showing starts from it. OK refuses a link that is not
// a web address, saying why in the dialog, and keeps it open. The caption's field, empty, says
// what the button then reads.
class TInPageOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TInPageOptionsDialog(QWidget* parent = nullptr);
  ~TInPageOptionsDialog() override;

  const TInPageChoice& Choice() const { return m_choice; }
  void SetChoice(const TInPageChoice& choice);

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowChoice();
  TInPageChoice FromFields() const;
  void ShowDays();

  std::unique_ptr<Ui::TInPageOptionsDialog> ui;
  TInPageChoice m_choice;
};

}  // namespace valedix
