#pragma once

#include <QString>
#include <optional>

namespace valedix {

// What the user typed into the window, kept when the window closes (or the session ends) and
// brought back at the next start, so that closing loses nothing. Each text is as its box holds it.
struct TKeptWork {
  int step = 1;
  QString dialogText;
  bool inPageMessage = false;
  QString salesPageTitle;
  QString salesPageHead;
  QString salesPageMemo;
  bool newPageChosen = false;
  QString newPageTitle;
  QString newPageBody;
  // The finished page as the user edited it in step 5; none when it is as the wizard built it.
  std::optional<QString> editedPage;

  // Nothing typed, nothing chosen: there is nothing to keep.
  bool IsEmpty() const;
  friend bool operator==(const TKeptWork&, const TKeptWork&) = default;
};

// The file the work is kept in, in the settings folder.
QString KeptWorkFile();

// Writes the work to `path` whole (a new file put in place of the old) or, when it is empty,
// removes the file. Returns false when the file could not be written.
bool KeepWork(const QString& path, const TKeptWork& work);

// The work kept in `path`; none when there is no such file or it is not one this program wrote.
std::optional<TKeptWork> KeptWork(const QString& path);

}  // namespace valedix
