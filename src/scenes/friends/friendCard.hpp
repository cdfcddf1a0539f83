#pragma once

#include "engine/display/group.hpp"
#include "engine/render/picture.hpp"

namespace tilepop {

class Ui;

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
    void download(const FriendEntry& entry);
    void showPortrait(const Picture& picture);
    Picture placeholder(const std::string& playerId) const;

    Ui& ui_;
    Group& portrait_;
};

}  // namespace tilepop
