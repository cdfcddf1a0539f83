#pragma once

#include "core/windows/simpleWnd.hpp"

#include <set>

namespace tilepop {

struct GalleryOptions {
    int max = 14;              ///< How many episodes it shows.
    std::optional<int> total;  ///< How many there are, with those that need a newer build.
    bool open = false;         ///< The current episode is unlocked before the player's eyes.
    Callback onclose;
};

/// The cards of the episodes in a row that is swiped. A card is made when it comes next to the one in front.
class GalleryWnd : public SimpleWnd {
public:
    GalleryWnd(Shell& shell, const GalleryOptions& options);

    /// The episode in front.
    int artX() const { return artX_; }

private:
    void addEndNote();
    void addLamp();
    void loadAround(int episode);
    void load(int episode);
    bool touch(const TouchEvent& event);
    void settle();
    float pitch() const;
    Vec2 placeOf(int episode) const;

    const GalleryOptions options_;
    const int art0_;
    int artX_;
    Group& swipeArea_;
    Group& lgroup_;
    Button& closeButton_;
    /// The first level of each episode, and of the one after the last.
    std::vector<int> firstLevels_{1};
    std::set<int> loaded_;
    std::optional<float> grabbedAt_;  // Where the strip stood when the finger came down.
};

/// Opens the gallery of the episodes that this build has.
GalleryWnd& createGallery(Shell& shell, bool open, Callback onclose);

}  // namespace tilepop
