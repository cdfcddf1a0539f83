#include "fuzz/targets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tilepop::fuzz {
namespace {

/// Each kept input is a start for the fuzzer, or once crashed or hung its reader.
TEST(FuzzInputs, AreAllSurvived) {
    for (const Target& target : targets) {
        for (const auto& file :
             std::filesystem::directory_iterator{TILEPOP_FUZZ_INPUTS / std::filesystem::path{target.name}}) {
            std::cout << file.path() << std::endl;  // A crash leaves no other word.
            std::ostringstream input;
            input << std::ifstream{file.path(), std::ios::binary}.rdbuf();
            EXPECT_NO_THROW(target.read(input.str()));
        }
    }
}

}  // namespace
}  // namespace tilepop::fuzz
