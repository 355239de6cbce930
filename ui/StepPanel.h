#pragma once

#include <QWidget>

namespace valedix {

// A wizard step's panel: a borderless container with a caption. It fills no background of its
// own, so the main window's tiled background shows through wherever its children leave room.
class TStepPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ Caption WRITE SetCaption)

 public:
  explicit TStepPanel(QWidget* parent = nullptr);

  QString Caption() const { return m_caption; }
  void SetCaption(const QString& caption);

 signals:
  void CaptionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_caption;
};

}  // namespace valedix
