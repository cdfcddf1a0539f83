#pragma once

#include "engine/display/group.hpp"
#include "engine/render/picture.hpp"

namespace tilepop {

class Ui;

namespace umbo {
struct Download;
}

struct FriendEntry {
    std::string id;  ///< The player id.
    std::string name;
    std::string image;  ///< The address of the picture, if there is one.
    int stars = 0;
};

/// A friend's picture in its frame, with the stars of one level and the name.
class FriendCard final : public Group {
public:
    FriendCard(Ui& ui, const FriendEntry& entry);

private:
    void image(const FriendEntry& entry);
    void showDownload(const umbo::Download& result, const std::string& playerId);
    void showPortrait(const Picture& picture);
    /// The placeholder: one of five boosters, always the same for a player.
    Picture tmpimage(const std::string& playerId) const;

    Ui& ui_;
    Group& portrait_;
};

}  // namespace tilepop
