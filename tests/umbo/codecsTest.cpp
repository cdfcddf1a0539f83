/*
 * Compares literal input with literal output for umbo's conversions: splitting and merging of
 * lists and maps, URL encoding, UTF-8 text and Base64. The tests share no state. The URL and
 * Base64 encoders are also read back through their decoders.
 */
#include "umbo/core.hpp"
#include "umbo/net.hpp"
#include "umbo/tables.hpp"
#include "umbo/utf8.hpp"
#include "umbo/value.hpp"
#include "umbo/xmime.hpp"

#include <gmock/gmock.h>

namespace tilepop::umbo {
namespace {

using testing::ElementsAre;

TEST(Array, SplitKeepsEmptyParts) {
    EXPECT_THAT(Array::split(",a,,b,"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Array::split(""), ElementsAre(""));
    EXPECT_THAT(Array::split("a.*b.c", ".*"), ElementsAre("a", "b.c"));
    EXPECT_THAT(Array::split("a,b", ""), ElementsAre("a,b"));
}

TEST(Tables, LaterMapsWinAndFilteredItemsKeepTheirPlaces) {
    const Value first = Params{{"a", 1}, {"b", 2}};
    // The null between the maps is skipped, so the later map still counts and its b of 3 replaces
    // 2.
    const Value merged = Object::assign({first, {}, Value{Params{{"b", 3}, {"c", 4}}}});
    EXPECT_EQ(merged.dump(), R"({"a":1,"b":3,"c":4})");
    const auto isOdd = [](JsonView value, auto...) { return value.integer().value() % 2 == 1; };
    EXPECT_THAT(Object::keys(Value{Object::filter(merged, isOdd)}), ElementsAre("a", "b"));

    const Value numbers = List{1, 2, 3};
    EXPECT_EQ(Value{Array::filter(numbers, isOdd)}.dump(), "[1,null,3]");
    // Unlike assign, concat stops at the null: 1,2,3 and 1,2 are joined, the last list is not.
    // Taking 1 off the front and 2 off the back leaves 2,3,1.
    List joined = Array::concat({numbers, Value{Object::values(first)}, {}, numbers});
    EXPECT_EQ(Array::shift(joined).integer(), 1);
    EXPECT_EQ(Array::pop(joined).integer(), 2);
    EXPECT_EQ(Value{joined}.dump(), "[2,3,1]");
}

TEST(Net, EncodesAllButLettersAndDigits) {
    const std::string text = "a b/\n-_.~я+";
    // A line feed goes out as CR LF and comes back as a single line feed, so the round trip below
    // holds.
    EXPECT_EQ(net::urlencode(text), "a+b%2F%0D%0A%2D%5F%2E%7E%D1%8F%2B");
    EXPECT_EQ(net::urldecode(net::urlencode(text)), text);
    EXPECT_EQ(net::urldecode("%2f%zz%4"), "/%zz%4");
}

TEST(Net, NestsMapsAndListsInBrackets) {
    const Params params{{"a", Params{{"b", Params{{"c", "x y"}}}}},
                        {"empty", Params{}},
                        {"list", std::vector<Value>{true, 2.0, -0.5}},
                        {"null", Value{}}};
    // List indices start at 1, a null is left out, and a nested empty map still writes its key.
    EXPECT_EQ(net::uvt(Value{params}), "a[b][c]=x+y&empty=&list[1]=true&list[2]=2&list[3]=%2D0%2E5");
    EXPECT_EQ(net::uvt(Value{Params{}}), "");
    EXPECT_EQ(net::uvt(Value{Params{{"a&b=c[d]", Params{{"e f", 1}}}, {"plain-_.~", 2}}}),
              "a%26b%3Dc%5Bd%5D[e+f]=1&plain-_.~=2");
}

TEST(Utf8, CountsCharactersNotBytes) {
    // Positions count from 1, include both ends and run backwards when negative: 2 to -2 of six
    // letters is letters 2 to 5.
    EXPECT_EQ(utf8::sub("Привет", 2, -2), "риве");
    EXPECT_EQ(utf8::sub("a€😀b", -2), "😀b");
    EXPECT_EQ(utf8::sub("abc", 3, 2), "");
    EXPECT_EQ(utf8::sub("abc", -9, 9), "abc");
    EXPECT_EQ(utf8::length("a\xff\xd1"), 3);
}

TEST(Utf8, ChangesCaseBeyondAscii) {
    // The signs ÷ and × sit among the accented letters in Unicode but have no case, so they must
    // come through unchanged.
    EXPECT_EQ(utf8::upper("ёж, été, łąka 7÷"), "ЁЖ, ÉTÉ, ŁĄKA 7÷");
    EXPECT_EQ(utf8::lower("ЁЖ, ÉTÉ, ŁĄKA 7×"), "ёж, été, łąka 7×");
}

TEST(Base64, PadsAndReadsBackThroughNoise) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(xmime::toBase64(bytes), text);
        EXPECT_EQ(xmime::fromBase64(text), bytes);
    }
    EXPECT_EQ(xmime::fromBase64("Zm 9v\r\nYg=="), "foob");
}

}  // namespace
}  // namespace tilepop::umbo
