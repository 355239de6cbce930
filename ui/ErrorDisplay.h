#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace valedix {

// The message as the error display shows it: a full stop (`stop`, the language's) is added when the
// last byte sorts after ".", so "Stream write error" gets one and "Done!" or "Really?" keep theirs;
// a sentence that ends in a Chinese or Japanese stop keeps it.
std::string WithFullStop(std::string_view message, std::string_view stop = ".");

// The default error display: a critical message box titled with the application's title (the
// main window's), with an OK button. The message is UTF-8.
void ShowError(QWidget* parent, std::string_view message);

// Runs one of our handlers on behalf of Qt. Qt's frames must never see an exception, so every
// failure ends here, in the error display, and the program goes on.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);

// The same for painting, which cannot wait on a message box: the failure is shown once the paint
// is over, and the same failure is shown once only, since every repaint would raise it again.
void PaintGuarded(QWidget* widget, const std::function<void()>& paint);

}  // namespace valedix
