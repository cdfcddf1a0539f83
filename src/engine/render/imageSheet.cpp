/*
 * Reads a sheet's JSON descriptor once, in the constructor, and afterwards hands out frames as
 * pictures that share the sheet's texture. A lookup goes from name to number to box. When the
 * image or the descriptor fails, the index stays empty and every lookup finds nothing.
 */
#include "engine/render/imageSheet.hpp"

#include "engine/engine.hpp"
#include "engine/json.hpp"

namespace tilepop {
namespace {

Vec2 readPair(JsonView record, std::string_view first, std::string_view second) {
    return {record[first].number().value_or(0), record[second].number().value_or(0)};
}

}  // namespace

ImageSheet::ImageSheet(Engine& engine, std::string_view imagePath) : image_{engine.pictures.load(imagePath)} {
    if (!image_) return;

    // "ui/tiles.png" leads to "ui/tiles.json"; a path without a dot just gets the ending.
    const std::string path = std::string{imagePath.substr(0, imagePath.rfind('.'))} + ".json";
    const JsonDocument descriptor =
        JsonDocument::parse(engine.files.read(Folder::resources, path).value_or("")).value_or(JsonDocument{});
    const JsonView sheet = descriptor["sheet"];
    if (!sheet["frames"].isArray()) {
        engine.diagnostics.reportMissing("sheet", path);
        return;
    }

    const Vec2 stated = readPair(sheet, "sheetContentWidth", "sheetContentHeight");
    // Frame boxes are measured in the stated size, so it must replace the image's own before
    // `frame` divides by it.
    if (stated.x > 0 && stated.y > 0) image_.size = stated;
    for (const JsonView frame : sheet["frames"].items()) {
        frames_.push_back(Rect::at(readPair(frame, "x", "y"), readPair(frame, "width", "height")));
    }
    for (const auto& [name, value] : descriptor["frameIndex"].members()) {
        const int index = value.integer().value_or(0);
        // Numbers outside the list are dropped here, which lets `frame` subtract 1 and index
        // without a check.
        if (index >= 1 && index <= static_cast<int>(frames_.size())) frameIndex_.emplace(name, index);
    }
}

std::optional<int> ImageSheet::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex_.find(name);
    if (found == frameIndex_.end()) return std::nullopt;
    return found->second;
}

Picture ImageSheet::frame(std::string_view name) const {
    const auto index = getFrameIndex(name);
    if (!index) return {.path = std::string{name}};

    const Rect& box = frames_[*index - 1];
    // Turns units into texture shares: x = 128 on a sheet 512 wide becomes 0.25.
    const Vec2 share{1 / image_.size.x, 1 / image_.size.y};
    return {image_.texture, Rect::at(box.corner() * share, box.size() * share), box.size(), std::string{name}};
}

}  // namespace tilepop
