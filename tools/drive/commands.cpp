/*
 * Looks up the first word of a line in a table of handlers and lets the handler act on the game.
 * The handlers share a `Call`, from which they read the remaining arguments and into which they
 * put their answer. They report failure by throwing `CommandError`, and `runCommand` turns either
 * ending into JSON with an `ok` field.
 */
#include "drive/commands.hpp"

#include "drive/arguments.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"
#include "engine/json.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tilepop::drive {
namespace {

// Lives for one line only; `arguments` views the caller's text and does not copy it.
struct Call {
    Game& game;
    Arguments arguments;
    Json answer = Json::object();
};

double rounded(float value) {
    // Keeps one decimal: 12.34 becomes 12.3.
    return std::round(value * 10.0) / 10;
}

// An unknown word fails with the list of valid ones, in alphabetical order because the map is
// sorted.
template <class Value>
Value oneOf(std::string_view word, const std::map<std::string_view, Value>& choices) {
    if (const auto found = choices.find(word); found != choices.end()) return found->second;
    std::string names;
    for (const auto& [name, value] : choices) names.append(names.empty() ? "" : ", ").append(name);
    throw CommandError{"\"" + std::string{word} + "\" is none of: " + names};
}

void wait(Call& call) {
    const Millis time{call.arguments.number()};
    if (time < 0ms) throw CommandError{"time does not run backwards"};
    call.game.wait(time);
}

void click(Call& call) {
    // Takes the whole rest of the line, so names may contain blanks.
    const std::string name = call.arguments.text();
    if (!call.game.click(name)) throw CommandError{"nothing on the screen is \"" + name + "\""};
}

void key(Call& call) {
    call.game.key(
        oneOf<Key>(call.arguments.word(), {{"back", Key::back}, {"enter", Key::enter}, {"backspace", Key::backspace}}));
}

void event(Call& call) {
    call.game.send(
        oneOf<AppEvent>(call.arguments.word(), {{"suspend", AppEvent::suspend}, {"resume", AppEvent::resume}}));
}

void screen(Call& call) {
    call.answer = {{"scene", call.game.scene()}, {"texts", Json::array()}, {"images", Json::array()}};
    for (const Seen& seen : lookAt(call.game.engine)) {
        const bool isText = seen.kind == Seen::Kind::text;
        call.answer[isText ? "texts" : "images"].push_back({{isText ? "text" : "path", seen.name},
                                                            {"x", rounded(seen.bounds.centre().x)},
                                                            {"y", rounded(seen.bounds.centre().y)},
                                                            {"width", rounded(seen.bounds.width())},
                                                            {"height", rounded(seen.bounds.height())}});
    }
}

void board(Call& call) {
    const Board* shown = boardOf(call.game);
    if (!shown) throw CommandError{"no level is being played"};
    call.answer = describe(*shown);
}

void cell(Call& call) {
    const Vec2 place = call.arguments.point();
    // Clamped before the cast, as converting a float beyond the range of `int` is undefined. Cells
    // count from 1, so -5 becomes 0 and a huge number `gridSize + 1`, both just outside the grid,
    // while 2.7 becomes 2.
    const auto line = [](float number) { return static_cast<int>(std::clamp(number, 0.f, gridSize + 1.f)); };
    if (!tapCell(call.game, {line(place.x), line(place.y)})) throw CommandError{"there is no such cell"};
}

void shot(Call& call) {
    const std::string file = call.arguments.text();
    if (!call.game.saveScreenshot(file)) throw CommandError{"could not write " + file};
}

/// A command takes its arguments, fills in the answer, and throws when it cannot be done.
using Command = void (*)(Call&);

// Handlers are plain function pointers, so the lambdas here cannot capture anything and get all
// they need from the `Call`.
const std::map<std::string_view, Command> commands{
    {"wait", wait},
    {"tap", [](Call& call) { call.game.tap(call.arguments.point()); }},
    {"press", [](Call& call) { call.game.press(call.arguments.point()); }},
    {"move", [](Call& call) { call.game.move(call.arguments.point()); }},
    {"release", [](Call& call) { call.game.release(call.arguments.point()); }},
    {"click", click},
    {"cell", cell},
    {"key", key},
    {"type", [](Call& call) { call.game.type(call.arguments.text()); }},
    {"event", event},
    {"clock", [](Call& call) { call.game.clock.shift(static_cast<EpochSeconds>(call.arguments.number())); }},
    {"screen", screen},
    {"board", board},
    {"missing", [](Call& call) { call.answer["missing"] = call.game.engine.diagnostics.missing(); }},
    {"shot", shot},
};

}  // namespace

std::string runCommand(Game& game, std::string_view line) {
    // Lines that end in CR LF would otherwise leave the CR in the last argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Call call{game, Arguments{line}};
    try {
        // Reading the name uses it up, so the handler starts at its first argument.
        oneOf(call.arguments.word(), commands)(call);
        call.answer["ok"] = true;
    } catch (const CommandError& error) {
        // Replaces whatever the handler had already filled in. Other exceptions are not caught
        // here and reach the caller.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // Checked after both endings, so that a failed command reports the exit too.
    if (game.system.exitRequested) call.answer["exited"] = true;
    return JsonView{call.answer}.dump();
}

}  // namespace tilepop::drive
