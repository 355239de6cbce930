#pragma once

#include <QString>
#include <atomic>
#include <optional>

#include "core/MadePage.h"

namespace valedix {

// A page file's title, head and body as the wizard's boxes take them; for a page that Valedix
// made, every input it was made from instead.
struct TPageFile {
  QString title;
  QString head;  // what comes before the body (PageHead, core/PageParts.h)
  QString body;
  std::optional<TMadePage> made;
  // One sentence for the user when the boxes cannot hold the page as browsers show it (a
  // frameset, a title never closed, a page too complex to read, an encoding browsers refuse);
  // empty otherwise.
  QString note;
};

// The most a page file may hold; a sales page is a few hundred kilobytes.
constexpr qint64 kMostPageFileBytes = qint64(256) << 20;

// Reads the page file at `path` and takes its title, head and body out of it, or, from a page
// that Valedix made, its inputs (ReadMadePage, core/MadePage.h). A file that cannot be read, is
// not a regular file (a pipe, a device, a folder), is empty, is larger than kMostPageFileBytes or
// is not an HTML page throws valedix::Error with a message that names the file and the reason.
// Meant for a thread of its own: setting `cancel` stops it with TCancelled (core/HtmlTree.h).
// What it takes is bounded by the parse's limits for each byte of the file.
TPageFile ReadPageFile(const QString& path, const std::atomic<bool>* cancel = nullptr);

}  // namespace valedix
