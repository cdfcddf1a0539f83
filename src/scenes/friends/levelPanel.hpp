#pragma once

#include "data/game.hpp"
#include "scenes/friends/friendCard.hpp"

namespace tilepop {

class Data;
class Shell;
class Spinner;

/// The strip under the level-start window. It holds the friends' stars on the level, or else a prompt: to log in with
/// the social network, to let the game see the friends, or to invite some.
class LevelPanel final : public Group {
public:
    LevelPanel(Shell& shell, const LevelRecord& level);

private:
    struct Prompt;

    Group& addContent();
    /// False when the prompt to log in is due.
    bool load(const LevelRecord& level);
    void askForStars(const LevelRecord& level);
    void showFriends(JsonView results);
    void fill(const std::vector<FriendEntry>& friends);

    void connect();
    void invite();
    void accept();
    void prompt(const Prompt& prompt);
    Spinner& startSpinner();

    Shell& shell_;
    Ui& ui_;
    Data& data_;
    Group& content_;
};

}  // namespace tilepop
