#pragma once

#include <QWidget>

namespace valedix {

// The skin's drawing surface on a panel: it covers the panel's whole client area whatever the
// panel's size, lies beneath the panel's other children, lets every click through to them, and
// has no look of its own: its Paint handler draws it.
class TPanelSurface : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelSurface(QWidget* panel);

 signals:
  void Paint(QWidget* sender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace valedix
