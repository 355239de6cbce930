#include "ui/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "ui/ProgramLanguage.h"

namespace valedix {

std::string WithFullStop(std::string_view message, std::string_view stop) {
  std::string shown(message);
  // Chinese and Japanese sentences end in a stop of their own.
  for (std::string_view stop : {"\u3002", "\uff01", "\uff1f"}) {
    if (shown.ends_with(stop)) return shown;
  }
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += stop;
  return shown;
}

namespace {

// The application's title: that of the program's main window, the outermost window above the
// one the error came from. Without a window, the program's name.
QString ApplicationTitle(QWidget* from) {
  if (!from) return QGuiApplication::applicationDisplayName();
  while (from->parentWidget()) from = from->parentWidget();
  return from->windowTitle();
}

// The full stop of the language the program speaks.
std::string_view SentenceStop() {
  const QString language = ProgramLanguage();
  return language == u"zh_CN" || language == u"ja" ? "\u3002" : ".";
}

}  // namespace

void ShowError(QWidget* parent, std::string_view message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(parent),
                  QString::fromUtf8(WithFullStop(message, SentenceStop())), QMessageBox::Ok,
                  parent);
  box.exec();
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(parent, error.what());
  } catch (...) {
    ShowError(parent, QApplication::translate("ErrorDisplay", "Unexpected error").toStdString());
  }
}

void PaintGuarded(QWidget* widget, const std::function<void()>& paint) {
  static constexpr const char* kShownProperty = "valedixPaintErrorShown";
  try {
    paint();
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    if (widget->property(kShownProperty).toString() == message) return;
    // Noted before the box is queued, so that repaints meanwhile add no second one. Only the
    // latest message is kept, so failures A, B, A show three boxes.
    widget->setProperty(kShownProperty, message);
    QTimer::singleShot(0, widget, [widget, message] { ShowError(widget, message.toStdString()); });
  }
}

}  // namespace valedix
