#pragma once

#include <QWidget>
#include <optional>

#include "JpegPicture.h"

namespace valedix {

// A control that shows one picture at its natural size, taking the picture's size, and reports
// clicks.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  void SetPicture(TJpegPicture picture);
  // Null until a picture is set.
  const TJpegPicture* Picture() const { return m_picture ? &*m_picture : nullptr; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::optional<TJpegPicture> m_picture;
};

}  // namespace valedix
