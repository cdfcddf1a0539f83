#pragma once

#include <string_view>

namespace tilepop::assets {

struct Thing;

/// What it takes to tell whether a kind is used soundly in a level.
struct KindRules {
    enum class Role {
        /// Falls, and more of it drops in for as long as its goal asks for more.
        falling,
        /// There is no more of it than the level places.
        fixed,
        /// Never leaves, so nothing falls past it.
        permanent,
        addOn,
    };

    /// Throws when there is no such kind.
    static const KindRules& of(const Thing& thing);

    std::string_view kind;
    Role role = Role::falling;
    int width = 1;
    int height = 1;
    /// A regular expression for its parameters.
    std::string_view params;
    /// Its first parameter is a colour, and a goal must name one.
    bool isColored = false;
    bool isGoal = true;
    /// The kind it puts on the board, as many times as its parameter says.
    std::string_view throws;
};

}  // namespace tilepop::assets
