#pragma once

#include <string>
#include <string_view>

namespace valedix {

// The three link settings. Each holds its whole fixed-size slot, zero characters included, so
// its length is the slot's capacity; users take it up to the first zero (UpToFirstZero).
extern std::string UpgradeURL;
extern std::string AboutURL;
extern std::string AboutLinkCaption;

inline constexpr size_t kUpgradeURLCapacity = 172;
inline constexpr size_t kAboutURLCapacity = 180;
inline constexpr size_t kAboutLinkCaptionCapacity = 181;

// Fills the three settings from the slots built into the program.
void SetLinkDefaults();

// The product site's fixed pages.
std::string InstructionsURL();
std::string SupportURL();

// A setting's effective value: its characters before the first zero.
std::string_view UpToFirstZero(std::string_view text);

}  // namespace valedix
