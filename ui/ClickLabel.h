#pragma once

#include <QLabel>

namespace valedix {

// A label that reports a click of the left mouse button, for links drawn as text.
class TClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace valedix
