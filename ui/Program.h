#pragma once

namespace valedix {

// The whole program: start-up, the event loop, and the end. Returns the exit code.
int RunValedix(int argc, char** argv);

}  // namespace valedix
