/*
 * Reads a screen size from text and throws if its form is wrong or a side is out of range.
 */
#include "hosts/native/screenSize.hpp"

#include <sstream>
#include <stdexcept>

namespace tilepop {

Vec2 parseScreenSize(const std::string& text) {
    constexpr int shortestSide = 16;
    constexpr int longestSide = 8192;
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream stream{text};
    // `eof` is set only if reading the height ran into the end of the text, so "750x1334px" is
    // refused.
    const bool wellFormed = stream >> width >> times >> height && times == 'x' && stream.eof();
    if (!wellFormed || std::min(width, height) < shortestSide || std::max(width, height) > longestSide) {
        throw std::invalid_argument{"--screen takes a size in pixels such as 750x1334, each side from 16 to 8192"};
    }
    return {width, height};
}

}  // namespace tilepop
