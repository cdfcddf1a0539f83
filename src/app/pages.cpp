/*
 * Ties each scene name to a function that builds the scene, and hands the table to the shell's
 * scene manager. A row also tells whether its scene is loaded right after it is registered or left
 * until it is asked for. The builders receive the shell only when they run, through a callback
 * that refers to both the shell and the row.
 */
#include "app/pages.hpp"

#include "app/config.hpp"
#include "core/shell.hpp"
#include "scenes/achieves.hpp"
#include "scenes/developer.hpp"
#include "scenes/gameplay.hpp"
#include "scenes/home.hpp"
#include "scenes/menu.hpp"
#include "scenes/name.hpp"
#include "scenes/options.hpp"
#include "scenes/replay.hpp"
#include "scenes/shop.hpp"
#include "scenes/team/create.hpp"
#include "scenes/team/info.hpp"
#include "scenes/team/main.hpp"
#include "scenes/team/ownerPages.hpp"

namespace tilepop {
namespace {

// The last kind is loaded early only if the shell's DEVELOPER flag is set; otherwise it is left
// like onDemand.
enum class Made { onDemand, inAdvance, inAdvanceForDevelopers };

struct Page {
    const char* name;
    Scene& (*make)(Group& parent, Shell& shell);
    Made made = Made::onDemand;
};

template <class T>
Scene& make(Group& parent, Shell& shell) {
    return parent.add<T>(shell);
}

// This scene takes a second constructor argument, which the template above does not pass.
Scene& makeOptions(Group& parent, Shell& shell) {
    return parent.add<OptionsScene>(shell, config::maker);
}

constexpr Page pages[] = {
    {"scenes.home", make<HomeScene>},
    {"scenes.gameplay", make<GameplayScene>},
    {"scenes.replay", [](Group& parent, Shell&) -> Scene& { return parent.add<ReplayScene>(); }},
    {"scenes.achieves", make<AchievesScene>, Made::inAdvance},
    {"scenes.options", makeOptions, Made::inAdvance},
    {"scenes.name", make<NameScene>},
    {"scenes.developer", make<DeveloperScene>, Made::inAdvanceForDevelopers},
    {"scenes.menu", make<LevelPickerScene>},
    {"scenes.shop", make<ShopScene>, Made::inAdvance},
    {"scenes.team", make<team::TeamScene>},
    {"scenes.team.info", make<team::CardScene>},
    {"scenes.team.create", make<team::FormScene>},
    {"scenes.team.review", make<team::ReviewScene>},
    {"scenes.team.manage", make<team::ManageScene>},
};

}  // namespace

void addPages(Shell& shell) {
    SceneManager& scenes = shell.engine.scenes;
    for (const Page& page : pages) {
        // The callback keeps a reference to the row, which holds because the table has static
        // storage. The shell must outlive the callback.
        scenes.add(page.name, [&shell, &page](Group& parent) -> Scene& { return page.make(parent, shell); });
        const bool forDevelopers = page.made == Made::inAdvanceForDevelopers;
        // Loading goes by name, so it has to follow the registration.
        if (page.made == Made::inAdvance || (forDevelopers && shell.DEVELOPER)) scenes.load(page.name);
    }
}

}  // namespace tilepop
