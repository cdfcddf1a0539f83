/*
 * Runs the command-line tools on files in a temporary folder, which the constructor makes and the
 * destructor removes. `perform` turns a score into MIDI and then into raw samples; it,
 * `synthesise` and `apply` all end in `record`, where SoX writes the samples that are read back.
 * Each command goes through `run`, which throws with the log when one fails. File names are fixed,
 * so each call overwrites the files of the last, and calls on one `Studio` must not overlap.
 */
#include "assets/sound/studio.hpp"

#include "assets/pipeline/files.hpp"
#include "assets/sound/program.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tilepop::assets {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// FluidSynth aliases when it plays its samples at a lower rate than they were recorded at.
constexpr int performanceRate = 48000;

/// SoX clips between effects, so a wave enters them this far below full scale.
constexpr int headroom = -20;

Words join(std::initializer_list<Words> lists) {
    Words all;
    for (const Words& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

// Raw samples carry no header, so SoX has to be told type, rate and channels, for input and output
// alike.
Words rawFile(const std::filesystem::path& path, int channels, int rate = Wave::rate) {
    return {"-t", "f32", "-r", std::to_string(rate), "-c", std::to_string(channels), path};
}

Words acousticsOf(Room room) {
    if (room == Room::dry) {
        return {"--reverb=0"};
    }
    return {"-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.7"};
}

// Counts lines from 1; for 0 it reads nothing and returns an empty string.
std::string lineOf(std::string_view text, int number) {
    std::istringstream lines{std::string{text}};
    std::string line;
    while (number-- > 0) {
        std::getline(lines, line);
    }
    return line;
}

/// abc2midi reports a wrong note or a short bar, plays on and calls that success.
void rejectComplaints(const std::string& report, std::string_view score) {
    std::istringstream lines{report};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            // The first digits in the complaint are taken as the line number. If there are none,
            // the index falls on the string's terminator, `atoi` gives 0 and the quoted line is
            // empty.
            const std::size_t digits = std::min(line.find_first_of("0123456789"), line.size());
            throw std::runtime_error{fmt::format("{}, in \"{}\"", line, lineOf(score, std::atoi(&line[digits])))};
        }
    }
}

}  // namespace

Studio::Studio() {
    // `mkdtemp` writes the folder's real name over the six X's, so it needs a buffer it may
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "tilepop-studio-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error{errno, std::generic_category(), "cannot make " + pattern};
    }
    folder_ = pattern;
}

Studio::~Studio() {
    // The overload with an error code reports a failed removal there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Performance Studio::perform(std::string_view score, Room room) {
    if (!std::filesystem::exists(soundFont)) {
        throw std::runtime_error{fmt::format("the sound font {} is not installed", soundFont)};
    }
    const auto abc = folder_ / "score.abc";
    const auto midi = folder_ / "score.mid";
    const auto take = folder_ / "take.raw";
    writeFile(abc, score);
    rejectComplaints(run({"abc2midi", abc, "-o", midi}), score);

    // An empty command file keeps the user's own settings out; loading only the instruments played saves most time.
    run(join({{"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "--chorus=0"},
              acousticsOf(room),
              {"-r", std::to_string(performanceRate), "-T", "raw", "-O", "float", "-F", take, soundFont, midi}}));
    // The take is read as stereo at 48000 Hz; `record` has SoX bring it to `Wave::rate`, and to
    // one channel when the room is dry.
    return {record(rawFile(take, 2, performanceRate), room == Room::hall ? 2 : 1, {}), readMidiTiming(readFile(midi))};
}

Wave Studio::synthesise(const Words& arguments) {
    // `-n` stands for no input file; the `synth` effect makes the sound, and the rate before it is
    // the one it works at.
    const Words nothing{"-r", std::to_string(Wave::rate), "-n"};
    return record(nothing, 1, join({{"synth"}, arguments}));
}

Wave Studio::apply(Wave wave, const Words& effects) {
    // Returning early also leaves the level as it was and lets a silent wave pass.
    if (effects.empty()) {
        return wave;
    }
    // The former level is lost: the effects start from a peak of -20 dB, a tenth of full scale,
    // and nothing restores it. Silence throws here.
    wave.setPeak(headroom);
    return record(store(wave), wave.channels, effects);
}

std::string Studio::encode(const Wave& wave, int quality) {
    const auto ogg = folder_ / "out.ogg";
    run(join({{"sox", "-R"}, store(wave), {"-C", std::to_string(quality), "--comment", "", ogg}}));
    return readFile(ogg);
}

// Returns what the command printed, on both streams. The next run empties the log, so it is read
// at once.
std::string Studio::run(const Words& command) {
    const auto log = folder_ / "log.txt";
    if (!runProgram(command, log)) {
        throw std::runtime_error{fmt::format("{} failed: {}", command.front(), readFile(log))};
    }
    return readFile(log);
}

Wave Studio::record(const Words& input, int channels, const Words& effects) {
    const auto output = folder_ / "out.raw";
    run(join({{"sox", "-R"}, input, rawFile(output, channels), effects}));
    const std::string bytes = readFile(output);
    // SoX can succeed and still write no samples, for instance when an effect cuts everything
    // away.
    if (bytes.empty()) {
        throw std::runtime_error{"it is empty"};
    }
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

// The description names a fixed file, so it holds only until the next wave is stored.
Words Studio::store(const Wave& wave) {
    const auto input = folder_ / "in.raw";
    writeFile(input, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    return rawFile(input, wave.channels);
}

}  // namespace tilepop::assets
