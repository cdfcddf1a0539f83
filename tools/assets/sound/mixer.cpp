#include "assets/sound/mixer.hpp"

#include "assets/sound/studio.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace tilepop::assets {
namespace {

/// A note of length 1 lasts 50 ms, and all are struck alike.
constexpr const char* scoreHeader = "X:1\nT:Phrases\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%propagate-accidentals not\n";

/// Each phrase stands between two cuts, with a second to ring out in. The map's order keeps an instrument's phrases
/// together, so that its samples are loaded once.
std::string scoreOf(const std::map<Phrase, Wave>& phrases) {
    // abc2midi sends a controller at the end of the last note, whatever rests follow, so a mute note places the cut.
    const std::string cut = fmt::format("%%MIDI beat 0 0 0 1\nC,,2 |\n%%MIDI control {} 0\n", allSoundOff);
    std::string score = scoreHeader;
    int program = -1;
    for (const auto& [phrase, wave] : phrases) {
        if (phrase.program != program) {
            program = phrase.program;
            score += fmt::format("%%MIDI program {}\n", program);
        }
        score += fmt::format("{0}%%MIDI beat 96 96 96 1\n{1} z20 |\n{0}", cut, phrase.notes);
    }
    return score + "z2 |\n";
}

}  // namespace

Mixer::Mixer(Studio& studio, const Recipes& recipes) : studio_{studio}, recipes_{recipes} {
    for (const auto& [name, recipe] : recipes) {
        for (const Layer& layer : recipe.layers) {
            if (const auto* phrase = std::get_if<Phrase>(&layer.source)) {
                phrases_.try_emplace(*phrase);
            }
        }
    }
    if (phrases_.empty()) {
        return;
    }
    const auto [performance, timing] = studio.perform(scoreOf(phrases_), Room::dry);
    if (timing.cuts.size() != 2 * phrases_.size()) {
        throw std::runtime_error{"a phrase must not repeat or end the score"};
    }
    const Wave softened = studio.apply(performance, {"lowpass", "6500"});  // The bells' overtones are piercing.
    auto cut = timing.cuts.begin();
    for (auto& [phrase, wave] : phrases_) {
        const Seconds start = *cut++;
        const Seconds end = *cut++;
        wave = softened.slice(start, end - start);
    }
}

Wave Mixer::render(const Sample& sample) {
    const Wave& mix = mixOf(sample.recipe);
    if (sample.semitones == 0) {
        return mix;
    }
    return studio_.apply(mix, {"speed", fmt::format("{}c", sample.semitones * 100)});
}

const Wave& Mixer::mixOf(const std::string& name) {
    if (const auto known = mixes_.find(name); known != mixes_.end()) {
        return known->second;
    }
    Wave mix;
    for (const Layer& layer : recipes_.at(name).layers) {
        Wave wave = std::visit([this](const auto& source) { return render(source); }, layer.source);
        wave = studio_.apply(std::move(wave), layer.effects);
        wave.setPeak(layer.gain);
        for (const auto start : layer.starts) {
            mix.mix(wave, start);
        }
    }
    return mixes_[name] = std::move(mix);
}

Wave Mixer::render(const Phrase& phrase) {
    // A harp rings for longer than its place in the score.
    Wave wave = studio_.apply(phrases_.at(phrase), {"fade", "t", "0", "-0", "0.8"});
    wave.trim();
    return wave;
}

Wave Mixer::render(const Synth& synth) {
    return studio_.synthesise(synth.arguments);
}

}  // namespace tilepop::assets
