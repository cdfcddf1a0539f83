/*
 * Checks that bad content in a reply reads as absent values, while malformed or too deeply nested
 * text is refused as a whole.
 */
#include "engine/json.hpp"

#include <gtest/gtest.h>

namespace tilepop {
namespace {

TEST(JsonTest, WhatIsMissingMistypedOrHugeReadsAsAbsent) {
    const auto reply = JsonDocument::parse(R"({"gold": 12.7, "name": 5, "list": [{"n": -3}], "huge": 1e300})");
    ASSERT_TRUE(reply);

    EXPECT_EQ((*reply)["gold"].integer(), 12);
    EXPECT_EQ((*reply)["list"].at(0)["n"].integer(), -3);
    EXPECT_FALSE((*reply)["name"].text());
    EXPECT_FALSE((*reply)["huge"].integer64());
    EXPECT_FALSE((*reply)["gold"]["list"].at(4)["n"].exists());
}

TEST(JsonTest, DeepNestingIsRefusedButBracketsInTextsAreNot) {
    const std::string open(100000, '[');
    EXPECT_FALSE(JsonDocument::parse(open + std::string(open.size(), ']')));
    // The escaped quote keeps the string open, so the 100000 brackets are text and the real depth
    // is one.
    EXPECT_TRUE(JsonDocument::parse(R"(["\")" + open + R"("])"));
    EXPECT_FALSE(JsonDocument::parse("{"));
}

}  // namespace
}  // namespace tilepop
