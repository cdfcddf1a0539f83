/*
 * Checks sounds by decoding the finished Ogg Vorbis back into samples and measuring length and
 * peak. The first three tests take the built files, which they find through the catalogue
 * sounds.json; the last two write recipes of their own and master them in memory. `decode`,
 * `lengthOf` and `peakOf` serve both kinds.
 */
#include "assets/pipeline/files.hpp"
#include "assets/sound/mastering.hpp"
#include "assets/sound/wave.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>
#include <memory>
#include <set>

namespace tilepop::assets {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Path built = TILEPOP_ASSETS_DIR;

Wave decode(const std::string& ogg) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(ogg.data());
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream{
        stb_vorbis_open_memory(bytes, static_cast<int>(ogg.size()), nullptr, nullptr), &stb_vorbis_close};
    if (!stream) throw std::runtime_error{"not Ogg Vorbis"};
    const int channels = stb_vorbis_get_info(stream.get()).channels;
    // The stream's length counts samples per channel, while the read below wants the number of
    // floats over all channels, hence the product.
    const int size = channels * static_cast<int>(stb_vorbis_stream_length_in_samples(stream.get()));
    Wave wave{channels, std::vector<float>(size)};
    stb_vorbis_get_samples_float_interleaved(stream.get(), channels, wave.samples.data(), size);
    return wave;
}

// Takes the samples to be at `Wave::rate`; the rate that the stream itself states is not
// consulted.
Seconds lengthOf(const Wave& wave) {
    return Seconds{static_cast<double>(wave.samples.size()) / wave.channels / Wave::rate};
}

float peakOf(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::set<std::string> catalogueFiles(const char* section) {
    const auto catalogue = nlohmann::json::parse(readFile(built / "streamingAssets/sounds.json"));
    std::set<std::string> files;
    for (const auto& entry : catalogue.at(section)) {
        // An entry has either a list under `urls` or a single `url`. The set keeps a file that
        // several entries share just once.
        files.merge(entry.contains("urls") ? entry["urls"].get<std::set<std::string>>()
                                           : std::set{entry.at("url").get<std::string>()});
    }
    return files;
}

std::map<std::string, std::string> master(std::string_view text) {
    Recipes recipes;
    readRecipes(text, recipes);
    return masterSounds(recipes);
}

TEST(Sounds, TheCatalogueNamesExactlyTheFilesBuilt) {
    std::set<std::string> files;
    for (const Path& file : filesBelow(built / "res/sounds")) files.insert(file.lexically_relative(built));
    // Two empty sets would be equal, so a build without sounds has to fail here.
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(catalogueFiles("sound"), files);
}

TEST(Sounds, EachIsAudibleAndDoesNotClip) {
    for (const std::string& file : catalogueFiles("sound")) {
        SCOPED_TRACE(file);
        const Wave wave = decode(readFile(built / file));
        EXPECT_EQ(wave.channels, 1);
        EXPECT_GT(lengthOf(wave), 50ms);
        EXPECT_GT(peakOf(wave), 0.08);
        EXPECT_LT(peakOf(wave), 0.95);
    }
}

TEST(Sounds, MusicIsLongAndLoopsWithoutAGapOrAClick) {
    const auto files = catalogueFiles("music");
    EXPECT_EQ(files.size(), 3u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Wave wave = decode(readFile(built / file));
        EXPECT_GE(lengthOf(wave), 45s);
        EXPECT_LT(peakOf(wave), 0.95);
        EXPECT_GT(peakOf(wave.slice(lengthOf(wave) - 5ms, 5ms)), 0.001) << "the end has died away";
        EXPECT_GT(peakOf(wave.slice(0ms, 1ms)), 0.001) << "the end does not ring on into the start";
        for (int channel = 0; channel < wave.channels; ++channel) {
            // Compares the first and the last sample of the same channel, since a jump between
            // them would click at the loop. With 2 channels and 1000 samples, channel 1 compares
            // sample 1 with sample 999.
            EXPECT_NEAR(wave.samples[channel], wave.samples[wave.samples.size() - wave.channels + channel], 0.015);
        }
    }
}

TEST(Sounds, PhrasesPlayedTogetherComeApartOnTimeAndTheSameEveryTime) {
    const char* text =
        "sound early\n 0 0 marimba c2\n"
        "sound late\n 200 0 marimba z4 g2\n"
        "sound hiss variants 0 12\n 0 0 synth 0.4 pinknoise\n";
    const auto files = master(text);
    EXPECT_GT(peakOf(decode(files.at("early.ogg")).slice(0ms, 30ms)), 0.1);
    const Wave late = decode(files.at("late.ogg"));
    // The phrase begins at 200 ms and its note is due at 400 ms. Sound before that would mean
    // wrong timing, or that the note of `early` has leaked into this file.
    EXPECT_LT(peakOf(late.slice(0ms, 380ms)), 0.01);
    EXPECT_GT(peakOf(late.slice(400ms, 30ms)), 0.1);
    EXPECT_NEAR(lengthOf(decode(files.at("hiss-2.ogg"))).count(), 0.2, 0.01);
    // Compares the encoded bytes of all files, so even the pink noise of `hiss` has to repeat
    // exactly.
    EXPECT_TRUE(files == master(text));
}

TEST(Sounds, ABrokenRecipeSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n 0 0 a", "line 2: \"a\" is neither"},
        {"sound a\n soon 0 synth 1 sine", "line 2: \"soon\" is not a time"},
        {"sound a\nsound a", "line 2: a recipe needs a name of its own"},
        {"sound a", "sound a: it is silent"},
        {"sound a\n 0 0 synth 1 sine -> wobble", "sound a: sox failed"},
        {"sound a\n 0 0 harp c ? e", "c ? e"},
    };
    for (const auto& [text, reason] : cases) {
        // `master` both reads and builds, so the list can mix faults of a line with faults that
        // appear only when the sound is made.
        EXPECT_THAT([text = text] { (void)master(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace tilepop::assets
