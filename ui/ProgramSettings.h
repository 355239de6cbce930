#pragma once

#include <QString>

namespace valedix {

// The program's own settings: an INI file in the user's settings folder (on Linux
// ~/.config/Valedix/Valedix.ini, on Windows %APPDATA%\Valedix\Valedix.ini), the same format on
// every system so that one folder holds everything the program keeps, and the uninstaller removes
// that folder. Tests point QSettings' user INI path at a folder of their own.

// The folder the settings file lies in; the work kept across runs lies there too.
QString SettingsFolder();

// The folder the save and open dialogs start in: the one a page file was last saved to or opened
// from, in this run or an earlier one; the user's Documents folder until then, or when that
// folder is gone.
QString LastUsedFolder();
void SetLastUsedFolder(const QString& folder);

}  // namespace valedix
