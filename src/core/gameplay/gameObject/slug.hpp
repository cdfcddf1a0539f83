#pragma once

#include "core/gameplay/gameObject.hpp"

namespace tilepop {

class SkeletonObject;

/// Any strike kills it. After every turn in which none died, one slug spreads onto a cube or an empty cell beside it.
class Slug final : public GameObject {
public:
    explicit Slug(Board& board);

    void onNearRemove(const Pop& /*pop*/) override { remove({Source::none, node()}); }

    /// False when it is locked in.
    bool spread();

private:
    void onTouch() override;
    bool onRemove(const Hit& hit) override;
    void shake() override;

    void crawlFrom(const Cell& parent);
    void stretch(std::string_view animation);

    SkeletonObject& body_;
};

}  // namespace tilepop
