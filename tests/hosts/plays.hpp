#pragma once

#include "drive.hpp"

/// What the tests play in the game, for a player that runs commands (`act`, and `look` for those that change nothing),
/// sees texts and pictures, runs `frames`, waits for a text and chooses one, and notes the moment that the game is in:
/// `now` from the last step on, `next` from the next one.
namespace tilepop {

inline constexpr const char* oneFrame = "wait 16";

/// From the home page into the first level, whose goals want red and green cubes and whose first tap is taught.
template <class Player>
void enterLevel(Player& run) {
    run.choose("Level 1");
    run.choose("Play", "playing");
    run.choose("Goals");
    run.frames(60);
    run.act("cell 4 3");
}

/// Makes moves until the level is over, one frame at a time while the board is busy.
template <class Player>
void playLevel(Player& run, bool losing) {
    for (;;) {
        Json board = run.look("board");
        if (board["won"]) run.now("bonus time");
        if (board["over"]) return;
        run.act(board["blocked"] || board["waiting"] ? oneFrame : pickGroup(board, losing));
    }
}

template <class Player>
void winLevel(Player& run) {
    enterLevel(run);
    playLevel(run, false);
    while (!run.sees("Continue")) {
        run.act(oneFrame);
        if (run.look("board")["won"]) run.now("bonus time");
    }
    run.now("result");
    run.frames(120);
    run.next("going home");
    run.act("click Continue");
    run.waitFor("Level 2");
    run.now("home");
    run.frames(120);
}

template <class Player>
void spinTimeBox(Player& run) {
    run.choose("Claim!", "spinning");
    while (!run.sees("Claim")) {
        if (run.sees("Spin")) run.act("click Spin");
        run.frames(60);
    }
    run.choose("Claim", "claimed");
    run.frames(300);
    run.now("landed");
    run.frames(60);
}

template <class Player>
void buyPack(Player& run) {
    run.choose("icon-shop.png");
    run.choose("buy-btn.png");
    while (!run.sees("It's yours.")) run.act(oneFrame);
    run.now("bought");
    run.frames(300);
}

/// The chest that a claim brought: opened, its cards claimed, and the goods landed.
template <class Player>
void openGrantedChest(Player& run) {
    run.choose("Open", "opened");
    run.choose("Claim", "claimed");
    run.frames(300);
    run.now("landed");
    run.frames(60);
}

/// An achievement whose tier the server grants as a chest.
template <class Player>
void openAchievementChest(Player& run) {
    run.choose("icon-achieves.png");
    run.choose("Open", "claiming");
    // The award's own button stays in sight until the server has answered, however late that is.
    while (run.sees("Open")) run.act(oneFrame);
    openGrantedChest(run);
}

/// A finished tournament's prize, which the server grants as a chest.
template <class Player>
void claimPrize(Player& run) {
    run.choose("events/star.png", "window");
    run.choose("Claim", "claiming");
    openGrantedChest(run);
}

/// The heart that a team mate sent.
template <class Player>
void claimHelp(Player& run) {
    run.choose("icon-team.png", "team");
    run.choose("Claim", "claiming");
    run.waitFor("Claimed!");
    run.now("claimed");
    run.frames(180);
}

/// A heart for a team mate, which earns gold.
template <class Player>
void sendHelp(Player& run) {
    run.choose("icon-team.png", "team");
    run.choose("Help", "sending");
    run.waitFor("Sent!");
    run.now("sent");
    run.frames(180);
}

}  // namespace tilepop
