#pragma once

#include <QString>
#include <string_view>

namespace valedix {

// Writes the bytes to the file at `path`, replacing an existing file without asking. The bytes
// go to a new file in the same folder which then takes the target's place, so a failure at any
// point leaves an existing file exactly as it was and no stray file behind.
// Throws Error "Cannot create file "<path>". <system's reason>" when the file cannot be made,
// and "Stream write error" when the system takes fewer bytes than asked.
void SaveTextFile(const QString& path, std::string_view bytes);

}  // namespace valedix
