#pragma once

#include <string_view>

class QWidget;

namespace valedix {

// Asks the desktop to open the address (its characters up to the first zero) in the default
// browser. The owner is the window the request comes from. No result is examined: a page that
// cannot be opened is not reported.
void OpenURL(QWidget* owner, std::string_view address);

}  // namespace valedix
