#pragma once

#include "engine/json.hpp"
#include "umbo/log.hpp"
#include "utils/values.hpp"

#include <map>
#include <vector>

namespace tilepop {

class Diagnostics;
namespace umbo {
class Device;
}

/// The value for the placeholder "${name}".
struct TextParameter {
    std::string_view name;
    Printable value;
};

/// The texts of every language: `LOC("menu.level", {{"n", 12}})`.
class Locales {
public:
    /// The player's language is the device's, and stays so for the run.
    Locales(umbo::Device& device, umbo::Log& log, Diagnostics& diagnostics);

    /// The text in the player's language, else in English, else the key itself, which is reported as missing.
    std::string operator()(std::string_view key, const std::vector<TextParameter>& parameters = {}) const;
    /// Asks without reporting.
    bool has(std::string_view key) const { return find(key) != nullptr; }

    const std::string& language() const { return language_; }

    /// Reads a file and hands it to `set`; false, with a warning, when it is missing or not JSON.
    bool load(std::string_view path);
    /// Each language of the document replaces all texts of that language; the others stay.
    void set(JsonView languages);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    const std::string* find(std::string_view key) const;

    umbo::Device& device_;
    umbo::Logger log_;
    Diagnostics& diagnostics_;
    std::string language_;
    std::map<std::string, Texts, std::less<>> texts_;
};

}  // namespace tilepop
