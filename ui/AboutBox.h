#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}

namespace valedix {

// The About box: picture, product name, version, the maker's notice and a link to its site.
// The main window makes it when it is first shown and keeps it; every showing starts centred on
// the main window. It is a modal dialog with a title and a Close button only: nothing to minimise
// or maximise. Where a window manager gives it a minimise button all the same, that button closes
// it and leaves the main window on the screen (see changeEvent).
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  ~TAboutBox() override;

  void CentreOnMainWindow();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  void LinkClick();
  void CloseLeavingTheMainWindowShown();

  std::unique_ptr<Ui::TAboutBox> ui;
};

// The link's left edge that centres a caption `width` pixels wide on the box; the division
// truncates toward zero, so a caption wider than the box gets a slightly negative edge.
constexpr int CentredLeft(int clientWidth, int width) { return (clientWidth - width) / 2; }

}  // namespace valedix
