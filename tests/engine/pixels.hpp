#pragma once

#include "engine/render/bitmap.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace tilepop {

/// A content area of 100 by 100 without margins, which is quick to draw and easy to count pixels on.
inline HeadlessOptions smallScreen(Vec2 pixelSize) {
    HeadlessOptions options;
    options.engine.screen = {.content = {100, 100}, .largestVisible = {100, 100}};
    options.engine.pixelSize = pixelSize;
    return options;
}

inline testing::AssertionResult shows(const Bitmap& shot, Vec2 pixel, Color expected) {
    const std::uint8_t* rgba = shot.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    const auto near = [](int byte, float share) { return std::abs(byte - share * 255) <= 3; };
    if (near(rgba[0], expected.r) && near(rgba[1], expected.g) && near(rgba[2], expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "at " << pixel.x << ", " << pixel.y << " there is " << +rgba[0] << " "
                                       << +rgba[1] << " " << +rgba[2];
}

}  // namespace tilepop
