#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace valedix {

// A text's effective value: its characters before the first zero.
constexpr std::string_view UpToFirstZero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// The link settings, fixed when the program is built. Each comes from a slot of fixed capacity,
// the value padded with zeros, and is that slot's characters before the first zero.
inline constexpr size_t kUpgradeURLCapacity = 172;
inline constexpr size_t kAboutURLCapacity = 180;
inline constexpr size_t kAboutLinkCaptionCapacity = 181;

// The upgrade offer page, opened by the banner and the Upgrade button.
extern const std::string_view UpgradeURL;
// The maker's site, opened by the About box's link, and that link's caption.
extern const std::string_view AboutURL;
extern const std::string_view AboutLinkCaption;

// The product site's fixed pages.
std::string InstructionsURL();
std::string SupportURL();

}  // namespace valedix
