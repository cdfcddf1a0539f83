/*
 * Puts an end to the faults that the monkey has caused and then demands that the game recovers.
 * The order matters: faults end first, then spinners, blockers and scene changes must finish, then
 * the home page and its tabs are tried, and the balances are compared last, after fresh logins.
 * Each failed demand throws `Fault`, which ends the run at once. Waiting is done in the game's
 * time, through `game_.wait`.
 */
#include "monkey/checkup.hpp"

#include "core/shell.hpp"
#include "hosts/standin/sheet.hpp"
#include "monkey/aim.hpp"
#include "scenes/team/spinner.hpp"

#include <fmt/format.h>

namespace tilepop::monkey {
namespace {

/// Longer than the last late reply, its retries and the longest pause between two pings take.
constexpr Millis patience = 180s;
constexpr Millis settlingTime = 1s;
// Bounds the loops that press random controls, which might otherwise go on without end.
constexpr int mostSteps = 300;

class Checkup {
public:
    Checkup(World& world, Hands& hands) : world_{world}, hands_{hands}, game_{world.game()}, shell_{world.shell()} {}

    void run() {
        endFaults();
        expectCalm();
        goHome();
        visitTabs();
        expectAgreement();
    }

private:
    void expectSoon(const std::function<bool()>& condition, const std::string& complaint) {
        // The condition is tested before the first wait, so one that already holds costs no time.
        // With steps of 1 s and a patience of 180 s, the complaint comes when the test still fails
        // at 181 s.
        for (Millis waited{}; !condition(); waited += settlingTime) {
            if (waited > patience) throw Fault{complaint};
            game_.wait(settlingTime);
        }
    }

    template <class T>
    bool shows() const {
        return !shownNodes(game_.engine.stage, [](const Node& node) { return dynamic_cast<const T*>(&node); }).empty();
    }

    bool isLineQuiet() const { return game_.http.openCount() == 0 && shell_.data.cnt() == 0; }

    void endFaults() {
        world_.weather = {};
        world_.misadjustClock(0);
        game_.files.diskFull = false;
        // The spare finger may still be down from earlier steps, and would otherwise go on holding
        // whatever it touched.
        game_.engine.input.cancelTouches();
        game_.wait(5s);
        expectSoon([this] { return isLineQuiet(); }, "a request never ends");
        // A login that the server has refused is tried again only when the player comes back to the game.
        if (!shell_.data.connected()) leaveAndReturn();
    }

    /// The game does not hear that it is left while a login on a phone waits for the player.
    void answerSheets() {
        for (int step = 0; shows<Sheet>(); ++step) {
            if (step == mostSteps) throw Fault{"a sheet cannot be closed"};
            hands_.pressControl();
            game_.wait(settlingTime);
        }
    }

    void leaveAndReturn() {
        answerSheets();
        game_.send(AppEvent::suspend);
        game_.send(AppEvent::resume);
        expectSoon([this] { return shell_.data.connected() && isLineQuiet(); }, "the game does not log in again");
    }

    void expectCalm() {
        // The three demands are met one after another, each with the full patience of its own.
        expectSoon([this] { return !shows<Spinner>(); }, "a spinner turns for ever");
        expectSoon([this] { return !shell_.topUI.isBlocked(); }, "the touch blocker stays");
        expectSoon([this] { return !game_.engine.scenes.isChanging(); }, "a change of scene never ends");
    }

    std::optional<Vec2> reachTab(std::string_view name) const {
        // A tab that lies under a window has no button in reach, so the result is empty then even
        // though the tab is shown.
        for (const Node* button : shownNodes(shell_.topUI.tabs.tab(name), isControl)) {
            if (const auto point = reach(game_.engine, *button)) return point;
        }
        return std::nullopt;
    }

    bool isHome() const {
        // The scene's name is not enough, since a window may lie over the page: nothing may be
        // waiting for the back key, and a tab must be open to touch.
        return game_.scene() == "scenes.home" && shell_.backKey.attached() == 0 && reachTab("options");
    }

    void goHome() {
        for (int step = 0;; ++step) {
            game_.wait(settlingTime);
            if (isHome()) return;
            if (step == mostSteps) throw Fault{"the home page cannot be reached"};
            stepHome(step);
        }
    }

    // Mixes several ways out, so that no single dead end holds the game for ever. With the home
    // tab in reach, even steps tap it. Without it, step 3 presses back if something waits for that
    // key, step 5 lets the bot play and then presses a control, step 7 touches anything, and step
    // 1 just presses a control.
    void stepHome(int step) {
        const auto homeTab = reachTab("home");
        if (homeTab && step % 2 == 0) return game_.tap(*homeTab);
        if (step % 3 == 0 && shell_.backKey.attached() > 0) return hands_.pressBack();
        if (step % 5 == 0) hands_.playWell();
        if (step % 7 == 0) return hands_.touchSomething();
        hands_.pressControl();
    }

    void visitTabs() {
        for (const std::string name : {"shop", "team", "achieves", "options"}) {
            // The home page may open a window of its own accord at any time.
            goHome();
            const auto tab = reachTab(name);
            if (!tab) throw Fault{"the tab " + name + " is covered"};
            game_.tap(*tab);
            game_.wait(settlingTime);
            // A tab may answer with a window over the home page instead of a new scene; `isHome`
            // tells that from a tap without effect.
            if (game_.scene() == "scenes.home" && isHome()) throw Fault{"the tab " + name + " does nothing"};
            expectCalm();
        }
        goHome();
    }

    void expectAgreement() {
        // The first exchange may bring true documents back, and with them boosters that a lie had hidden.
        leaveAndReturn();
        leaveAndReturn();

        Data& data = shell_.data;
        // There is a session to take the token from because `leaveAndReturn` waits until the game
        // is connected.
        const umbo::Params login{{"token", data.srv().session()->token}};
        expectSame("gold", data.get(udata::gold), world_.call("data", login)["gold"]);
        expectSame("hearts", data.hearts().v, world_.call("hearts", login)["v"]);
        const umbo::Value boosters = world_.call("powerups", login);
        for (const auto& [id, count] : data.powerups.values()) expectSame(id, count, boosters[id]);
    }

    static void expectSame(const std::string& good, int inGame, JsonView answer) {
        // A good missing from the answer counts as 0: a game that holds none agrees, one that
        // holds 2 does not. Equal but negative counts fail as well.
        const int onServer = answer.integer().value_or(0);
        if (inGame == onServer && inGame >= 0) return;
        throw Fault{fmt::format("{}: {} in the game, {} on the server", good, inGame, onServer)};
    }

    World& world_;
    Hands& hands_;
    // Taken from the world once, at construction, so the world must keep the same game for as long
    // as a `Checkup` runs.
    drive::Game& game_;
    Shell& shell_;
};

}  // namespace

void checkUp(World& world, Hands& hands) {
    Checkup{world, hands}.run();
}

}  // namespace tilepop::monkey
