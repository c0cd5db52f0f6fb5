// The game's pictures, embedded as Qt resources.
#pragma once

namespace assets {
// Each of these two has its double-size version beside it (banner@2x.png, about@2x.png),
// which a picture control finds by that name on a screen scaled beyond one.
inline constexpr const char* banner = ":/assets/banner.png";
inline constexpr const char* aboutPicture = ":/assets/about.png";
// What each picture shows, for a screen reader.
inline constexpr const char* bannerShows = "Vadrik Gold";
inline constexpr const char* aboutPictureShows = "A red boxing glove over its white cuff";
// The window icon's images, the sixteen-colour ones of vadrik.ico exported as PNG.
inline constexpr const char* iconImages[] = {":/assets/icon32.png", ":/assets/icon16.png"};
}  // namespace assets
