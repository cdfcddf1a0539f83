#include "app/pages.hpp"

#include "core/shell.hpp"
#include "scenes/home.hpp"

namespace tilepop {
namespace {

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

constexpr Page pages[] = {
    {"scenes.home", make<HomeScene>},
};

}  // namespace

void addPages(Shell& shell) {
    SceneManager& scenes = shell.engine.scenes;
    for (const Page& page : pages) {
        scenes.add(page.name, [&shell, &page](Group& parent) -> Scene& { return page.make(parent, shell); });
        const bool forDevelopers = page.made == Made::inAdvanceForDevelopers;
        if (page.made == Made::inAdvance || (forDevelopers && shell.DEVELOPER)) scenes.load(page.name);
    }
}

}  // namespace tilepop
