#include "ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace valedix {

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

void ShowError(QWidget* parent, std::string_view message) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                  QString::fromUtf8(WithFullStop(message)), QMessageBox::Ok, parent);
  box.exec();
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(parent, error.what());
  } catch (...) {
    ShowError(parent, "Unexpected error");
  }
}

}  // namespace valedix
