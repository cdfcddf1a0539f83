/*
 * Holds a table with the rules of the kinds, and finds the entry for a thing by its name. The
 * table is constant, so a reference from KindRules::of stays valid while the program runs. Its
 * patterns are written for digits, as Thing::read leaves them: "box.r1" arrives here as "31".
 */
#include "assets/levels/kinds.hpp"

#include "assets/levels/grid.hpp"

#include <stdexcept>

namespace tilepop::assets {
namespace {

using enum KindRules::Role;

// These values go by position, so they must follow the order of the fields in KindRules. The
// pattern takes one digit or a number in angle brackets, such as "4" or "<12>".
constexpr KindRules spawner(std::string_view kind, int width, std::string_view throws) {
    return {kind, permanent, width, 2, "\\d|<\\d+>", false, false, throws};
}

// A kind also needs its name among the "ids" of the catalogue, or Thing::id throws.
constexpr KindRules kinds[] = {
    {.kind = "basic", .params = "[1-6]", .isColored = true},
    {.kind = "baloon", .params = "[0-6]", .isColored = true},
    {.kind = "apple"},
    {.kind = "cheese"},
    {.kind = "egg"},
    {.kind = "jar"},
    {.kind = "orange"},
    {.kind = "ring"},
    {.kind = "smallCan"},
    {.kind = "smallCase"},
    {.kind = "strawberry"},
    {.kind = "case", .width = 2},
    {.kind = "box", .role = fixed, .params = "[0-6][12]?", .isColored = true},
    {.kind = "ironBox", .role = fixed},
    {.kind = "slug", .role = fixed},
    {.kind = "sausage", .role = fixed, .width = 4, .params = "[01]"},
    {.kind = "bowls", .role = fixed, .width = 2, .height = 2, .params = "[1-6]{5}", .isColored = true},
    {.kind = "yarn", .role = fixed, .width = 2, .height = 2, .params = "[2-5]{4}", .isGoal = false},
    {.kind = "fishCan", .role = fixed, .width = 2, .height = 2},
    {.kind = "flower", .role = fixed, .width = 2, .height = 2},
    {.kind = "bucket", .role = permanent},
    spawner("chicken", 2, "egg"),
    spawner("fridge", 1, "ice"),
    spawner("penguin", 2, "ice"),
    spawner("pig", 2, "bubble"),
    {.kind = "bubble", .role = addOn},
    {.kind = "cage", .role = addOn},
    {.kind = "ice", .role = addOn},
    {.kind = "cloud", .role = addOn, .params = "[1-6](\\d|<\\d+>)"},
};

}  // namespace

const KindRules& KindRules::of(const Thing& thing) {
    for (const KindRules& rules : kinds) {
        if (rules.kind == thing.kind) return rules;
    }
    throw std::invalid_argument{"no kind is called \"" + thing.kind + "\""};
}

}  // namespace tilepop::assets
