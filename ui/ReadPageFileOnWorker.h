#pragma once

#include <QString>
#include <optional>

#include "ui/PageFile.h"

class QWidget;

namespace valedix {

// Reads a page file (ReadPageFile) on a thread of its own while the window stays drawn, with a
// busy sign and a Cancel button over `parent` when it takes more than a moment. Nothing when the
// user cancels; a file that cannot be taken throws valedix::Error as ReadPageFile does.
std::optional<TPageFile> ReadPageFileOnWorker(QWidget* parent, const QString& path);

}  // namespace valedix
