/*
 * Gives the toolkit the game's fonts, particle sets and sprite sheets, and returns the two
 * packaged catalogues. The particle sets come from tables: loadParticles goes through the named
 * sets, then expands each family into numbered ones, and loadSet stores every set under its name.
 * A cache that lives for that one pass lets sets share a file without reading it twice.
 */
#include "core/cf.hpp"

#include "utils/pex.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

#include <map>

namespace tilepop {
namespace {

/// What is left out is named as the set is.
struct ParticleSet {
    std::string_view name;
    std::string_view texture;
    std::string_view file;
    // Handed on as it is, so a set that leaves it out passes on an unset value, not false.
    std::optional<bool> absolutePosition;
};

// clang-format off
constexpr ParticleSet namedSets[] = {
    {"claim", "star"}, {"star", "", "", false}, {"endmove", "star", "", false}, {"taskcomplete", "bonus", "taskc"},
    {"mstar", "star"}, {"bonus", "", "", true}, {"sbonus", "star", "", true}, {"basic", "c"},
    {"rack"}, {"rack1"}, {"rack2"}, {"can"}, {"bubble"}, {"bubbles"}, {"balls", "bubbles"},
    {"stars"}, {"mstars", "", "", false}, {"starsblue", "star"}, {"mstarsblue", "star", "", false},
    {"leaf"}, {"chstars"}, {"sausage"}, {"fish"}, {"smallfish", "fish"}, {"plank"}, {"ice"}, {"slug"}, {"slugx"},
    {"chest", "shine", "", false}, {"card", "shine"}, {"cell"},
    {"apple"}, {"orange"}, {"egg"}, {"strawberry", "", "apple"}, {"ironbox"}, {"ironbox1"}, {"cloud"}, {"glass"},
    {"play1", "shine"}, {"play2", "shine"}, {"play3", "shine"}, {"play4", "shine"},
    {"chicken"}, {"chicken1"}, {"bucket"}, {"pig", "bubble"}, {"episode"}, {"episodes", "", "episode"},
};
// clang-format on

/// One file with a texture for each cube colour or stage of a box; the number follows the name and the texture.
struct ParticleFamily {
    std::string_view name;
    std::string_view texture;
    std::string_view file;
    int first;
};

// The row for "s" makes s1 to s6 with the textures c1.png to c6.png, all from spinner.pex. The two
// box families start at 0 and so have seven members each.
constexpr ParticleFamily families[] = {
    {"c", "c", "cube", 1},          {"s", "c", "spinner", 1}, {"ball", "ball", "ball", 1},
    {"ballx", "ball1", "ballx", 1}, {"box", "box", "box", 0}, {"boxx", "boxx", "boxx", 0},
};
// Inclusive, and the same for all families.
constexpr int lastOfFamily = 6;

constexpr std::string_view sheetStems[] = {
    "menu/window/a0",  "menu/window/a1", "menu/window/a2", "menu/currency/a", "menu/options/a",
    "menu/achieves/a", "menu/events/a",  "menu/shop/a",    "gameplay/ui/a",   "gameplay/gameObjects/a",
};

FontTable::Offsets offsets(float ios, float android, float html5, float simulatedIos, float simulatedAndroid) {
    return {{"ios", ios},
            {"android", android},
            {"html5", html5},
            {"simulator:ios", simulatedIos},
            {"simulator:android", simulatedAndroid}};
}

void defineFonts(FontTable& fonts) {
    fonts.define(FONT::pBold, "res/fonts/pbold", offsets(0, -0.04f, 0, 0.02f, -0.04f));
    fonts.define(FONT::pRegular, "res/fonts/pregular", offsets(0, -0.04f, 0.1f, 0.1f, -0.04f));
    fonts.define(FONT::coiny, "res/fonts/coiny", offsets(0.15f, 0.03f, 0.4f, 0.26f, 0.2f));
    fonts.define(FONT::bernier, "res/fonts/bernier");
}

/// The files read so far: a family shares one, and each file is read once.
using ParticleFiles = std::map<std::string, ParticleParams>;

void loadSet(Ui& ui, const ParticleSet& set, ParticleFiles& files) {
    // An empty stem falls back to the set's name: "claim" with the texture "star" uses claim.pex
    // and star.png.
    const auto path = [&set](std::string_view stem, std::string_view extension) {
        return fmt::format("res/particles/{}.{}", stem.empty() ? set.name : stem, extension);
    };
    const std::string file = path(set.file, "pex");
    auto read = files.find(file);
    // The key is the finished path, so "apple" and "strawberry" share one reading of apple.pex
    // whichever comes first.
    if (read == files.end()) read = files.emplace(file, pex::load(ui.engine, ui.log, file)).first;
    // A copy, because the next lines change it; otherwise one set's texture would carry over to
    // the others that share the file.
    ParticleParams params = read->second;
    params.textureFileName = path(set.texture, "png");
    params.absolutePosition = set.absolutePosition;
    // Should a name occur twice, the later set replaces the earlier.
    ui.PARTICLE.insert_or_assign(std::string{set.name}, std::move(params));
}

void loadParticles(Ui& ui) {
    ParticleFiles files;
    for (const ParticleSet& set : namedSets) loadSet(ui, set, files);
    for (const ParticleFamily& family : families) {
        for (int number = family.first; number <= lastOfFamily; ++number) {
            const auto numbered = [number](std::string_view stem) { return fmt::format("{}{}", stem, number); };
            // The set only views the numbered strings, which are temporaries that last until this
            // call returns. That is enough as loadSet makes its own string of the name.
            loadSet(ui, {numbered(family.name), numbered(family.texture), family.file}, files);
        }
    }
}

}  // namespace

Catalogues loadConstants(Ui& ui) {
    defineFonts(ui.fonts);
    loadParticles(ui);
    return {.OBJ = ui.device.packagedDocument("objects"), .SCORING = ui.device.packagedDocument("scoring")};
}

void registerSheets(Ui& ui) {
    for (const std::string_view sheet : sheetStems) ui.sheets.add_isheet(fmt::format("res/{}.png", sheet));
}

}  // namespace tilepop
