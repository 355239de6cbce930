/*
 * Draws the picture it was given at the top-left corner and emits clicked() for a left click or
 * for a screen reader's press action. Whether something is connected to clicked() decides the
 * accessible role and action, so connecting a handler is all it takes to make the picture a link.
 */
#include "ui/Image.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "ui/ErrorDisplay.h"

namespace valedix {

namespace {

// What a screen reader gets of a picture: a link it can follow when the picture takes clicks,
// otherwise a graphic. Either way its name is the control's accessible name.
class TImageAccessible : public QAccessibleWidget {
 public:
  explicit TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    return IsLink() ? QAccessible::Link : QAccessible::Graphic;
  }
  QStringList actionNames() const override {
    return IsLink() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && IsLink()) emit Image()->clicked();
  }

 private:
  TImage* Image() const { return static_cast<TImage*>(widget()); }
  bool IsLink() const { return Image()->IsLink(); }
};

QAccessibleInterface* MakeImageAccessible(const QString& className, QObject* object) {
  // Qt asks installed factories by class name, and null lets it go on to the next one.
  if (className != QLatin1String(TImage::staticMetaObject.className())) return nullptr;
  return new TImageAccessible(static_cast<TImage*>(object));
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
  // A static's initializer runs once, so that further images do not install the factory again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MakeImageAccessible);
    return true;
  }();
  (void)factoryInstalled;
}

bool TImage::IsLink() const {
  static const QMetaMethod clicked = QMetaMethod::fromSignal(&TImage::clicked);
  return isSignalConnected(clicked);
}

void TImage::SetPicture(TJpegPicture picture) {
  m_picture.emplace(std::move(picture));
  // The size is taken only here; turning autoSize on later has no effect until the next picture is
  // set.
  if (m_autoSize) resize(m_picture->Size());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (!m_picture) return;
  PaintGuarded(this, [this] {
    QPainter painter(this);
    m_picture->Draw(painter, QPoint(0, 0));
  });
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace valedix
