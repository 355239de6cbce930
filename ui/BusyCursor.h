#pragma once

namespace valedix {

// Shows the busy cursor over the program's windows while it lives, for work that runs on the one
// thread and may take seconds with a big text (a paste, a step change, a save): the window
// cannot answer meanwhile, and the cursor says that it is working. Nests.
class TBusyCursor {
 public:
  TBusyCursor();
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace valedix
