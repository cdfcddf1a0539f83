#pragma once

#include "engine/color.hpp"
#include "engine/json.hpp"
#include "engine/skeleton/skeletonAtlas.hpp"
#include "engine/skeleton/skeletonPose.hpp"

namespace tilepop {

/// What all skeletons of one kind share: a document of docs/assets.md, checked against its atlas, with every length
/// scaled and every name turned into an index.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Its pivot in the drawing.
        Vec2 at;
        std::size_t parent = 0;
        std::optional<std::size_t> target;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// Applied about the centre of the part it shows.
        Transform placement;
        Blend blend = Blend::normal;
    };

    struct Skin {
        std::string name;
        /// For each of `partNames`, what is shown: an index into the atlas's parts.
        std::vector<std::optional<std::size_t>> parts;
    };

    SkeletonAtlas atlas;
    /// The root comes first, and every other bone after its parent and its target.
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    /// The names of parts as slots and keys give them, before a skin has its say.
    std::vector<std::string> partNames;
    /// The first, which has no name, is the look without a skin.
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;
    SkeletonPose setupPose;

    /// Throws `SkeletonError`.
    static SkeletonData read(JsonView document, SkeletonAtlas atlas, float scale = 1);

    const SkeletonAnimation* findAnimation(std::string_view name) const;
};

/// The index of the bone, slot, skin or animation of that name.
template <class Named>
std::optional<std::size_t> indexOfName(const std::vector<Named>& things, std::string_view name) {
    for (std::size_t index = 0; index < things.size(); ++index) {
        if (things[index].name == name) return index;
    }
    return std::nullopt;
}

}  // namespace tilepop
