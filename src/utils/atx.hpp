#pragma once

#include "engine/render/imageSheet.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Group;
class Image;
class SheetRegistry;

/// The picture source of `Vo`. Its atlases are addressed by a folder and a bare frame name; any other path is looked up
/// in the toolkit's sheets, and then taken for a loose file.
class Atx {
public:
    Atx(Engine& engine, umbo::Log& log, const SheetRegistry& sheets)
        : engine_{engine}, log_{log.px("utils.atx")}, sheets_{sheets} {}

    /// Registers the packed `image` for the paths that begin with `folder`, which ends in "/". Once is enough.
    void load(std::string_view image, std::string folder);

    /// The frame of an atlas or a sheet; empty, without a report, when there is none.
    Picture frame(std::string_view path);
    /// The frame, else the loose file.
    Picture fill(std::string_view path);
    Vec2 size(std::string_view path) { return fill(path).size; }
    /// An image of it, by default at its own size.
    Image& rect(Group& parent, std::string_view path, std::optional<Vec2> size = {});

    /// The names of the frames under `path` that hold a match, pattern by pattern. In a pattern "." is any character,
    /// "%d" a digit, "%-" a hyphen (and so on), and "+" repeats the item before it.
    std::vector<std::string> search(std::string_view path, const std::vector<std::string>& patterns) const;

private:
    struct Atlas {
        std::string folder;
        ImageSheet sheet;
    };

    Picture lookUp(std::string_view path) const;

    Engine& engine_;
    umbo::Logger log_;
    const SheetRegistry& sheets_;
    std::vector<Atlas> atlases_;
    std::map<std::string, Picture, std::less<>> frames_;
};

}  // namespace tilepop
