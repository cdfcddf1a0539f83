/*
 * Stores texts by language and key, and turns a key into a finished text. `load` parses a file and
 * passes it to `set`, which fills the maps; a lookup goes through `find` and then `fillIn`, which
 * puts in the parameters.
 */
#include "utils/locales.hpp"

#include "engine/diagnostics.hpp"
#include "umbo/core.hpp"
#include "umbo/device.hpp"

#include <algorithm>

namespace tilepop {
namespace {

/// In one pass, so that a value which looks like a placeholder (a player's name may) stays as it is.
std::string fillIn(std::string_view text, const std::vector<TextParameter>& parameters) {
    std::string result;
    while (true) {
        const std::size_t close = text.find('}');
        if (close == std::string_view::npos) return result.append(text);
        // Searching backwards from the brace finds the nearest opening. In "Level ${n}!" `open` is
        // 6 and `close` is 9, so the name is the one character at 8.
        const std::size_t open = text.rfind("${", close);
        const auto parameter = std::find_if(parameters.begin(), parameters.end(), [&](const TextParameter& candidate) {
            return open != std::string_view::npos && candidate.name == text.substr(open + 2, close - open - 2);
        });
        if (parameter == parameters.end()) {
            // An unknown placeholder, or a lone brace, is copied unchanged.
            result.append(text.substr(0, close + 1));
        } else {
            result.append(text.substr(0, open)).append(parameter->value.str());
        }
        text.remove_prefix(close + 1);
    }
}

}  // namespace

Locales::Locales(umbo::Device& device, umbo::Log& log, Diagnostics& diagnostics)
    : device_{device},
      log_{log.px("utils.locales")},
      diagnostics_{diagnostics},
      language_{device.language().language} {}

std::string Locales::operator()(std::string_view key, const std::vector<TextParameter>& parameters) const {
    const std::string* text = find(key);
    if (!text) diagnostics_.reportMissing("text", key);
    // A missing key also goes through `fillIn`, so placeholders within it are replaced too.
    return fillIn(text ? *text : key, parameters);
}

bool Locales::load(std::string_view path) {
    const auto text = device_.fileLoad(path);
    if (!text) {
        log_.warning("file failed to load ", path);
        return false;
    }
    const auto document = JsonDocument::parse(*text);
    if (!document) {
        log_.warning("failed to decode JSON data of", path);
        return false;
    }
    set(*document);
    return true;
}

void Locales::set(JsonView languages) {
    std::vector<std::string> codes;
    for (const auto& [code, entries] : languages.members()) {
        // A language whose entry is not an object keeps the texts it had.
        if (!entries.isObject()) continue;
        Texts& texts = texts_[codes.emplace_back(code)];
        texts.clear();
        for (const auto& [key, value] : entries.members()) {
            // A value that is not text is left out, so looking it up falls back to English.
            if (auto text = value.text()) texts.emplace(key, std::move(*text));
        }
    }
    log_.debug("data << +", umbo::Array::join(codes, ","));
}

// The result points into `texts_` and is good only until `set` replaces that language's texts.
const std::string* Locales::find(std::string_view key) const {
    for (const std::string_view code : {std::string_view{language_}, std::string_view{"en"}}) {
        const auto texts = texts_.find(code);
        if (texts == texts_.end()) continue;
        if (const auto text = texts->second.find(key); text != texts->second.end()) return &text->second;
    }
    return nullptr;
}

}  // namespace tilepop
