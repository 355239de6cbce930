#pragma once

#include <QWidget>

namespace valedix {

// A control that shows one picture at its natural size and reports clicks.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace valedix
