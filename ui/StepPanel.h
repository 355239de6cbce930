#pragma once

#include <QColor>
#include <QWidget>

namespace valedix {

// A wizard step's panel: a borderless container with a caption. With its parent background on,
// as it starts, it fills nothing of its own, so the main window's tiled background shows through
// wherever its children leave room; with it off, the panel fills itself with its colour.
class TStepPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QColor color READ Color WRITE SetColor)
  Q_PROPERTY(bool parentBackground READ ParentBackground WRITE SetParentBackground)

 public:
  explicit TStepPanel(QWidget* parent = nullptr);

  QString Caption() const { return m_caption; }
  void SetCaption(const QString& caption);
  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);
  bool ParentBackground() const { return m_parentBackground; }
  void SetParentBackground(bool on);

 signals:
  void CaptionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_caption;
  QColor m_color;
  bool m_parentBackground = true;
};

}  // namespace valedix
