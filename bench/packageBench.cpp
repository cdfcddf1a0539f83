// How much there is to install and to download, and how fast the browser's code runs.

#include "command.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace tilepop {
namespace {

namespace fs = std::filesystem;

/// Each picture set is the files without "@2x", of which the dense one takes the twin where there is one.
void weigh(benchmark::State& state, const fs::path& folder) {
    if (!fs::exists(folder)) return state.SkipWithError("it is not built");
    for ([[maybe_unused]] auto once : state) {
        constexpr double megabyte = 1e6;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator{folder}) {
            std::string name = file.path().filename();
            if (!file.is_regular_file() || name.find("@2x") != std::string::npos) continue;
            const fs::path twin = file.path().parent_path() / name.insert(std::min(name.find('.'), name.size()), "@2x");
            state.counters["MB1x"] += file.file_size() / megabyte;
            state.counters["MB2x"] += fs::file_size(fs::exists(twin) ? twin : file.path()) / megabyte;
        }
    }
}
BENCHMARK_CAPTURE(weigh, assets, TILEPOP_BUILD_DIR "/assets")->Iterations(1);
BENCHMARK_CAPTURE(weigh, site, TILEPOP_BUILD_DIR "/web/site")->Iterations(1);

void webAssembly(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const auto output = outputOf("node web/bin/tilepop-bench.js 2>/dev/null");
        if (!output) return state.SkipWithError("it is not built");
        state.counters["ms"] = std::stod(*output);
    }
}
BENCHMARK(webAssembly)->Iterations(1);

}  // namespace
}  // namespace tilepop
