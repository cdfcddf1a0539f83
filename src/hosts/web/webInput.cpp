/*
 * Turns the page's pointer and keyboard events into the engine's touches, wheel turns, key presses
 * and typed text. Each event is handled inside the listener's call, and nothing is queued here.
 * Names that the tables do not hold are passed over, and a missing position or touch id counts as
 * 0.
 */
#include "hosts/web/webInput.hpp"

#include "engine/engine.hpp"
#include "umbo/bridge.hpp"

namespace tilepop {
namespace {

constexpr std::pair<std::string_view, TouchPhase> touchPhases[] = {{"pointerdown", TouchPhase::began},
                                                                   {"pointermove", TouchPhase::moved},
                                                                   {"pointerup", TouchPhase::ended},
                                                                   {"pointercancel", TouchPhase::cancelled}};

constexpr std::pair<std::string_view, Key> keys[] = {
    {"Escape", Key::back},    {"Enter", Key::enter},      {"Backspace", Key::backspace}, {"Delete", Key::erase},
    {"ArrowLeft", Key::left}, {"ArrowRight", Key::right}, {"Home", Key::home},           {"End", Key::end}};

void forwardPointer(JsonView event, Engine& engine) {
    const Vec2 pixel{event["x"].number().value_or(0), event["y"].number().value_or(0)};
    const Vec2 position = engine.screen.pixelsToContent(pixel);
    // One event can carry both a wheel turn and a touch, and the wheel then goes first.
    if (const auto notches = event["notches"].number()) engine.input.wheel(position, static_cast<float>(*notches));
    for (const auto& [type, phase] : touchPhases) {
        if (event["type"].text() == type) engine.input.touch(phase, position, event["id"].integer().value_or(0));
    }
}

void forwardKeyboard(JsonView event, Input& input) {
    // Text and key are independent: an event with a text and a key outside the table only types,
    // and Enter without a text only presses the key.
    if (const auto text = event["text"].text()) input.type({*text});
    // An event without a down flag counts as a release.
    const KeyPhase phase = event["down"].flag() == true ? KeyPhase::down : KeyPhase::up;
    for (const auto& [name, key] : keys) {
        if (event["key"].text() == name) input.key({key, phase});
    }
}

}  // namespace

void forwardInput(PageScripts& page, Engine& engine, const Owner& owner) {
    using umbo::Bridge;
    const auto onPointer = [&engine](JsonView event) { forwardPointer(event, engine); };
    const auto onKeyboard = [&engine](JsonView event) { forwardKeyboard(event, engine.input); };
    Bridge{page, "pointer"}.call("listen", Bridge::listener(owner, onPointer));
    Bridge{page, "keyboard"}.call("listen", Bridge::listener(owner, onKeyboard));
}

}  // namespace tilepop
