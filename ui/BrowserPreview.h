#pragma once

#include <QString>
#include <string_view>

namespace valedix {

// Where the preview of the finished page is written: one file in the user's cache folder, so that
// each preview replaces the one before.
QString PreviewFilePath();

// Writes the page's bytes to the preview file and asks the desktop to open it in the browser.
// Throws valedix::Error, naming the file and the reason, when the file cannot be written or the
// desktop has no program to open it with.
void OpenPreview(std::string_view pageBytes);

}  // namespace valedix
