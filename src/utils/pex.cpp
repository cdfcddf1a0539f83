/*
 * Turns the XML text of a particle file into named numbers and a texture name. `parse` walks from
 * one opening bracket to the next and gives each opening tag to `readTag`, which splits it into
 * words and reads them as attribute and value pairs. `load` adds the file access and the texture
 * override.
 */
#include "utils/pex.hpp"

#include "engine/engine.hpp"
#include "umbo/log.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tilepop::pex {
namespace {

bool isAlphanumeric(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

/// The runs of letters, digits and `extra` characters.
std::vector<std::string> tokens(std::string_view text, std::string_view extra) {
    std::vector<std::string> found{""};
    for (const char character : text) {
        if (isAlphanumeric(character) || extra.find(character) != std::string_view::npos) {
            found.back() += character;
        } else {
            found.emplace_back();
        }
    }
    std::erase(found, "");
    return found;
}

std::optional<float> number(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The whole word must be a number: "12px" is refused, as are infinity and NaN.
    return *end == '\0' && std::isfinite(value) ? std::optional{value} : std::nullopt;
}

std::string entryName(const std::string& tag, std::string attribute) {
    // Examples: `speed` with `value` gives "speed", `startColor` with `red` gives "startColorRed",
    // and `sourcePosition` with `x` gives "sourcePositionx".
    if (attribute == "value") return tag;
    if (attribute != "x" && attribute != "y") attribute.front() = static_cast<char>(std::toupper(attribute.front()));
    return tag + attribute;
}

/// `text` is what stands between the brackets of an opening tag.
void readTag(std::string_view text, ParticleParams& params) {
    const std::vector<std::string> words = tokens(text, text.starts_with("texture ") ? ".-_" : ".-:");
    // There is a first word because `parse` only passes tags that begin with a letter or digit.
    const std::string& tag = words.front();
    if (tag == "particleEmitterConfig") return;

    // Words 1 and 2 form the first pair. A last word without a partner, such as `data` with an
    // empty value, is dropped by the bound.
    for (std::size_t index = 1; index + 1 < words.size(); index += 2) {
        const std::string& attribute = words[index];
        if (tag == "texture") {
            if (attribute == "name") params.textureFileName = words[index + 1];
        } else if (const auto value = number(words[index + 1]); value && attribute != "data") {
            params.values[entryName(tag, attribute)] = *value;
        }
    }
}

}  // namespace

ParticleParams parse(std::string_view text) {
    ParticleParams params;
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        // Without a closing bracket the length becomes huge, and `substr` cuts it to the rest of
        // the text.
        const std::string_view tag = text.substr(open + 1, text.find('>', open) - open - 1);
        // This passes over closing tags, comments and the XML declaration.
        if (!tag.empty() && isAlphanumeric(tag.front())) readTag(tag, params);
    }
    if (const auto lifespan = params.values.find("particleLifeSpan"); lifespan != params.values.end()) {
        // A lifespan of 0 becomes 1, and the value is then stored under both spellings.
        if (lifespan->second == 0) lifespan->second = 1;
        params.values["particleLifespan"] = lifespan->second;
    }
    return params;
}

ParticleParams load(Engine& engine, umbo::Log& log, std::string_view path, std::string_view texture) {
    const auto text = engine.files.read(Folder::resources, path);
    if (!text) {
        log.print(std::string{path} + " not found");
        engine.diagnostics.reportMissing("particles", path);
    }
    // A missing file is parsed as empty text, so the texture override below still applies.
    ParticleParams params = parse(text.value_or(""));
    if (!texture.empty()) params.textureFileName = texture;
    return params;
}

}  // namespace tilepop::pex
