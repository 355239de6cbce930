#include "ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace valedix {

// Qt hands the cursor to the window system at once (on X it flushes the request), so it shows
// while the work that follows keeps the event loop waiting.
TBusyCursor::TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

TBusyCursor::~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace valedix
