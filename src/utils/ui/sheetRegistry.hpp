#pragma once

#include "engine/render/imageSheet.hpp"

namespace tilepop {

/// The frame name of an image path, which is its last folder and its file name: "res/gameplay/ui/pause.png" gives
/// "ui/pause".
std::string_view rext(std::string_view path);
/// Cuts the text before its first ".png", else before its first ".jpg".
std::string_view withoutImageExtension(std::string_view name);

/// The sprite sheets that image paths are looked up in before they are taken for loose files.
class SheetRegistry {
public:
    explicit SheetRegistry(Engine& engine) : engine_{engine} {}

    void add_isheet(const std::string& imagePath);
    void remove_isheet(const std::string& imagePath) { sheets_.erase(imagePath); }
    /// The frame that stands for this path; empty when no sheet has it.
    Picture find_isheet(std::string_view path) const;

private:
    Engine& engine_;
    std::map<std::string, ImageSheet> sheets_;
};

}  // namespace tilepop
