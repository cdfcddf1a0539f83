/*
 * Turns a pose into world transforms for the bones, then into coloured quads for the slots.
 * updateWorldTransform places the bones in the order of the data, which puts parents and targets
 * first, and then builds the quads from them. A change to the pose, the skin or a bone's position
 * therefore shows only after its next call.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/lifetime.hpp"

#include <fmt/format.h>

namespace tilepop {
namespace {

using Pose = SkeletonPose;

constexpr std::array<Vec2, 4> cornerShares{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Vec2 vectorOf(const Pose::Value& value) {
    return {value[0], value[1]};
}

Rect sharesOf(const Rect& pixels, Vec2 page) {
    return {pixels.left / page.x, pixels.top / page.y, pixels.right / page.x, pixels.bottom / page.y};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_{std::move(data)}, bones_(data_->bones.size()) {
    quads_.reserve(data_->slots.size());
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setSkin(std::string_view name) {
    if (const auto index = indexOfName(data_->skins, name)) {
        skin_ = *index;
    } else {
        call(onProblem, fmt::format("the skeleton has no skin \"{}\"", name));
    }
}

void Skeleton::setToSetupPose() {
    pose_ = data_->setupPose;
    // Pivots are given in the drawing, so a bone at {30, 50} under a parent at {10, 20} gets the
    // position {20, 30}.
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const SkeletonData::Bone& bone = data_->bones[index];
        bones_[index].position = index == 0 ? bone.at : bone.at - data_->bones[bone.parent].at;
    }
}

Skeleton::Bone* Skeleton::findBone(std::string_view name) {
    const auto index = indexOfName(data_->bones, name);
    return index ? &bones_[*index] : nullptr;
}

void Skeleton::updateWorldTransform() {
    for (std::size_t index = 0; index < bones_.size(); ++index) placeBone(index);
    // clear keeps the capacity reserved in the constructor, one quad per slot, so the refill does
    // not allocate.
    quads_.clear();
    for (std::size_t index = 0; index < data_->slots.size(); ++index) addQuad(index);
}

std::optional<Rect> Skeleton::bounds() const {
    std::optional<Rect> bounds;
    for (const Quad& quad : quads_) {
        for (const Vec2 corner : quad.corners) {
            const Rect point = Rect::at(corner, {});
            // Starting from the first corner, not from an empty rectangle at the origin, keeps {0,
            // 0} out of the result.
            bounds = bounds.value_or(point).united(point);
        }
    }
    return bounds;
}

void Skeleton::placeBone(std::size_t index) {
    const SkeletonData::Bone& bone = data_->bones[index];
    const Transform parent = index == 0 ? Transform{} : bones_[bone.parent].world;
    Vec2 position = bones_[index].position;
    // The target is brought into the parent's space, where the position is measured. A share of 0
    // leaves the bone alone, 0.5 takes it halfway and 1 puts it on the target. Without an inverse
    // the pull is skipped.
    if (const auto toParent = bone.target ? parent.inverse() : std::nullopt) {
        const Vec2 target = toParent->apply(bones_[*bone.target].world.origin);
        position += (target - position) * pose_[{Pose::toward, index}][0];
    }
    // Added after the pull, so a move still offsets a bone that sits on its target.
    position += vectorOf(pose_[{Pose::move, index}]);
    const float degrees = pose_[{Pose::rotate, index}][0];
    bones_[index].world = parent * Transform::place(position, degrees, vectorOf(pose_[{Pose::scale, index}]));
}

void Skeleton::addQuad(std::size_t slotIndex) {
    // The pose holds an index into partNames as a float; the skin translates it into an atlas
    // part, or into nothing.
    const auto shown = data_->skins[skin_].parts[static_cast<std::size_t>(pose_[{Pose::part, slotIndex}][0])];
    // An easing that overshoots may leave the range of a colour.
    const auto channel = [&](Pose::Property property, std::size_t index) {
        return std::clamp(pose_[{property, slotIndex}][index], 0.f, 1.f);
    };
    const Color color{channel(Pose::tint, 0), channel(Pose::tint, 1), channel(Pose::tint, 2), channel(Pose::alpha, 0)};
    if (!shown || color.a == 0) return;

    const SkeletonData::Slot& slot = data_->slots[slotIndex];
    const SkeletonAtlas::Part& part = data_->atlas.parts[*shown];
    const Vec2 centre = part.drawn.centre();
    // Read from the right: the slot's placement acts about the part's centre, the origin then
    // shifts that centre to where it lies from the bone's pivot, and the bone takes it to the
    // skeleton's space.
    const Transform toWorld =
        bones_[slot.bone].world * Transform{.origin = centre - data_->bones[slot.bone].at} * slot.placement;

    Quad quad{
        .page = part.page,
        .uv = sharesOf(part.onPage, data_->atlas.pages[part.page].size),
        .color = color,
        .blend = slot.blend,
    };
    for (std::size_t corner = 0; corner < cornerShares.size(); ++corner) {
        quad.corners[corner] = toWorld.apply(part.drawn.pointAt(cornerShares[corner]) - centre);
    }
    quads_.push_back(quad);
}

}  // namespace tilepop
