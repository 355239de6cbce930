#pragma once

#include <QString>
#include <string_view>

namespace valedix {

// Writes the bytes to the file at `path`, replacing an existing file's contents without asking
// and keeping the file what it was (owner, permissions, links); see SaveFileBytes for how.
// Throws Error "Cannot create file "<path>". <system's reason>" when the file cannot be made or
// is not a regular file, and "Cannot write file "<path>". <system's reason>" when the system takes
// fewer bytes than asked, a full disk for instance; an existing file then keeps its contents. The
// messages are in the user's language, the system's reason as the system words it.
void SaveTextFile(const QString& path, std::string_view bytes);

}  // namespace valedix
