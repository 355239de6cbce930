#pragma once

#include <QWidget>
#include <optional>

#include "ui/JpegPicture.h"

namespace valedix {

// A control that shows one picture at its natural size and reports clicks.
class TImage : public QWidget {
  Q_OBJECT
  // Whether the control takes its picture's size.
  Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

 public:
  explicit TImage(QWidget* parent = nullptr);

  void SetPicture(TJpegPicture picture);
  bool autoSize() const { return m_autoSize; }
  void setAutoSize(bool on) { m_autoSize = on; }
  // Null until a picture is set.
  const TJpegPicture* Picture() const { return m_picture ? &*m_picture : nullptr; }
  // A picture that takes clicks is a link to whoever listens; screen readers are told so.
  bool IsLink() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::optional<TJpegPicture> m_picture;
  bool m_autoSize = false;
};

}  // namespace valedix
