/*
 * Plays a simulated game with weighted random deeds until the asked game time has passed, then
 * lets a check-up have the last word, and returns figures and the text of the fault that ended the
 * run, if one did. After each deed the state goes into a fingerprint, and the board and the ledger
 * are checked. The ledger also brackets every restart, with one call before the game ends and one
 * after it is back. One seed feeds both the dice and the world, so the order in which dice are
 * drawn is part of what a seed means.
 */
#include "monkey/monkey.hpp"

#include "bot/invariants.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "drive/level.hpp"
#include "monkey/checkup.hpp"
#include "monkey/garble.hpp"
#include "monkey/ledger.hpp"
#include "monkey/neighbours.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace tilepop::monkey {
namespace {

constexpr EpochSeconds hour = 3600;
constexpr EpochSeconds day = 24 * hour;
/// No chain of effects takes that long, even under a bot that never lets the board rest.
constexpr Millis longestUnrest = 600s;

/// A new player, or one who is anywhere along the way, poor or rich.
MemoryFiles savedGame(Dice& dice) {
    if (dice.chance(0.15)) return {};
    // The upper bound is drawn before the level, so low levels come up more often: level 20 can
    // come from all three bounds, level 100 only from 170.
    const Json progress{{"level", dice.range(1, dice.oneOf({25, 60, 170}))}, {"gold", dice.oneOf({0, 400, 20'000})}};
    Json boosters = Json::object();
    for (int id = 1; id <= 10; ++id) boosters[fmt::format("b{}", id)] = dice.oneOf({0, 1, 9});

    const Json udata{
        {"set", {{"level", progress["level"]}}}, {"inc", {{"gold", progress["gold"]}}}, {"delta", progress}};
    const Json ulocal{{"powerups", {{"values", boosters}, {"delta", boosters}}},
                      {"starbox", {{"v", dice.range(0, 20)}, {"x", 0}}}};
    return {{{Folder::documents, "udata.orv"}, udata.dump()}, {{Folder::documents, "ulocal.orv"}, ulocal.dump()}};
}

drive::GameOptions deviceFor(const Options& options, Dice& dice) {
    using enum DeviceKind;
    // A braced list is evaluated from left to right, so these draws have a fixed order. Moving or
    // adding one gives every seed another run.
    return {.files = savedGame(dice),
            .platform = dice.oneOf({simulator, android, ios}),
            .deviceId = "monkey",
            .screen = dice.oneOf<Vec2>({{750, 1334}, {600, 1300}, {768, 1024}}),
            .language = dice.oneOf({"en", "ru"}),
            .now = HeadlessOptions{}.now + dice.range(0, 30 * day),
            .developer = dice.chance(0.1),
            .printsLog = options.traces};
}

class Monkey {
public:
    // The dice must exist before the world, whose device is drawn with them; the members are
    // declared in that order. The world gets the complement of the seed, so it does not start from
    // the same number as the dice.
    explicit Monkey(const Options& options)
        : options_{options}, dice_{options.seed}, world_{deviceFor(options, dice_), ~options.seed} {
        world_.tellsLies = dice_.chance(0.4);
        // Built only here because it takes its second argument by value, which needs `tellsLies`
        // to be drawn first. With lies or a developer's device it keeps no accounts.
        ledger_.emplace(world_, !world_.tellsLies && !world_.shell().DEVELOPER);
        changeWeather();
    }

    Report run() {
        std::string fault;
        // Only a `Fault` becomes part of the report; any other exception leaves `run()` and
        // reaches the caller.
        try {
            while (world_.played() < options_.time) step();
            trace("the faults end");
            checkUp(world_, hands_);
            expectNothingMissing();
        } catch (const Fault& found) {
            // The bracket matters to `causeOf()`, which cuts the text at the first " (".
            fault = fmt::format("{} (in {})", found.what, game().scene());
            if (!options_.screenshot.empty()) game().saveScreenshot(options_.screenshot);
        }
        // Filled in after the `try`, so a run that failed tells its figures too.
        figures_.played = world_.played();
        figures_.requests = world_.requests();
        figures_.ledgerChecks = ledger_->checks();
        return {figures_, fault};
    }

private:
    /// The weights say how often it is done, in the menus and in a level.
    struct Deed {
        const char* name;
        int inMenus;
        int inLevel;
        Callback run;
    };

    drive::Game& game() const { return world_.game(); }

    // The level is read before the deed, since the ledger needs it from before anything the deed
    // may win. A requested exit returns at once, so a step does not add a second restart for what
    // is owed.
    void step() {
        const int levelBefore = world_.shell().getCurrentLevel();
        const Deed& deed = chooseDeed();
        trace(deed.name);
        deed.run();
        game().wait(dice_.oneOf<Millis>({0ms, 17ms, 100ms, 250ms, 450ms, 450ms, 800ms, 800ms, 1500ms, 4s}));

        if (world_.shell().getCurrentLevel() == levelBefore + 1) ++figures_.levelsWon;
        ++figures_.steps;
        leaveFingerprint();
        watchBoard();
        ledger_->watch(levelBefore);
        if (game().system.exitRequested) return restartAfter(AppEvent::exit);
        // What has been shown as won and has not yet come to rest is where a kill finds faults.
        if (ledger_->owes() && dice_.chance(0.1)) {
            const bool warned = dice_.chance(0.5);
            trace(warned ? "the game is closed while it owes" : "the game is killed while it owes");
            restartAfter(warned ? std::optional{AppEvent::suspend} : std::nullopt);
        }
    }

    // The roll goes down by each weight in turn until it is used up. In the menus a roll of 520
    // leaves 20 after the first deed's 500 and falls below zero at the next one's 80, so two
    // controls are pressed. A weight of 0 leaves the roll above zero, so that deed is not chosen.
    const Deed& chooseDeed() {
        const auto weight = drive::boardOf(game()) ? &Deed::inLevel : &Deed::inMenus;
        int total = 0;
        for (const Deed& deed : deeds_) total += deed.*weight;
        int roll = dice_.range(1, total);
        return *std::ranges::find_if(deeds_, [&](const Deed& deed) { return (roll -= deed.*weight) <= 0; });
    }

    void trace(std::string_view what) const {
        if (!options_.traces) return;
        fmt::print(stderr, "{:8.2f} s  {}: {}\n", Seconds{world_.played()}.count(), game().scene(), what);
    }

    // The previous fingerprint is hashed in again, so a difference at one step carries on to the
    // end. The random number is drawn from a copy, which leaves the game's own sequence alone.
    // `std::hash` may differ between standard libraries, and the fingerprints with it.
    void leaveFingerprint() {
        const std::string state =
            fmt::format("{} {} {} {}", figures_.fingerprint, game().scene(), world_.shell().data.get(udata::gold),
                        Random{game().engine.random}.fraction());
        figures_.fingerprint = std::hash<std::string>{}(state);
    }

    // A board counts from the first look at which its gate is open, and is followed through the
    // handle even when it is no longer the one shown. Without a board the time of rest moves
    // along, so a new one starts with the full allowance.
    void watchBoard() {
        Board* shown = drive::boardOf(game());
        if (shown && !shown->gate.isBlocked) startedBoard_ = shown;
        const Board* board = startedBoard_.get();
        if (!board || bot::isAtRest(*board)) lastRest_ = world_.played();
        if (!board) return;
        if (world_.played() - lastRest_ > longestUnrest) throw Fault{"the board is stuck"};
        if (const std::string broken = bot::brokenInvariant(*board); !broken.empty()) throw Fault{broken};
    }

    /// A lie may name a picture or a text that there is not.
    void expectNothingMissing() const {
        const auto& missing = game().engine.diagnostics.missing();
        if (!world_.tellsLies && !missing.empty()) throw Fault{"missing " + *missing.begin()};
    }

    void changeWeather() {
        // The calm weather stands twice and so comes up in two of seven draws.
        world_.weather = dice_.oneOf<Weather>({{},
                                               {},
                                               {.late = 0.5},
                                               {.lost = 0.05, .late = 0.2, .garbled = 0.05},
                                               {.late = 0.1, .garbled = 0.4},
                                               {.lost = 0.5, .late = 0.3, .garbled = 0.2},
                                               {.lost = 1}});
    }

    /// Otherwise the next restart would hide whatever is stuck.
    void pauseForCheckUp() {
        checkUp(world_, hands_);
        // Comes after the check-up has returned without a fault, as it tells the ledger that gold
        // can be checked again.
        ledger_->agreed();
        changeWeather();
    }

    // Again the bound comes first, which favours short spans: more than three days needs the last
    // of the six bounds, about 15% of the draws.
    EpochSeconds someTime() { return dice_.range(1, dice_.oneOf<int>({60, hour, hour, day, 3 * day, 40 * day})); }

    void goAway() {
        game().send(AppEvent::suspend);
        // Half of the time the game gets no frame between the suspension and the jump in time.
        game().frames(dice_.oneOf({0, 0, 1, 300}));
        world_.skip(someTime());
        game().send(AppEvent::resume);
    }

    void misadjustClock() {
        const int direction = dice_.range(-1, 1);
        world_.misadjustClock(direction * someTime());
    }

    /// Without an event, the game gets no warning.
    void restartAfter(std::optional<AppEvent> warning) {
        // The account is closed before the warning is sent, so whatever the game does on that
        // event cannot change what it is held to.
        ledger_->beforeRestart();
        if (warning) game().send(*warning);
        expectNothingMissing();
        ++figures_.restarts;
        if (!warning) ++figures_.kills;
        world_.restart([this](MemoryFiles& files) {
            // Files are spoilt only in a world that lies, where the ledger checks nothing;
            // otherwise the damage would look like lost winnings.
            if (world_.tellsLies && dice_.chance(0.3)) spoilSaveFile(files);
        });
        ledger_->afterRestart();
    }

    void spoilSaveFile(MemoryFiles& files) {
        std::string& text = files[{Folder::documents, dice_.oneOf({"udata.orv", "ulocal.orv", "ulocal.orv"})}];
        // Parsing without exceptions: text that is not JSON, such as the empty entry that `[]`
        // makes for a file not yet there, comes back discarded and is damaged as plain text.
        Json content = Json::parse(text, nullptr, false);
        if (content.is_discarded() || dice_.chance(0.1)) {
            text = damaged(text, dice_);
            return;
        }
        for (int count = dice_.range(1, 4); count > 0; --count) distort(content, dice_);
        text = content.dump();
    }

    const Options& options_;
    Dice dice_;
    World world_;
    Hands hands_{world_, dice_};
    Neighbours neighbours_{world_, dice_};
    std::optional<Ledger> ledger_;
    Figures figures_;
    Handle<Board> startedBoard_;
    Millis lastRest_{};

    // The weights add up to 997 in the menus and 870 in a level, so a new deed makes all others a
    // little rarer and changes what each seed plays. The callbacks hold `this`, so a `Monkey` must
    // stay where it was built.
    const std::vector<Deed> deeds_{
        {"presses a control", 500, 200, [this] { hands_.pressControl(); }},
        {"presses two controls", 80, 50, [this] { hands_.pressTwoControls(); }},
        {"touches something", 80, 300, [this] { hands_.touchSomething(); }},
        {"taps anywhere", 60, 80, [this] { hands_.tapAnywhere(); }},
        {"drags", 40, 20, [this] { hands_.drag(); }},
        {"moves a spare finger", 25, 25, [this] { hands_.moveSpareFinger(); }},
        {"turns the wheel", 10, 1, [this] { hands_.turnWheel(); }},
        {"presses back", 30, 20, [this] { hands_.pressBack(); }},
        {"types", 60, 2, [this] { hands_.type(); }},
        {"attends to the team", 15, 0, [this] { hands_.attendToTeam(); }},
        {"heads for a level", 15, 5, [this] { hands_.headForLevel(); }},
        {"lets the bot play", 0, 120, [this] { hands_.playWell(); }},
        {"waits", 5, 2, [this] { game().wait(Seconds{dice_.range(5, 60)}); }},
        {"answers a system alert", 5, 1, [this] { game().system.answerAlert(dice_.range(1, 2)); }},
        {"a neighbour acts", 30, 5, [this] { neighbours_.act(); }},
        {"the player gets a team", 2, 0,
         [this] {
             neighbours_.recruitPlayer();
             ledger_->goldChangedOnServer();
         }},
        {"the weather changes", 12, 12, [this] { changeWeather(); }},
        {"the disk fills or empties", 5, 5, [this] { game().files.diskFull = dice_.chance(0.3); }},
        {"goes away and comes back", 12, 12, [this] { goAway(); }},
        {"the clock jumps", 5, 5, [this] { misadjustClock(); }},
        {"the faults pause for a check-up", 4, 3, [this] { pauseForCheckUp(); }},
        {"the game is killed", 1, 1, [this] { restartAfter({}); }},
        {"the game is closed", 1, 1, [this] { restartAfter(AppEvent::suspend); }},
    };
};

}  // namespace

Report run(const Options& options) {
    return Monkey{options}.run();
}

// Turns a fault into a key under which seeds that failed alike are grouped: "b7 fell from 3 to 1
// (in map)" becomes "booster fell from N to N".
std::string causeOf(std::string_view fault) {
    // Each fault ends with the scene, and the ledger's with what there was before the kill.
    std::string cause{fault.substr(0, fault.find(" ("))};
    // Must come before the numbers are replaced, since "bN" would no longer match.
    cause = std::regex_replace(cause, std::regex{R"(\bb[0-9]+\b)"}, "booster");
    cause = std::regex_replace(cause, std::regex{"-?[0-9]+"}, "N");
    // Searched in the whole fault, because the cut may have removed these words from the cause.
    if (fault.find("the disk has been full") != std::string_view::npos) cause += "; the disk had been full";
    if (fault.find("heard by the server only") != std::string_view::npos) cause += "; a change unanswered";
    return cause;
}

}  // namespace tilepop::monkey
