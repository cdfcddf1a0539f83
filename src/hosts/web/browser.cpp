/*
 * Carries calls between C++ and the page's scripts as JSON text. A call goes out with its values,
 * and a listener among them travels as a number that the script side wraps in a function. When a
 * script calls that function, hearScript gets the browser by its pointer and hear runs the stored
 * listener. So a browser that has handed out listeners must stay at its address for as long as
 * scripts may call them.
 */
#include "hosts/web/browser.hpp"

#include "umbo/value.hpp"

#include <emscripten.h>
#include <utf8.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

// clang-format off
EM_JS(char*, runScript, (void* browser, const char* request), {
    const call = JSON.parse(UTF8ToString(request));
    const toJson = (value) => allocateUTF8(JSON.stringify(value === undefined ? null : value));
    const toListener = (id) => (value) => _hearScript(browser, id, toJson(value));
    const values = call.values.map((entry) => entry.listener ? toListener(entry.listener) : entry.value);
    return toJson(window[call.object][call.operation](...values));
})
// clang-format on

namespace tilepop {
namespace {

/// A text that a script has put into the game's memory.
using ScriptText = std::unique_ptr<char, void (*)(void*)>;

JsonDocument parsed(const char* json) {
    return JsonDocument::parse(json).value_or(JsonDocument{});
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hearScript(Browser* browser, int listener, char* json) try {
    // The script allocated this text, and the owning pointer frees it even if the listener throws.
    browser->hear(listener, ScriptText{json, std::free}.get());
} catch (const std::exception& error) {
    giveUp("crashed", error.what());
}

JsonDocument Browser::call(std::string_view object, std::string_view operation,
                           const std::vector<Argument>& arguments) {
    Json values = Json::array();
    for (const Argument& argument : arguments) {
        if (const auto* listener = std::get_if<Listener>(&argument)) {
            // Numbers start at 1, since the script takes an entry whose listener is 0 for a plain
            // value.
            listeners_[++lastListener_] = *listener;
            values.push_back({{"listener", lastListener_}});
        } else {
            values.push_back({{"value", std::get<JsonDocument>(argument).json()}});
        }
    }
    const Json request{{"object", object}, {"operation", operation}, {"values", std::move(values)}};
    return parsed(ScriptText{runScript(this, JsonView{request}.dump().c_str()), std::free}.get());
}

void Browser::hear(int listener, const char* json) {
    const auto found = listeners_.find(listener);
    if (found == listeners_.end()) return;
    // The copy keeps the listener alive after the erase, and while it runs if it changes the map.
    const Listener called = found->second;
    if (called.once) listeners_.erase(found);
    called.hear(parsed(json));
}

JsonDocument callScript(std::string_view object, std::string_view operation,
                        const std::vector<PageScripts::Argument>& arguments) {
    return Browser{}.call(object, operation, arguments);
}

std::string bytesToScript(std::string_view bytes) {
    std::string text;
    // The byte 0xE9 becomes the character U+00E9, which takes the two bytes C3 A9 in the text.
    for (const unsigned char byte : bytes) utf8::unchecked::append(byte, std::back_inserter(text));
    return text;
}

std::string bytesFromScript(JsonView text) {
    const std::string characters = text.text().value_or("");
    std::string bytes;
    // Each character is stored as one byte, so only those up to 255 come back unchanged.
    utf8::unchecked::utf8to32(characters.begin(), characters.end(), std::back_inserter(bytes));
    return bytes;
}

void giveUp(std::string_view notice, std::string_view reason) {
    emscripten_cancel_main_loop();
    callScript("notices", "fail", {umbo::Value{notice}, umbo::Value{reason}});
}

}  // namespace tilepop
