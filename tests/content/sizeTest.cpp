/*
 * Sums the asset folder twice, once without the `@2x` files and once with them in place of their
 * plain twins, and holds both totals below a limit.
 */
#include "hosts/native/assetFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace tilepop {
namespace {

namespace fs = std::filesystem;

TEST(Package, StaysWithinItsSizeAtBothScales) {
    std::uintmax_t plain = 0;
    std::uintmax_t dense = 0;
    for (const auto& entry : fs::recursive_directory_iterator{findAssetFolder()}) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename();
        const bool isTwin = name.find("@2x") != std::string::npos;
        const std::string twin = std::string{name}.insert(std::min(name.find('.'), name.size()), "@2x");
        if (!isTwin) plain += entry.file_size();
        if (isTwin || !fs::exists(entry.path().parent_path() / twin)) dense += entry.file_size();
    }
    EXPECT_LT(plain, 8'000'000u);
    EXPECT_GT(dense, plain);
    EXPECT_LT(dense, 16'000'000u);
}

}  // namespace
}  // namespace tilepop
