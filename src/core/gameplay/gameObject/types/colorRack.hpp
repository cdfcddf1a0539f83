#pragma once

#include "core/gameplay/board.hpp"
#include "engine/random.hpp"

namespace tilepop {

/// A piece of two by two cells that holds coloured items. Every cube that pops next door takes the first of its own
/// colour, and a direct hit takes any.
template <class Art>
class ColorRack : public GameObject {
public:
    bool holds(int color) const {
        return std::any_of(items_.begin(), items_.end(), [color](const Item& item) { return item.color == color; });
    }

    void onNearRemove(const Pop& pop) final {
        if (node().isBlocked()) return;
        const auto match =
            std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.color == pop.color; });
        if (match != items_.end()) decStage(match);
    }

protected:
    struct Item {
        int color;
        Art* art;
    };

    using GameObject::GameObject;

    /// The item has left `items_`.
    virtual void onTaken(const Item& item) = 0;

    std::vector<Item> items_;

private:
    bool onRemove(const Hit& /*hit*/) final {
        if (!items_.empty()) decStage(items_.begin() + random().range(0, static_cast<int>(items_.size()) - 1));
        return false;
    }

    void decStage(typename std::vector<Item>::iterator which) {
        const Item item = *which;
        items_.erase(which);
        onTaken(item);
    }
};

}  // namespace tilepop
