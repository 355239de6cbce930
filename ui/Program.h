#pragma once

#include <functional>

namespace valedix {

class TMainForm;

// Called with the main window once it exists and just before it is shown, so that a watcher sees
// the start-up from its first paint on (the start-up bench stops there).
using TStartObserver = std::function<void(TMainForm& mainForm)>;

// The whole program: start-up, the event loop, and the end. Returns the exit code.
int RunValedix(int argc, char** argv, const TStartObserver& beforeShow = {});

}  // namespace valedix
