#pragma once

#include <QString>
#include <string_view>

namespace valedix {

// The folder the previews of the finished page are written to, in the user's cache folder
// ($XDG_CACHE_HOME when it is an absolute path, as the XDG rules want, else ~/.cache). On Linux
// it is the user's alone (mode 0700) and is no link; each preview gets a new name in it and the
// ones before are removed.
QString PreviewFolder();

// Writes the page's bytes to a new preview file and asks the desktop to open it in the browser;
// returns the file's path. Nothing is written through a link: a link planted where the folder
// should be is refused, and a file of the same name is never overwritten. Throws valedix::Error,
// naming the file or folder and the reason, when the preview cannot be written or the desktop
// has no program to open it with.
QString OpenPreview(std::string_view pageBytes);

}  // namespace valedix
