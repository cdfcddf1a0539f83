#pragma once

#include "engine/display/group.hpp"
#include "utils/values.hpp"

namespace tilepop {

class Ui;

struct GalleryCardOptions {
    int art = 1;  ///< The episode.
    int l1 = 0;   ///< Its first and last level.
    int l2 = 0;
    Number x = 0;
    Number y = 0;
    bool locked = false;
    bool open = false;    ///< It unlocks at once.
    Callback oncomplete;  ///< When the unlocking has uncovered the picture.
};

/// The picture of an episode in its frame, 640 by 760.
class GalleryCard : public Group {
public:
    GalleryCard(Ui& ui, const GalleryCardOptions& options);

    /// Bursts the lock and uncovers the picture; nothing for a card that has no lock.
    void open();

private:
    Group& spellOut(const std::string& caption);
    void wave(Group& letters);
    void uncover(Group& letters);

    Ui& ui_;
    Callback oncomplete_;
    Handle<Node> cover_;
    Handle<Node> lock_;
    Node* shadow_ = nullptr;
};

}  // namespace tilepop
