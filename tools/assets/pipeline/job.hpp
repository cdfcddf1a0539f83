#pragma once

#include "assets/pipeline/files.hpp"
#include "assets/pipeline/problems.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tilepop::assets {

/// The content of each file made, by its path in the assets folder: "res/menu/common/top.png".
using Outputs = std::map<std::string, std::string>;

/// A piece of work that shares nothing with the others. It may run on any thread, and fails by throwing.
struct Job {
    /// The file to blame for a failure.
    std::string source;
    /// Everything the outputs depend on, their names included: equal ingredients are made once and then taken from the
    /// cache. The first names the recipe with a revision, to be raised when the recipe changes. A job without
    /// ingredients is too quick to be worth caching, and always runs.
    std::vector<std::string> ingredients;
    std::function<Outputs()> make;
};

/// The jobs of one build. Each kind of asset has a function that adds its own; `build.cpp` lists them.
struct Plan {
    /// The folder that holds res/, levels/ and streamingAssets/.
    Path project;
    Problems& problems;
    std::vector<Job> jobs;

    /// The path of `file` within the project, by which messages and outputs name it.
    std::string nameOf(const Path& file) const { return file.lexically_relative(project).generic_string(); }
};

}  // namespace tilepop::assets
