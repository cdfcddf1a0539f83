#pragma once

#include "engine/render/picture.hpp"

#include <map>
#include <string_view>
#include <vector>

namespace tilepop {

class Engine;

/// A packed picture with its descriptor, the JSON file of the same name beside it.
class ImageSheet {
public:
    /// A sheet that is missing or damaged is reported and has no frames.
    ImageSheet(Engine& engine, std::string_view imagePath);

    /// From 1.
    std::optional<int> getFrameIndex(std::string_view name) const;
    const std::map<std::string, int, std::less<>>& frameIndex() const { return frameIndex_; }

    /// The frame of this name, which is also its `path`; empty when the sheet has none.
    Picture frame(std::string_view name) const;

private:
    Picture image_;
    std::vector<Rect> frames_;
    std::map<std::string, int, std::less<>> frameIndex_;
};

}  // namespace tilepop
