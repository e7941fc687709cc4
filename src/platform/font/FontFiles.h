#pragma once

/// Where the packages in packages.txt put the game's fonts.
namespace Platform::FontFiles {

inline constexpr const char* Main = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

/// For the characters that the main font lacks.
inline constexpr const char* Fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace Platform::FontFiles
