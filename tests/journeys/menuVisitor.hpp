#pragma once

#include "core/shell.hpp"
#include "drive/game.hpp"

#include <gtest/gtest.h>

namespace tilepop {

struct VisitOptions {
    std::string udata = "{}";  ///< The confirmed values of the player's data.
    std::string ulocal = "{}";
    /// Merged into the packaged "config" document; null takes a section out.
    std::string config = "{}";
    /// Of every level. By default its one move wins on the left of the middle row, and loses on the right.
    std::string layout = R"({"mvs": 1, "tsk": {"1.3": 2}, "c": [3],
        "1.3": [[], [], [], [], [1, 2, 3, 4]], "1.2": [[], [], [], [], [6, 7, 8, 9]]})";
    std::string help = "{}";
    /// With it the player is logged in: as number 42, or on the real server that `game` names.
    bool online = false;
    drive::GameOptions game;
};

/// A player who walks through the menus of a game of three episodes with three levels each.
class MenuVisitor : public drive::Game {
public:
    /// What the scripted server answers to each method. Any other gets an error, or goes to the real server.
    std::map<std::string, std::string> replies;
    /// The methods whose requests stay open until `answer`.
    std::set<std::string> held;

    Shell& shell;
    Data& data;

    /// Waits for the home page.
    explicit MenuVisitor(const VisitOptions& options = {});
    /// Expects that nothing was missing.
    ~MenuVisitor();

    std::string text(std::string_view key, const std::vector<TextParameter>& parameters = {}) const {
        return shell.ui.LOC(key, parameters);
    }
    bool reads(std::string_view key) const { return sees(text(key)); }

    /// Waits for a text or a picture, taps it, and lets what follows settle.
    void pick(std::string_view name);
    void choose(std::string_view key) { pick(text(key)); }
    void openTab(const std::string& name) { pick("icon-" + name + ".png"); }
    /// Tells the home page what the top bar does when the stars of the current level have arrived.
    void winLevel(int stars);
    /// Plays the default layout from its opening up to its result window, declining the offer of more moves.
    void makeTheMove(bool winning);

    /// Answers the oldest open request to a method, and lets what follows settle.
    void answer(const std::string& method, const std::string& reply);
    /// The parameters of each request to a method so far, without the token and the request's id.
    std::vector<std::string> sent(const std::string& method) const;

    /// The game as it would start from the files saved so far; `online` with the same scripted server.
    std::unique_ptr<MenuVisitor> restarted(bool online = false) const;
    /// The gold and the boosters in those files.
    Amounts savedGoods() const;

private:
    MenuVisitor(const drive::GameOptions& options, bool online, const std::map<std::string, std::string>& answers = {});

    std::optional<HttpResponse> serve(const HttpRequest& request) const;

    const bool realServer_;
};

}  // namespace tilepop
