// The game's pictures, embedded as Qt resources.
#pragma once

namespace assets {
inline constexpr const char* banner = ":/assets/banner.png";
inline constexpr const char* aboutPicture = ":/assets/about.png";
inline constexpr const char* icon = ":/assets/vadrik.ico";
}  // namespace assets
